#pragma once

#include "toolkit/ads/FullScreenAdController.h"

namespace BrevantTools {

/// The primary network's rewarded video.
class RewardedAdController : public FullScreenAdController {
public:
    static RewardedAdController& Instance();
    RewardedAdController()
        : FullScreenAdController(PrimaryAdKit::Format::Rewarded, "Rewarded",
                                 "Unexpected error: Rewarded load event fired with null ad and null error.") {}

    /// Loads, unless a load is under way or consent is lacking.
    void RequestRewardedAd();
    /// Whether a video is ready; starts a load whenever none is.
    bool IsRewardAdsRecievedAndLoad();
    /// False when none is ready. Answers at the close whether this showing earned its reward; never if it fails to
    /// open.
    bool ShowRewardedAd(std::function<void(bool)> answer);
    /// Gives the answer of the video a quarter of a second from now.
    void AnswerLater();

    bool isShowingRewardAds = false;

private:
    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void OnLoadAnswered() override { isCachingReward = isShowingRewardAds = false; }
    void OnNotice(AdNotice::Kind kind) override;

    bool isCachingReward = false, isRewarded = false;
    std::function<void(bool)> ShowVideoRewardFun;
};

}  // namespace BrevantTools
