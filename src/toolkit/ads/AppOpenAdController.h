#pragma once

#include "engine/Application.h"
#include "toolkit/ads/FullScreenAdController.h"

namespace BrevantTools {

/// The ad of the loading screen and of a return to the game. The banner is hidden while it shows.
class AppOpenAdController : public FullScreenAdController {
public:
    static AppOpenAdController& Instance();
    AppOpenAdController()
        : FullScreenAdController(PrimaryAdKit::Format::AppOpen, "App open",
                                 "Unexpected error: App open ad load event fired with  null ad and null error.") {}

    void LoadAd();
    bool CanShowAd() const;
    /// Starts a load when none can be shown.
    void ShowAd();
    void DestroyAd();

private:
    /// How long a loaded ad may be used.
    static constexpr std::chrono::hours TIMEOUT{4};

    void OnLoadAnswered() override;
    void OnNotice(AdNotice::Kind kind) override;

    engine::LocalTime _expireTime;
};

}  // namespace BrevantTools
