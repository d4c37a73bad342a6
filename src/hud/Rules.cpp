/*
 * Holds the rules for levels, skins, stars, coins and the choice of the next songs, apart from any
 * panel. The functions keep no state of their own: they read the song lists and the save, and only
 * SaveBestStars writes. Songs are matched by SongID, not by pointer.
 */
#include "hud/Rules.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameManager.h"

namespace hud {

using namespace core;

namespace {

constexpr int kLevels = 3;

/// -1 when it is not listed.
int IndexOf(const std::vector<SongPtr>& list, const SongData& song) {
    const auto found = std::ranges::find(list, song.SongID, &SongData::SongID);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

std::optional<int> LevelOf(const SongData& song) {
    for (int level = 0; level < kLevels; ++level)
        if (song.Difficulty == SaveData::Diff(level)) return level;
    return {};
}

float SkinBonus(int effectType) {
    const auto& skins = *DataManager::skinDataList;
    // A row beyond the list gives no bonus, the same as a skin of another kind.
    const size_t row = SaveData::Instance().skinId;
    return row < skins.size() && skins[row].extraEffectType == effectType ? skins[row].extraEffectValue : 0;
}

void SaveBestStars(bool is3DMode, int stars) {
    SaveData& save = SaveData::Instance();
    if (const int level = save.songDiff[CurSong().SongID].DiffValu; level >= 0 && level < kLevels) {
        int& best = save.songInfo[CurSong().SongID].Stars(is3DMode, level);
        best = std::max(best, stars);
    }
    // Saves even when the stars are no better or the level is out of range.
    DataManager::SaveGameDataToJson();
}

int CoinMultiplier(float pointerX) {
    struct Zone {
        float rightEdge;
        int factor;
    };
    // The first edge not passed decides, and an edge belongs to the zone on its left: 85 gives 2,
    // 86 gives 4, 330 gives 8 and 331 gives 6. Past 495 it is 2 again.
    for (const Zone zone : {Zone{85, 2}, {170, 4}, {250, 6}, {330, 8}, {410, 6}, {495, 4}})
        if (pointerX <= zone.rightEdge) return zone.factor;
    return 2;
}

std::vector<SongPtr> RecommendedSongs(const std::vector<SongPtr>& list, const SongData& current) {
    constexpr size_t kMost = 5;
    constexpr int kFirstId = 1019, kHighestPrice = 10;
    const int position = IndexOf(list, current);
    std::vector<SongPtr> chosen;
    for (const SongPtr& song : list) {
        const bool featured = song->isHot == 1 || song->isNew == 1;
        if (!featured || song->SongID == current.SongID || song->Id() < kFirstId || song->unlockNum > kHighestPrice)
            continue;
        // The window of five slides on until its first song lies after the current one. With the
        // current song at 4 and fitting ones at 1, 3, 5, 6, 7, 8, 9 and 10, it goes from 1, 3, 5,
        // 6, 7 to 5, 6, 7, 8, 9 and stops at 10. An unlisted current song has position -1, so the
        // first five stay.
        if (chosen.size() == kMost) {
            if (IndexOf(list, *chosen.front()) > position) break;
            chosen.erase(chosen.begin());
        }
        chosen.push_back(song);
    }
    return chosen;
}

SongPtr SongAfter(const std::vector<SongPtr>& list, const SongData& current) {
    // In a list of three, index 2 leads to 3 % 3 = 0, and an unlisted song to -1 + 1 = 0. The max
    // avoids a division by zero; an empty list then makes `at` throw.
    return list.at((IndexOf(list, current) + 1) % std::max<size_t>(list.size(), 1));
}

}  // namespace hud
