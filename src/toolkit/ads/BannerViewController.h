#pragma once

#include "core/Config.h"
#include "engine/Application.h"
#include "toolkit/kits/PrimaryAdKit.h"

namespace BrevantTools {

/// The banner along the bottom of the screen: plain in the "origin" mode, and in the "fold" mode one that first opens
/// over the screen. Main thread only.
class BannerViewController {
public:
    static BannerViewController& Instance();

    /// These two keep a banner that is already of their mode.
    void LoadAdOrigin();
    void LoadAd(const std::string& foldBannerId);
    /// The current mode's load.
    void DefaultLoadAd();
    void ReloadBanner();
    /// Reloads unless a banner has loaded lately.
    void CheckBannerLastLoaded();

    void ShowAd();
    void HideBanner();
    void DestroyAd();

    /// Whether a banner exists, loaded or not.
    bool IsBannerLoaded() const { return _bannerView != nullptr; }
    bool IsBannerShow() const { return isBannerShow; }
    bool GetIsBannerOrigin() const { return isBannerOrigin; }
    /// Changes the mode without loading.
    void SetIsBannerOrigin() { isBannerOrigin = true; }
    /// Screen pixels; 0 without a banner.
    float ReturnBannerHight() const { return _bannerView ? _bannerView->HeightInPixels() : 0; }

private:
    static constexpr std::chrono::seconds TIMEOUT{80};

    void CreateBannerView(const std::string& unitId);
    void OnNotice(const AdNotice& notice);
    /// Tries the next cheaper unit, and after the last a plain banner.
    void ReloadBannerOnFoldBannerFailed();

    const core::AdmobID& ids = core::Config::Current().admobID;
    std::shared_ptr<BannerView> _bannerView;
    bool isBannerShow = false, isBannerOrigin = false;
    std::string nowBannerId = ids.bannerId_high;
    engine::LocalTime lastSuccessLoaded = engine::LocalNow();
};

}  // namespace BrevantTools
