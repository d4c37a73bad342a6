/*
 * Lets a bot play every song of the 2D list at all three difficulties and expects each note to be
 * hit perfectly. The charts are shared out among seven frame rates and jitter settings, one test
 * instance for each.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/SaveData.h"
#include "playtest/Player.h"

namespace {

using namespace core;

struct Pace {
    int fps;
    bool jitter;
};
constexpr Pace kPaces[] = {{30, false}, {60, false}, {60, true}, {120, false}, {120, true}, {144, false}, {144, true}};

/// The charts of the 2D list are dealt out among the paces, so that each is played once.
class DuelCatalogue : public testing::TestWithParam<size_t> {};

TEST_P(DuelCatalogue, OneFingerClearsEveryChart) {
    const Pace pace = kPaces[GetParam()];
    // On that day no daily reward is due.
    playtest::Player game({.fps = pace.fps, .jitter = pace.jitter, .now = engine::ToUtc(kSaveEpoch)});
    for (const char* flag : {"isAcceptProctol", "isRate", "IsRemoveAd"}) game.Set(flag, "1");
    game.Run("until panels has MAIN \n bot perfect");
    for (const SongPtr& song : *DataManager::Song2DList) SaveData::Instance().songInfo[song->SongID].isUnlock = true;
    game.Run("tap OnChangeGameModeBtn");

    // Numbers the charts song by song, three to a song, and steps by the number of paces. Instance
    // 2 plays charts 2, 9, 16 and so on, and chart 9 is song 3 at difficulty 0. No chart is played
    // twice or left out.
    for (size_t chart = GetParam(); chart < DataManager::Song2DList->size() * 3; chart += std::size(kPaces)) {
        const std::string id = DataManager::Song2DList->at(chart / 3)->SongID;
        SCOPED_TRACE(fmt::format("song {}, difficulty {}", id, chart % 3));
        SaveData::Instance().songDiff[id].DiffValu = static_cast<int>(chart % 3);
        game.Run("song " + id + "\n tap OnClikPlay \n until playing = true \n until panels has MAIN");
        game.Run("expect miss = 0 \n expect stars = 3 \n expect driftMs < 3");
        EXPECT_EQ(game.Read("perfect"), game.Read("notes"));
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryPace, DuelCatalogue, testing::Range<size_t>(0, std::size(kPaces)));

}  // namespace
