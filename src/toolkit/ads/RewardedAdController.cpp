/*
 * Loads and shows one rewarded video at a time and tells the caller whether it earned its reward.
 * ShowAd clears isRewarded, a Granted notice sets it, and the closing notice or AnswerLater passes
 * it to the stored callback, whichever comes first.
 */
#include "toolkit/ads/RewardedAdController.h"

#include <utility>

#include "core/Config.h"
#include "core/DelayToInvoke.h"
#include "engine/Log.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/PrimaryNetwork.h"

namespace BrevantTools {

using namespace engine;

RewardedAdController& RewardedAdController::Instance() {
    static PerRun<RewardedAdController> instance;
    return *instance;
}

void RewardedAdController::RequestRewardedAd() {
    if (isCachingReward || !CanRequestAds()) return;
    isCachingReward = true;
    LoadAd();
}

void RewardedAdController::LoadAd() {
    // Checked here as well because IsRewardAdsRecievedAndLoad comes straight to this method, past
    // the checks in RequestRewardedAd.
    if (!CanRequestAds()) return;
    DestroyAd();
    Log("Loading rewarded ad.");
    StartLoad(core::Config::Current().admobID.rewardId_auto);
}

bool RewardedAdController::IsRewardAdsRecievedAndLoad() {
    Log("admob reward is recieved>>>>>{}", IsReady());
    if (IsReady()) return true;
    LoadAd();
    return false;
}

bool RewardedAdController::ShowRewardedAd(std::function<void(bool)> answer) {
    if (!IsReady()) return false;
    ShowVideoRewardFun = std::move(answer);
    ShowAd();
    return true;
}

void RewardedAdController::AnswerLater() {
    core::After(&AdmobManager::Instance(), kAnswerDelay, [this] {
        // isRewarded is read when the delay is over, so a grant that arrives meanwhile still
        // counts.
        if (const auto answer = std::exchange(ShowVideoRewardFun, nullptr)) answer(isRewarded);
    });
}

void RewardedAdController::ShowAd() {
    if (!IsReady()) return LogError("Rewarded ad is not ready yet.");
    isShowingRewardAds = true;
    // Without this, a grant from an earlier showing would pay for this one.
    isRewarded = false;
    Log("Showing rewarded ad.>>>>>>>>>>>>>>>>>>");
    ad->Show();
}

void RewardedAdController::DestroyAd() {
    if (std::exchange(ad, nullptr)) Log("Destroying rewarded ad.");
}

void RewardedAdController::OnNotice(AdNotice::Kind kind) {
    if (kind == AdNotice::Kind::Granted) isRewarded = true;
    if (kind != AdNotice::Kind::Closed && kind != AdNotice::Kind::FailedToOpen) return;
    isShowingRewardAds = false;
    const auto answer = std::exchange(ShowVideoRewardFun, nullptr);
    // The callback is dropped unanswered, and no new load is requested.
    if (kind == AdNotice::Kind::FailedToOpen) return;
    Log("admob reward on rewarded : {}", isRewarded);
    // Lowered first, or the request below would be refused.
    isCachingReward = false;
    if (answer) answer(isRewarded);
    RequestRewardedAd();
}

}  // namespace BrevantTools
