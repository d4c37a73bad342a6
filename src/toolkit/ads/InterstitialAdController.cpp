/*
 * Loads one interstitial at a time, shows it, and asks for the next once it has closed. A request
 * raises isCachingInter, which holds back further requests until OnLoadAnswered lowers it. A
 * showing in place of a video leaves its callback in ShowInterstitialRewardFun; the closing notice
 * or the delayed AnswerLater takes it out, whichever comes first, so it is called at most once.
 */
#include "toolkit/ads/InterstitialAdController.h"

#include <utility>

#include "core/Config.h"
#include "core/DelayToInvoke.h"
#include "engine/Log.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/PrimaryNetwork.h"

namespace BrevantTools {

using namespace engine;

InterstitialAdController& InterstitialAdController::Instance() {
    static PerRun<InterstitialAdController> instance;
    return *instance;
}

void InterstitialAdController::RequestInterstitial() {
    if (!CanRequestAds() || isCachingInter) return;
    isShowingInterstitialAds = false;
    isCachingInter = true;
    LoadAd();
}

void InterstitialAdController::LoadAd() {
    // RequestInterstitial does not ask whether an ad is ready, so a request made while one is held
    // gives that one up here.
    DestroyAd();
    Log("Loading interstitial ad.>>>>>>>>>>>>>>>>>>>>>S");
    StartLoad(core::Config::Current().admobID.interId_auto);
}

bool InterstitialAdController::IsLoadInterstitial() {
    Log("IsLoadInterstitial can show ad:{}", IsReady());
    if (IsReady()) return true;
    RequestInterstitial();
    return false;
}

bool InterstitialAdController::CanShowAd() const {
    Log("admob Interstitial >>>>>>>>> canshow ad:{}", IsReady());
    return IsReady();
}

bool InterstitialAdController::ShowInterstitial() {
    if (IsReady()) {
        ShowAd();
        return true;
    }
    RequestInterstitial();
    Log("插页广告还未加载");
    return false;
}

void InterstitialAdController::ShowRewardedAdWithInterstitial(std::function<void(bool)> answer) {
    if (!CanShowAd()) return;
    // Stored before the ad is shown, so that the closing notice finds it.
    ShowInterstitialRewardFun = std::move(answer);
    ShowAd();
}

void InterstitialAdController::AnswerLater() {
    core::After(&AdmobManager::Instance(), kAnswerDelay, [this] {
        // Emptied before the call, so a closing notice that comes later has nothing left to
        // answer.
        if (const auto answer = std::exchange(ShowInterstitialRewardFun, nullptr)) answer(true);
    });
}

void InterstitialAdController::ShowAd() {
    if (!IsReady()) return LogError("Interstitial ad is not ready yet.");
    Log("Showing interstitial ad.");
    isShowingInterstitialAds = true;
    ad->Show();
}

void InterstitialAdController::DestroyAd() {
    if (std::exchange(ad, nullptr)) Log("admob interstitial destroy ad>>>>>>>>>>");
}

void InterstitialAdController::OnNotice(AdNotice::Kind kind) {
    if (kind != AdNotice::Kind::Closed && kind != AdNotice::Kind::FailedToOpen) return;
    isShowingInterstitialAds = false;
    // Dropped after a failure too, or the next plain interstitial would pay it.
    const auto answer = std::exchange(ShowInterstitialRewardFun, nullptr);
    if (kind == AdNotice::Kind::FailedToOpen) return;
    if (answer) {
        Log("start to call callinterstitialFun》》》》》》》》》》》》》》》》》");
        // Runs before the reload: if the callback itself requests an ad, isCachingInter turns the
        // request below into a no-op.
        answer(true);
    }
    RequestInterstitial();
}

}  // namespace BrevantTools
