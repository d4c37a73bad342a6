// The numbered records of the catalogue's own songs, on their own stages.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "support/Duel.h"
#include "ui/Menus.h"

namespace {

using namespace core;
using namespace engine;

// Goes home first, so it works from wherever the game stands, and unlocks the song before the
// script selects it. It returns once play is under way.
void StartDuel(Returning& game, const std::string& songId) {
    game.GoHome();
    SaveData::Instance().songInfo[songId].isUnlock = true;
    game.Run("bot perfect \n tap OnChangeGameModeBtn \n song " + songId + "\n tap OnClikPlay \n until playing = true");
}

TEST(StageRecords, ABlackoutLiftsAlthoughThePlayerDiedInIt) {
    Returning game;
    StartDuel(game, "1063");
    // A reference to the live alpha, so the waits below see it change without another lookup.
    const float& dark = Duel::Stage().Need<SpriteRenderer>("Mask").color.a;
    ASSERT_TRUE(game.WaitUntil([&] { return dark == 1; }, 90));
    Duel::DieAndRevive(game);
    EXPECT_EQ(dark, 1);
    // Before the change of singer that follows, whose flash would clear it too.
    game.WaitUntil([&] { return dark < 1; }, 20);
    EXPECT_EQ(Duel::Stage().Need<Animator>("ot").Controller()->name, "vendor_assets_sprite");
    EXPECT_TRUE(game.WaitUntil([&] { return dark == 0; }, 0.5));
}

TEST(StageRecords, BothSingersSwapTheirLooksAndGetThemBackAfterARevive) {
    Returning game;
    StartDuel(game, "1033");
    const auto looks = [] {
        return std::pair(Duel::Stage().Need<Animator>("ot").Controller(),
                         Duel::Stage().Need<Animator>("bf").Controller());
    };
    // Kept as the looks to compare with: after the revive the player's is still the swapped one,
    // and later both must equal this pair again.
    const auto first = looks();
    ASSERT_TRUE(game.WaitUntil([&] { return looks().first != first.first; }, 90));
    Duel::DieAndRevive(game);
    EXPECT_NE(looks().second, first.second);
    EXPECT_TRUE(game.WaitUntil([&] { return looks() == first; }, 35));
}

}  // namespace
