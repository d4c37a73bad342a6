/*
 * Decides what the wheel can give and gives it. SpinWheel filters a copy of the table down to rows
 * that can still be won, draws one by weight, changes the saved state, and returns a prize whose
 * sector tells where on the wheel it sits. No function here calls SaveGameDataToJson; that is left
 * to the caller.
 */
#include "ui/shop/Wheel.h"

#include "core/LetterCase.h"
#include "engine/Log.h"
#include "ui/PickByWeight.h"
#include "ui/skins/Skins.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {

constexpr auto kFreeSpinInterval = std::chrono::hours(4);

/// In the saved order. An id that no song list has is no song.
DataManager::Songs LockedSongs() {
    DataManager::Songs locked;
    for (const auto& [id, info] : SaveData::Instance().songInfo) {
        // atoi stops at the first non-digit, so a saved id "7x" would find song 7. Comparing
        // SongID with the whole id rejects such a match.
        const auto listed = DataManager::SongDataList->find(std::atoi(id.c_str()));
        if (!info.isUnlock && listed != DataManager::SongDataList->end() && listed->second->SongID == id)
            locked.push_back(listed->second);
    }
    return locked;
}

// Ids 100 to 199 are skins, which drop out once unlocked. Coin rows pass every test, so they stay
// winnable.
bool CanBeWon(const SpinRewardData& row) {
    if (row.rewardType == WheelPrize::kNoAds) return !SaveData::Instance().IsRemoveAd;
    if (row.rewardType == WheelPrize::kSong) return !LockedSongs().empty();
    const bool isSkin = row.rewardType >= 100 && row.rewardType < 200;
    return !isSkin || !SavedSkin(row.rewardType).isUnlock;
}

WheelPrize GrantSong(const SpinRewardData& row) {
    // CanBeWon has dropped song rows when this list is empty, so there is an element to index.
    // With five songs the upper bound is 3; with one, -1 is raised to 0.
    const auto locked = LockedSongs();
    // The last one is won only when no other is left.
    const SongPtr song = locked[RandomInt(0, std::max<int>(0, std::ssize(locked) - 2))];
    SaveData::Instance().songInfo[song->SongID].isUnlock = true;
    return {row, 6, UpperCase(song->SongName), "spin_ui_song_bg", song};
}

WheelPrize GrantCoins(const SpinRewardData& row) {
    SaveData::Instance().AddCoins(row.rewardNum);
    switch (row.rewardNum) {
        case 20: return {row, 1, "COINS", "spin_ui_coins_60"};
        case 40: return {row, 4, "COINS", "spin_ui_coins_60"};
        case 60: return {row, 7, "COINS", "spin_ui_coins_80"};
        case 80: return {row, 5, "COINS", "spin_ui_coins_100"};
        default: return {row, 3, "COINS", "spin_ui_coins_200"};
    }
}

}  // namespace

int SecondsToFreeSpin(LocalTime now) {
    // After a spin at 10:00, 13:59:30 gives 30 and 14:01 gives -60. The cast truncates toward
    // zero, so the last fraction of a second already counts as 0.
    const auto wait = SaveData::Instance().spinDate + kFreeSpinInterval - now;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
}

WheelPrize SpinWheel() {
    std::vector<SpinRewardData> eligible = DataManager::spinRewardDataList;
    std::erase_if(eligible, std::not_fn(CanBeWon));
    // Must come before the draw, whose result is dereferenced unchecked.
    if (eligible.empty()) throw Error("the wheel table has nothing left to win");
    const SpinRewardData& row = *PickByWeight(eligible);
    switch (row.rewardType) {
        case WheelPrize::kNoAds: SaveData::Instance().IsRemoveAd = true; return {row, 0, "NO ADS", "spin_ui_noAds"};
        case WheelPrize::kSkin: SavedSkin(row.rewardType).isUnlock = true; return {row, 2, "SKIN", "spin_ui_skin_bg"};
        case WheelPrize::kSong: return GrantSong(row);
        default: return GrantCoins(row);
    }
}

}  // namespace ui
