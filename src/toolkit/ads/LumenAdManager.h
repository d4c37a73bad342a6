#pragma once

#include "core/Singleton.h"
#include "toolkit/kits/SecondAdKit.h"

namespace BrevantTools {

/// The second network's placements.
struct LumenAdID {
    static inline const std::string lumenAdInterstitialAndroid = "Interstitial_Android01";
    static inline const std::string lumenAdRewardedAndroid = "Rewarded_Android01";
};

/// The second ad network. It keeps one rewarded video and one interstitial loaded.
class LumenAdManager : public Singleton<LumenAdManager> {
public:
    void Init() override;

    /// These load, unless their format is loading or loaded.
    void RequestRewardedAd(const std::string& placement) { Request(rewarded, placement); }
    void RequestInterstitial(const std::string& placement) { Request(interstitial, placement); }
    /// Answers only true, and only for a video watched to its end. Without an ad, these two just start a load.
    void ShowRewardedAd(std::function<void(bool)> answer);
    void ShowInterstitialAd();

    bool isCachingReward() const { return rewarded == State::Loading; }
    bool isCacheRewardFinish() const { return rewarded == State::Loaded; }
    bool isCachingInterstitial() const { return interstitial == State::Loading; }
    bool isCacheInterstitialFinish() const { return interstitial == State::Loaded; }

    bool isShowingInterstitialAds = false, isShowingRewardAds = false;

private:
    enum class State { Idle, Loading, Loaded };

    static void Request(State& format, const std::string& placement);
    /// Forgets the ad that was there and loads the next.
    static void Reload(State& format, const std::string& placement);
    void OnNotice(const SecondAdKit::Notice& notice);
    /// Returns the answer owed for this showing, if any.
    std::function<void(bool)> EndShowing(const std::string& placement);

    const std::string& InterstitialID = LumenAdID::lumenAdInterstitialAndroid;
    const std::string& RewardedAdID = LumenAdID::lumenAdRewardedAndroid;
    bool isInit = false;
    State rewarded = State::Idle, interstitial = State::Idle;
    std::function<void(bool)> ShowVideoRewardFun;
};

}  // namespace BrevantTools
