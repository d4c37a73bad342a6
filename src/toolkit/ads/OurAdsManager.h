#pragma once

#include <cstdint>
#include <functional>

#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace BrevantTools {

class AdsPanel;

/// The house ads: it lets the player show at most three of each kind a day, and not in two minutes running.
class OurAdsManager : public engine::Component {
public:
    /// Where no scene holds one, one without a player is made.
    static OurAdsManager& Instance();
    void Bind(engine::Binder& bind) override;

    /// A refusal answers false within the call; a showing answers when it is closed.
    void ShowInterstitial(std::function<void(bool)> answer);
    void ShowRewardedAd(std::function<void(bool)> answer);
    bool IsAdShowing() const;

    void UpdateDailyInterstitialOurAdsCount() { interstitials.Count(); }
    void UpdateDailyWatchOurAdsCount() { videos.Count(); }
    /// The local time as the number yyyyMMddHHmm.
    static int64_t GetCurrentTime();

    engine::Ref<AdsPanel> adsPanel;

protected:
    void OnCreate() override;

private:
    /// One kind's showings, which live in the settings store.
    struct DailyCap {
        /// Whether one more may be shown now; if so, the time is noted.
        bool Admit() const;
        void Count() const;

        const char *countKey, *timeKey;
    };
    static constexpr DailyCap videos{"DailyWatchOurAdsCount", "LastDailyWatchOurAdsTime"};
    static constexpr DailyCap interstitials{"DailyInterstitialOurAdsCount", "LastDailyInterstitialOurAdsTime"};

    static inline engine::PerRun<engine::Ref<OurAdsManager>> _instance;
};

}  // namespace BrevantTools
