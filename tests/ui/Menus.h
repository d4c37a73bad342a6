/*
 * Sets up a game that gets past the first-launch terms and runs without ads, at a fixed date and
 * 30 frames a second, so that tests begin from a steady home screen.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/SaveData.h"
#include "playtest/Player.h"
#include "support/Platform.h"
#include "ui/UIBase.h"

/// The game of a returning player, on a day whose daily reward has been taken.
struct Returning : playtest::Player {
    explicit Returning(std::string server = {}, std::filesystem::path dataFolder = {})
        : Player({.dataFolder = dataFolder,
                  .fps = 30,
                  .now = engine::ToUtc(core::kSaveEpoch + std::chrono::hours(10)),
                  .server = server}) {
        Set("isAcceptProctol", "1");
        Set("IsRemoveAd", "1");
    }

    ui::UIManager& GoHome() {
        // The extra 1.2 seconds let the home screen settle after the loading panel has gone.
        Run("until panels has MAIN \n until panels lacks LOAD \n wait 1.2");
        return Panels();
    }
    static ui::UIManager& Panels() { return ui::UIManager::Instance(); }
    // The panel must already be in the dictionary, so wait for it first.
    static engine::Object& Panel(ui::UIType type) { return Panels().PanelDict().at(type)->Self(); }
};
