#pragma once

namespace BrevantTools {

/// The primary ad network. No network is connected, so it never has an ad.
class AdmobManager {
public:
    static AdmobManager& Instance() {
        static AdmobManager instance;
        return instance;
    }

    /// Starts loading every format, if the player's consent allows it.
    void ToAdmobPreloadAds() {}
    /// Starts a load when none is ready.
    bool IsLoadInterstitial() { return false; }
    /// False when there was none to show.
    bool ShowInterstitial() { return false; }
    bool IsBannerLoaded() const { return false; }
    /// Screen pixels; 0 without a banner.
    float ReturnBannerHight() const { return 0; }
};

}  // namespace BrevantTools
