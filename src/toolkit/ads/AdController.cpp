/*
 * Chooses a source for a full-screen ad by asking the networks in a fixed order, with the house
 * ads as the last resort. The latest answer and labels stay in members, because the callbacks of
 * the second network and the house ads capture only `this` and read them when they run. Apart from
 * requests, game events switch the banner between its modes, and a probe driven by OnUpdate counts
 * connection failures. AdsEvent posts the event that brings back the plain banner.
 */
#include "toolkit/ads/AdController.h"

#include "core/EventManager.h"
#include "core/SaveData.h"
#include "engine/time/Time.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/AppOpenAdController.h"
#include "toolkit/ads/BannerViewController.h"
#include "toolkit/ads/LumenAdManager.h"
#include "toolkit/ads/OurAdsManager.h"
#include "toolkit/net/NetworkChecker.h"
#include "ui/UIManager.h"

namespace BrevantTools {

using namespace core;
using namespace engine;

namespace {

using AdsBus = EventManager<GameEventForAds>;

constexpr double kProbeSeconds = 60, kRetrySeconds = 10;
constexpr int kFailuresBeforeNotice = 3;

void Report(const std::string& event, const std::string& key, const std::string& secondLabel) {
    if (secondLabel.empty())
        OurGameAnalysis::Event(event, key);
    else
        OurGameAnalysis::Event(event, key, secondLabel);
}

/// By value, since the answer may make the next request.
void Give(AdController::Answer answer, bool success, AdType served) {
    if (answer) answer(success, served);
}

}  // namespace

void AdController::Init() {
    AdsBus::AddListener(GameEventForAds::OnEnterGame, this, [] {
        Log(">>>>>>>>>>onGame Start, change banner to origin<<<<<<<<<<<<<<<<<<");
        BannerViewController::Instance().LoadAdOrigin();
    });
    AdsBus::AddListener(GameEventForAds::OnGameFinished, this, [] {
        Log(">>>>>>>>>>onGame Finished, change banner to fold<<<<<<<<<<<<<<<<<<");
        BannerViewController::Instance().LoadAd(Config::Current().admobID.bannerId_high);
    });
}

// A loaded interstitial is used up before a rewarded video. The second network comes next, unless
// it is in the middle of a load; then the house ad is shown at once.
void AdController::_ShowRewardAd(Answer answer, const std::string& msg, const std::string& msg2) {
    actionRewardFun = answer;
    EventKey1 = msg;
    EventKey2 = msg2;
    const auto answerAndReport = [&](const char* event) {
        // The inner lambda copies the answer and both labels, since the references captured by the
        // outer one may be gone when the video ends.
        return [=](bool success) {
            Give(answer, success, AdType::Admob);
            if (success) Report(event, msg, msg2);
        };
    };

    AdmobManager& primary = AdmobManager::Instance();
    const LumenAdManager* second = LumenAdManager::GetInstance();
    if (primary.IsLoadInterstitial()) {
        primary.ShowRewardedAdWithInterstitial(answerAndReport("AdMobInterRewardAdShowComplete"));
    } else if (primary.IsAdRewardReceive()) {
        primary.ShowRewardedAd(answerAndReport("AdMobRewardAdShowComplete"));
    } else if (second && !second->isCachingReward()) {
        // Without a video of its own, the second network is asked only so that it starts a load.
        if (!second->isCacheRewardFinish()) showOurRewardedAds();
        Report("AdMobRewardAdShowFail", EventKey1, EventKey2);
        showLumenRewardedAd();
    } else {
        showOurRewardedAds();
    }
}

// The caller has already found the second network's manager, so the pointer is used unchecked.
void AdController::showLumenRewardedAd() {
    LumenAdManager::GetInstance()->ShowRewardedAd([this](bool success) {
        if (success) Report("LumenAdRewardAdShowComplete", EventKey1, EventKey2);
        Give(actionRewardFun, success, AdType::LumenAd);
    });
}

void AdController::showOurRewardedAds() {
    Report("LumenAd RewardAd Show Fail", EventKey1, EventKey2);
    OurAdsManager::Instance().ShowRewardedAd([this](bool success) {
        Give(actionRewardFun, success, AdType::OurAd);
        Report(success ? "OurAdsRewardAdShowComplete" : "OurAdsRewardAdShowFail", EventKey1, EventKey2);
    });
}

void AdController::_ShowInterstitialAd(Answer answer) {
    actionInterFun = answer;
    LumenAdManager* second = LumenAdManager::GetInstance();
    // Ad removal counts as success, so whatever waits on the answer carries on as if an ad had
    // run.
    if (SaveData::Instance().IsRemoveAd) {
        Give(answer, true, AdType::Admob);
    } else if (AdmobManager::Instance().IsLoadInterstitial()) {
        AdmobManager::Instance().ShowInterstitial();
        Give(answer, true, AdType::Admob);
    } else if (second && second->isCacheInterstitialFinish()) {
        second->ShowInterstitialAd();
        Give(answer, true, AdType::LumenAd);
        OurGameAnalysis::Event("_ShowInterstitialAdShow");
    } else {
        showOurInterstitialAds();
        // With nothing loaded, this only starts a load.
        if (second && !second->isCachingInterstitial()) second->ShowInterstitialAd();
    }
}

void AdController::showOurInterstitialAds() {
    OurAdsManager::Instance().ShowInterstitial([this](bool success) { Give(actionInterFun, success, AdType::OurAd); });
}

bool AdController::IsAppOpenCanShow() const { return AppOpenAdController::Instance().CanShowAd(); }

// Not a pure query: asking the primary network starts a load when it has none ready.
bool AdController::IsInterstitialLoaded() const {
    const LumenAdManager* second = LumenAdManager::GetInstance();
    return AdmobManager::Instance().IsLoadInterstitial() || (second && second->isCacheInterstitialFinish());
}

void AdController::OnUpdate() {
    passTime += Time::Delta();
    if (passTime <= deltaNetworkCheckTime) return;
    passTime = 0;
    // Holds until the answer sets its own interval, which still counts from the probe's start: a
    // failure that takes 12 s to arrive is already past the 10 s retry, so the next frame probes
    // again.
    deltaNetworkCheckTime = kProbeSeconds;
    StartRoutine(NetworkChecker::CheckGoogleConnectivity([this](bool connected) { OnProbed(connected); }));
    // With failures that arrive shortly after the probes at 0, 10 and 20 s, the count is 3 at the
    // probe of 30 s, and the panel opens if no interstitial is loaded.
    if (networkFailedTimes >= kFailuresBeforeNotice && !IsInterstitialLoaded())
        ui::UIManager::Instance().ShowPanel(ui::UIType::OFFNET, false);
}

void AdController::OnProbed(bool connected) {
    deltaNetworkCheckTime = connected ? kProbeSeconds : kRetrySeconds;
    // Only failures in a row count; one success clears them.
    networkFailedTimes = connected ? 0 : networkFailedTimes + 1;
    if (connected) ui::UIManager::Instance().HidePanel(ui::UIType::OFFNET, false);
}

void AdsEvent::OnEnable() {
    Log("AdsEvent: a play scene starts.");
    AdsBus::PostNotification(GameEventForAds::OnEnterGame, this);
}

}  // namespace BrevantTools
