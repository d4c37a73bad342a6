#pragma once

#include <nlohmann/json.hpp>
#include <thread>

#include "core/SaveData.h"
#include "host/Phone.h"
#include "playtest/Player.h"
#include "support/Platform.h"
#include "toolkit/ads/AdController.h"

using Texts = std::vector<std::string>;

/// A first launch that stays on the terms, where the game asks for no ad by itself.
struct AdGame : playtest::Player {
    /// The script runs before the launch.
    explicit AdGame(std::string_view script = "", host::Headless::Options options = {.fps = 20}) : Player(options) {
        Run(script);
        Wait(1.5);
    }

    static host::AdStandIns& Kits() { return host::Phone::Current().ads; }
    static Texts& Analytics() { return host::Phone::Current().android.analytics; }

    void AskVideo(const std::string& secondLabel = "") {
        BrevantTools::AdController::Instance()._ShowRewardAd(Recorder(), "Key", secondLabel);
    }
    void AskInterstitial() { BrevantTools::AdController::Instance()._ShowInterstitialAd(Recorder()); }
    std::string Ad() const { return Read("ad"); }
    /// Until the ad, if any, is closed and the next ones have loaded.
    void SitThrough() { Run("until ad = \"\" within 12 \n wait 0.5"); }

    /// Each as "true Admob".
    Texts answers;

private:
    BrevantTools::AdController::Answer Recorder() {
        return [this, main = std::this_thread::get_id()](bool success, BrevantTools::AdType served) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answers.push_back(fmt::format("{} {}", success, std::array{"Admob", "LumenAd", "OurAd"}[int(served)]));
        };
    }
};
