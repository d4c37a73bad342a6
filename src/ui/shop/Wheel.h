#pragma once

#include "core/DataManager.h"

// The rules of the lucky wheel.
namespace ui {

/// Whole seconds until the free spin returns; 0 or less once it has.
int SecondsToFreeSpin(engine::LocalTime now);

struct WheelPrize {
    /// Values of `rewardType`.
    enum Type { kCoins = 1, kSkin = 102, kSong = 300, kNoAds = 800 };

    /// The row of the wheel table.
    core::SpinRewardData rewardData;
    /// Counted clockwise from the top of the wheel at rest.
    int sector = 0;
    std::string title;
    /// In the song atlas.
    const char* picture = "";
    /// Set if the prize is a song.
    core::SongPtr song = {};
};

/// Draws a prize among those that the player does not have, and adds it to the saved state.
WheelPrize SpinWheel();

}  // namespace ui
