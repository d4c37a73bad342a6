#pragma once

#include "toolkit/ads/FullScreenAdController.h"

namespace BrevantTools {

/// The primary network's interstitial, which may also be shown in place of a rewarded video.
class InterstitialAdController : public FullScreenAdController {
public:
    static InterstitialAdController& Instance();
    InterstitialAdController()
        : FullScreenAdController(PrimaryAdKit::Format::Interstitial, "Interstitial",
                                 "Unexpected error: Interstitial load event fired with null ad and null error.") {}

    /// Loads, unless a load is under way or consent is lacking.
    void RequestInterstitial();
    /// These two start a load when no ad is ready.
    bool IsLoadInterstitial();
    bool ShowInterstitial();
    /// Answers true when the ad is closed, however soon; never if it is not ready or fails to open.
    void ShowRewardedAdWithInterstitial(std::function<void(bool)> answer);
    bool CanShowAd() const;
    /// Gives the answer of an interstitial shown in place of a video a quarter of a second from now.
    void AnswerLater();

    bool isShowingInterstitialAds = false;

private:
    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void OnLoadAnswered() override { isCachingInter = false; }
    void OnNotice(AdNotice::Kind kind) override;

    bool isCachingInter = false;
    std::function<void(bool)> ShowInterstitialRewardFun;
};

}  // namespace BrevantTools
