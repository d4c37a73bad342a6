/*
 * Tests the HUD's pure rules, which need no scene or host: the coin multiplier for a position, the
 * songs recommended after a song, and the icons for a song and its scene.
 */
#include "hud/Rules.h"

#include <gmock/gmock.h>

#include "hud/SongIcons.h"

namespace hud {
namespace {

using core::SongData;
using core::SongPtr;

SongPtr Song(int id, float isHot = 1, int price = 0) {
    return std::make_shared<SongData>(SongData{.SongID = std::to_string(id), .isHot = isHot, .unlockNum = price});
}

TEST(CoinMultiplier, GivesEachEdgeToTheZoneOnItsLeft) {
    // The factors climb 2, 4, 6, 8 and fall back the same way. An edge still belongs to the zone
    // before it: 85 gives 2 and 85.1 gives 4.
    for (const auto& [x, factor] : {std::pair{-15.0f, 2},
                                    {85, 2},
                                    {85.1f, 4},
                                    {170, 4},
                                    {250, 6},
                                    {250.1f, 8},
                                    {330, 8},
                                    {410, 6},
                                    {495, 4},
                                    {495.1f, 2}})
        EXPECT_EQ(CoinMultiplier(x), factor) << x;
}

TEST(Recommendations, AreTheNextFiveCheapFeaturedSongsOrElseTheLastFive) {
    // 1021 is not featured and 1022 costs 11, so neither is recommended. 1023 at 10 still passes.
    const std::vector list = {Song(1018), Song(1019), Song(1020), Song(1021, 0), Song(1022, 1, 11), Song(1023, 1, 10),
                              Song(1024), Song(1025), Song(1026), Song(1027),    Song(1028)};
    struct Case {
        int current;
        std::vector<int> recommended;
        int next;
    };
    // After 1020 five songs qualify, from 1023 to 1027. After 1026 only two do, so the last five
    // of the list are taken without 1026 itself. The next song ignores price and feature: 1020
    // leads to 1021, and the last song leads back to the first.
    for (const Case& c :
         {Case{1001, {1019, 1020, 1023, 1024, 1025}, 1018}, Case{1020, {1023, 1024, 1025, 1026, 1027}, 1021},
          Case{1026, {1023, 1024, 1025, 1027, 1028}, 1027}, Case{1028, {1023, 1024, 1025, 1026, 1027}, 1018}}) {
        std::vector<int> ids;
        for (const SongPtr& song : RecommendedSongs(list, *Song(c.current))) ids.push_back(song->Id());
        EXPECT_EQ(ids, c.recommended) << c.current;
        EXPECT_EQ(SongAfter(list, *Song(c.current))->Id(), c.next);
    }
    // With one other song in the list, one is all that is given.
    EXPECT_EQ(RecommendedSongs({list[1], list[2]}, *list[2]).size(), 1u);
}

TEST(SongIcons, TheSceneGoesBeforeTheSong) {
    // The same song with and without a scene: once scene37 is set, its own entry is used and the
    // song's opponent no longer appears.
    EXPECT_EQ(IconsOf({.SongID = "1144"}).opponent, "Banban-r");
    EXPECT_EQ(IconsOf({.SongID = "1144", .SongScene = "scene37"}).opponent, "");
    EXPECT_EQ(IconsOf({.SongID = "1182"}).player, "bf-bot");
    EXPECT_EQ(IconsOf({.SongID = "1184"}).player, "");
}

}  // namespace
}  // namespace hud
