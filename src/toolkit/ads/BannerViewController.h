#pragma once

namespace BrevantTools {

/// The banner along the bottom of the screen. No network is connected, so there is never one.
class BannerViewController {
public:
    static BannerViewController& Instance() {
        static BannerViewController instance;
        return instance;
    }

    /// The next banner is a plain one, not one that folds open.
    void SetIsBannerOrigin() {}
    void ReloadBanner() {}
};

}  // namespace BrevantTools
