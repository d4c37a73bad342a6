#pragma once

namespace BrevantTools {

/// The ad of the loading screen and of a return to the game. No network is connected, so it never has one.
class AppOpenAdController {
public:
    static AppOpenAdController& Instance() {
        static AppOpenAdController instance;
        return instance;
    }

    bool CanShowAd() const { return false; }
    void ShowAd() {}
};

}  // namespace BrevantTools
