/*
 * Takes the primary network through consent, start-up and preloading, then passes requests on to
 * one controller per ad format. Init asks for fresh consent information and also starts the
 * network at once if consent already allows it, so initAdmob can be reached twice: from there and
 * after the consent form. Its flag keeps the start to one and turns later calls into a preload.
 * Once started, the manager listens for the app's return to the foreground and asks for an app
 * open ad then.
 */
#include "toolkit/ads/AdmobManager.h"

#include "core/EventManager.h"
#include "core/SaveData.h"
#include "toolkit/ads/AppOpenAdController.h"
#include "toolkit/ads/BannerViewController.h"
#include "toolkit/ads/InterstitialAdController.h"
#include "toolkit/ads/LumenAdManager.h"
#include "toolkit/ads/PrimaryNetwork.h"
#include "toolkit/ads/RewardedAdController.h"

namespace BrevantTools {

using namespace core;
using namespace engine;

namespace {

void LogConsentError(std::string_view what, const ConsentKit::Error& error) {
    LogError("{}", what);
    LogError("Error Code:{}, Error Message:{}", error.code, error.message);
}

// The second network's manager may not exist yet, which counts as nothing showing.
bool IsFullScreenAdShowing() {
    const LumenAdManager* second = LumenAdManager::GetInstance();
    return InterstitialAdController::Instance().isShowingInterstitialAds ||
           RewardedAdController::Instance().isShowingRewardAds ||
           (second && (second->isShowingInterstitialAds || second->isShowingRewardAds));
}

}  // namespace

void AdmobManager::Init() {
    // The flag is set before the kit is tested, so a call made without a consent kit also counts
    // as the one initialization.
    if (std::exchange(isInit, true) || !ConsentKit::current) return;
    Log("AdmobManager Init");
    ConsentKit::current->Update(false, Queued(std::bind_front(&AdmobManager::OnConsentInfoUpdated, Ref(this))));
    if (!CanRequestAds()) return Log("admob cache CanRequestAds is false..");
    Log("admob cache CanRequestAds is true, start to init admob");
    initAdmob();
}

void AdmobManager::OnConsentInfoUpdated(const std::optional<ConsentKit::Error>& consentError) {
    Log("on ConsentInfoUpdated>>>>>>>>>>>>>>>>>>>>>");
    // An error ends this path without a form; the network still runs if Init found that consent
    // already allowed it.
    if (consentError) return LogConsentError("consentError is error.....and stop.", *consentError);
    ConsentKit::current->LoadAndShowFormIfRequired(
        Queued(std::bind_front(&AdmobManager::OnConsentFormDismissed, Ref(this))));
}

void AdmobManager::OnConsentFormDismissed(const std::optional<ConsentKit::Error>& formError) {
    // A form error is only logged, because CanRequestAds decides whether the network may start.
    if (formError) LogConsentError("LoadAndShowConsentFormIfRequired form error and continue.", *formError);
    if (!CanRequestAds()) return;
    Log("-----------------------CanRequestAds() is true, and start init admob---------------------");
    initAdmob();
}

void AdmobManager::initAdmob() {
    if (std::exchange(isAdmobInit, true)) return ToAdmobPreloadAds();
    PrimaryAdKit::current->Initialize(Queued(std::bind_front(&AdmobManager::OnInitialized, Ref(this))));
}

void AdmobManager::OnInitialized(const PrimaryAdKit::Adapters& adapters) {
    for (const auto& [name, ready] : adapters) Log("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
    // Subscribed in the answer to the single Initialize call, so repeated preloads add no further
    // listeners.
    PrimaryAdKit::current->ListenToAppState(Queued(std::bind_front(&AdmobManager::OnAppStateChanged, Ref(this))));
    Log("canrequestAds>>>>>>>>>>>{}", CanRequestAds());
    ToAdmobPreloadAds();
}

void AdmobManager::ToAdmobPreloadAds() {
    if (!CanRequestAds()) return;
    Log("start to call function admob preload ads..........");
    AdmobPreloadAds();
}

void AdmobManager::AdmobPreloadAds() {
    RequestInterstitial();
    RequestRewardedAd();
    // This load also brings the banner back and posts BannerShow, through ShowBanner.
    AppOpenAdController::Instance().LoadAd();
}

void AdmobManager::OnAppStateChanged(PrimaryAdKit::AppState state) {
    const bool isBack = state == PrimaryAdKit::AppState::Foreground;
    Log("The application is in the {}.", isBack ? "foreground" : "background");
    const SaveData& saved = SaveData::Instance();
    // A full-screen ad can itself send the app to the background and back; without the last test,
    // that return could put a second ad on top of it.
    if (saved.IsRemoveAd || !isBack || !saved.isAcceptProctol || IsFullScreenAdShowing()) return;
    Log("admob app open start to show app open ad...1111111111111111.");
    AppOpenAdController::Instance().ShowAd();
}

void AdmobManager::RequestInterstitial() { InterstitialAdController::Instance().RequestInterstitial(); }

bool AdmobManager::IsLoadInterstitial() { return InterstitialAdController::Instance().IsLoadInterstitial(); }

bool AdmobManager::ShowInterstitial() {
    return SaveData::Instance().IsRemoveAd || InterstitialAdController::Instance().ShowInterstitial();
}

void AdmobManager::ShowRewardedAdWithInterstitial(std::function<void(bool)> answer) {
    InterstitialAdController::Instance().ShowRewardedAdWithInterstitial(std::move(answer));
}

void AdmobManager::RequestRewardedAd() { RewardedAdController::Instance().RequestRewardedAd(); }

bool AdmobManager::IsAdRewardReceive() { return RewardedAdController::Instance().IsRewardAdsRecievedAndLoad(); }

bool AdmobManager::ShowRewardedAd(std::function<void(bool)> answer) {
    return RewardedAdController::Instance().ShowRewardedAd(std::move(answer));
}

void AdmobManager::ShowBanner() {
    BannerViewController::Instance().ShowAd();
    // Posted even when no banner exists or consent is lacking, since ShowAd reports neither; a
    // listener can't take it as proof of a visible banner.
    MenuBus::PostNotification(GameEvent::BannerShow, this);
}

void AdmobManager::HideBanner() { BannerViewController::Instance().HideBanner(); }

bool AdmobManager::IsBannerLoaded() const { return BannerViewController::Instance().IsBannerLoaded(); }

float AdmobManager::ReturnBannerHight() const { return BannerViewController::Instance().ReturnBannerHight(); }

void AdmobManager::RequestBanner() {
    // Either acceptance is enough; with both missing, nothing loads and nothing is posted.
    if (!SaveData::Instance().isAcceptProctol && !SaveData::Instance().isAcceptProctolForAd) return;
    BannerViewController::Instance().DefaultLoadAd();
    MenuBus::PostNotification(GameEvent::BannerShow, this);
}

Routine AdmobManager::DelayRequestBanner(float delayTime) {
    co_await Seconds(delayTime);
    // Acceptance is tested after the wait, so terms accepted during the delay count.
    RequestBanner();
}

}  // namespace BrevantTools
