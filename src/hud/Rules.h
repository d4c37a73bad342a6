#pragma once

#include <optional>
#include <vector>

#include "core/SaveData.h"
#include "core/SongData.h"

namespace hud {

/// 0 easy, 1 normal, 2 hard; nothing for any other difficulty.
std::optional<int> LevelOf(const core::SongData& song);

/// The bonus of the skin in use if it is of that kind (`SkinData::Effect`), else 0.
float SkinBonus(int effectType);

/// Keeps the better of the saved stars and these for the current song and its chosen difficulty, and saves.
void SaveBestStars(bool is3DMode, int stars);

/// What the coins are multiplied by with the results' pointer at this place.
int CoinMultiplier(float pointerX);

/// The first five cheap hot or new songs after the current one, or else the last five of the list.
std::vector<core::SongPtr> RecommendedSongs(const std::vector<core::SongPtr>& list, const core::SongData& current);

/// The song after the current one, round the list's end; the first when the current one is not listed.
core::SongPtr SongAfter(const std::vector<core::SongPtr>& list, const core::SongData& current);

}  // namespace hud
