/*
 * Checks the HUD of both modes, the 3D runner and the 2D duel, from the notes posted on the bus to
 * the result it announces. Notes change the health, combo and tally held by SongHud, and the tests
 * read those values directly or through the widgets under view. Stars follow the position of the
 * track, so tests move through a song with PlayTo. The final record arrives some time after the
 * song's end, and several waits are set just short of that moment and just past it.
 */
#include <nlohmann/json.hpp>

#include "engine/render/VideoPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "hud/GameDataUI.h"
#include "hud/GameDataUI2D.h"
#include "hud/HudScene.h"
#include "hud/RevivePanel.h"
#include "play/duel/NoteObj2D.h"
#include "play/runner/NoteObj.h"
#include "support/SmallVideo.h"

namespace hud {
namespace {

using namespace core;
using namespace engine;
using enum GameSceneEvent;

class Hud : public HudScene {
protected:
    // The note's type chooses the bus as well as the object: runner and duel notes travel on
    // different EventManagers. One note is posted count times by reference.
    template <class Note>
    static void Notes(GameSceneEvent event, int count = 1, bool firstRound = false) {
        Note note;
        note.IsFirstRound = firstRound;
        while (count--) EventManager<GameSceneEvent, Note&>::PostNotification(event, nullptr, note);
    }
    // Passing the arguments on as a pack keeps the defaults of Notes, so Blocks(NoteTrigger) posts
    // one note.
    static constexpr auto Blocks = [](auto... how) { Notes<play::NoteObj>(how...); };
    static constexpr auto Arrows = [](auto... how) { Notes<play::NoteObj2D>(how...); };

    Image& Icon(const std::string& side) { return view->Need<Image>("GameProgress/Image/" + side); }
    /// Which face of the character's sheet that side shows; 2 for neither.
    long Face(const std::string& side, const char* key) {
        // A sprite that is not on the sheet leaves find at the end, so the result is the number of
        // faces.
        return std::ranges::find(FacesOf(key), Icon(side).sprite) - FacesOf(key).begin();
    }
};

TEST_F(Hud, RunnerHealthFollowsTheSkinAndStaysWithinItsPool) {
    // Half as much again: health starts at 15 instead of 10, and the pool holds 30 instead of 20.
    DataManager::skinDataList->at(0) = {.extraEffectType = SkinData::kMoreHealth, .extraEffectValue = 0.5f};
    Play(true);
    EXPECT_FLOAT_EQ(Health(), 15);
    Blocks(NoteTrigger);
    Blocks(NoteOtherTrigger, 1, true);
    EXPECT_FLOAT_EQ(Health(), 15.75f);
    // Outside the first round this note costs 0.1.
    Blocks(NoteOtherTrigger);
    EXPECT_FLOAT_EQ(Health(), 15.65f);
    Blocks(NoteTrigger, 29);
    host.Wait(0.6);
    EXPECT_FLOAT_EQ(Health(), 30);
    // Thirty hits, one at the start and 29 just now, at 100 each.
    EXPECT_EQ(view->Need<Text>("Score/Score_Text").text, "3000");
    EXPECT_TRUE(view->At("Combo50ASE").IsActive());

    // A grey block breaks the combo, but is no missed note; and an empty pool is no death.
    Blocks(NoteMiss);
    // At 0.1 each these would take 40, more than the whole pool, so health has to stop at 0.
    Blocks(NoteOtherTrigger, 400);
    host.Step();
    EXPECT_EQ(*SongHud::Combo_num, 0);
    EXPECT_EQ(SongHud::tally->Bad_num, 0);
    EXPECT_EQ(Health(), 0);
    EXPECT_EQ(deaths, 0);
}

TEST_F(Hud, DuelHealthGoesByJudgementAndDifficulty) {
    struct Case {
        const char* difficulty;
        float afterPerfect, afterMiss;
    };
    // The two hits add 0.9 together. A miss then costs 2 on easy, 3 with no suffix and 4 on hard.
    // An unknown difficulty leaves health at 10, though the hits still score.
    for (const Case& c : {Case{"-easy", 10.9f, 8.9f}, {"", 10.9f, 7.9f}, {"-hard", 10.9f, 6.9f}, {"odd", 10, 10}}) {
        Play(false, c.difficulty);
        Arrows(NotePerfect);
        Arrows(NoteCool);
        EXPECT_FLOAT_EQ(Health(), c.afterPerfect) << c.difficulty;
        Arrows(NoteMiss);
        EXPECT_FLOAT_EQ(Health(), c.afterMiss) << c.difficulty;
        EXPECT_EQ(SongHud::tally->Score_Sum, 200);
    }
}

TEST_F(Hud, OnlyAMissKillsInTheDuelAndTheReviveRefills) {
    Play(false);
    // Unlike the runner's, the duel's health may fall below zero. These notes bring it there
    // without a death, which waits for the NoteMiss below.
    Arrows(NoteOtherTrigger, 55);
    host.Step();
    EXPECT_LT(Health(), 0);
    EXPECT_EQ(deaths, 0);

    Arrows(NoteMiss);
    host.Wait(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Track().IsPlaying());

    Post(ReviveSuccess);
    // The music comes back between 0.4 and 0.6 seconds after the revive.
    host.Wait(0.4);
    EXPECT_FALSE(Track().IsPlaying());
    host.Wait(0.2);
    EXPECT_TRUE(Track().IsPlaying());
    EXPECT_EQ(Health(), 20);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Hud, StarsFollowTheTrackAndTheRecordComesOnce) {
    for (const bool is3D : {true, false}) {
        results.clear();
        Play(is3D);
        const double length = Track().Clip()->Length();
        // The shares lie close on either side of the first two stars, which come slightly before
        // an exact third and two thirds: 0.33 and 0.66 are already enough.
        for (const auto& [share, shown] : {std::pair{0.31, "0/3"}, {0.33, "1/3"}, {0.64, "1/3"}, {0.66, "2/3"}}) {
            PlayTo(length * share);
            EXPECT_EQ(view->Need<Text>("Pro/Pro_Bg/Pro_Text").text, shown);
        }
        // The runner's song ends with its clip, the duel's a second before the last whole second:
        // a clip of 83.6 s ends at 82. Both stop here 0.1 s early.
        PlayTo((is3D ? length : std::trunc(length) - 1) - 0.1);
        EXPECT_FALSE(*SongHud::GameEnd);
        // The end falls 0.1 s into this wait. The runner's record is still missing 1.9 s after it
        // and the duel's 0.9 s after it; both are due before the next 0.2 s are over.
        host.Wait(is3D ? 2 : 1);
        EXPECT_TRUE(results.empty());
        host.Wait(0.2);
        // Asking for the end of a song that is already recorded must not add a second result.
        SongHud::Current()->OverGameBtn();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].stars, 3);
        EXPECT_EQ(results[0].Gold_num, 30);
    }
}

TEST_F(Hud, TheTutorialPaysNothingAndEarnsStarsOnlyAtTheEndOfADuel) {
    for (const bool is3D : {true, false}) {
        results.clear();
        Play(is3D, "-easy", "1001");
        const double length = Track().Clip()->Length();
        PlayTo(length * 0.7);
        // At this point any other song would show two stars.
        EXPECT_EQ(SongHud::tally->stars, 0) << is3D;
        PlayTo(length - 0.01);
        // Long enough for either mode's wait. The duel has already passed its end, which lies at
        // least a second before the clip's.
        host.Wait(2.2);
        ASSERT_EQ(results.size(), 1u) << is3D;
        EXPECT_EQ(results[0].stars, is3D ? 0 : 3);
        EXPECT_EQ(results[0].Songname, "tutorial");
        EXPECT_EQ(results[0].Gold_num, 0);
    }
}

TEST_F(Hud, ARestartDuringTheWaitForTheRecordCallsItOff) {
    // The restart goes first because results is not cleared in between: a record from the other
    // case would still be there.
    for (const bool restart : {true, false}) {
        Play(true);
        SongHud::Current()->OverGame();
        // The record is due at about two seconds, so the restart comes just before it and the
        // check just after.
        host.Wait(1.9);
        if (restart) Post(AgainGame);
        host.Wait(0.2);
        EXPECT_EQ(results.empty(), restart);
    }
}

TEST_F(Hud, GivingUpADuelSavesItsStarsUnlessThereAreBetter) {
    // The better run comes first: 0.7 of the track earns two stars, and the one star earned at 0.4
    // must not replace them.
    for (const double share : {0.7, 0.4}) {
        Play(false);
        PlayTo(Track().Clip()->Length() * share);
        SongHud::Current()->OverGameBtn();
        EXPECT_EQ(results.back().Gold_num, 0);
        EXPECT_EQ(SaveData::Instance().songInfo["1002"].star_easy_2D, 2);
    }
}

TEST_F(Hud, ShortcutsEndTheSongExceptOnAndroid) {
    Play(true);
    Input::PressKey(Key::F2);
    host.Step();
    EXPECT_TRUE(results.empty());

    // The host starts out as Android, where the F2 above did nothing.
    host.isAndroid = false;
    struct Case {
        bool is3D;
        Key key;
        int stars, coins, score;
    };
    // In the runner, Back gives three stars, F2 two and F3 one, each with the full coins, while F1
    // gives nothing. In the duel, Back gives a high score without stars.
    for (const Case& c : {Case{true, Key::Back, 3, 30, 0},
                          {true, Key::F1, 0, 0, 0},
                          {true, Key::F2, 2, 30, 0},
                          {true, Key::F3, 1, 30, 0},
                          {false, Key::Back, 0, 30, 99999}}) {
        results.clear();
        Play(c.is3D);
        Input::PressKey(c.key);
        host.Step();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(std::tie(results[0].stars, results[0].Gold_num, results[0].Score_num),
                  std::tie(c.stars, c.coins, c.score));
    }
    Play(false);
    // In the duel F1 causes a death instead of a result.
    Input::PressKey(Key::F1);
    host.Step();
    EXPECT_EQ(deaths, 1);
}

TEST_F(Hud, IconsFlankTheMeetingPointAndLoseHeartNearTheEnds) {
    Play(true);
    struct Case {
        float health;
        long player, opponent;
    };
    // The pool is 20 here. The player's face changes below 6.5 and the opponent's above 13.5, with
    // both edges still showing the normal face.
    for (const Case& c : {Case{6.5f, 0, 0}, {6.4f, 1, 0}, {13.5f, 0, 0}, {13.6f, 0, 1}}) {
        SongHud::NowHp_Value = c.health;
        host.Wait(1);
        EXPECT_EQ(Face("Self", "bf"), c.player) << c.health;
        EXPECT_EQ(Face("Other", "dad"), c.opponent) << c.health;
        // The bar's middle is 0, and more health moves the meeting point down the axis: 6.5 of 20
        // puts it at 0.175 of the width, 13.5 at -0.175. The icons sit 37.4 to either side.
        const float meeting = (0.5f - c.health / 20) * Icon("OtherValue").Self().Size().x;
        EXPECT_NEAR(Icon("Self").Self().LocalPosition().x, meeting + 37.4f, 0.1f);
        EXPECT_NEAR(Icon("Other").Self().LocalPosition().x, meeting - 37.4f, 0.1f);
    }
}

TEST_F(Hud, IconsChangeBySongAndByRequest) {
    Play(false, "", "1144");
    EXPECT_EQ(Face("Other", "Banban-r"), 0);
    // An unknown name must leave the icon as it was.
    GameDataUI2D::SpecialChangeHead("no such character", true);
    EXPECT_EQ(Face("Other", "Banban-r"), 0);

    Play(true, "", "1063");
    // This song starts with its opponent's icon transparent, and the request below has to bring
    // the opacity back along with the new face.
    EXPECT_EQ(Icon("Other").color.a, 0);
    GameDataUI::SpecialChangeHead("gumball", true);
    host.Step();
    EXPECT_EQ(Icon("Other").color.a, 1);
    EXPECT_EQ(Face("Other", "gumball"), 0);

    SongHud::Current()->ChangeHead(1001);
    EXPECT_FALSE(view->At("GameProgress").IsActive());
    // Far above the usual pool of 20, and set together with hiding the bar.
    EXPECT_EQ(Health(), 999);
}

// A stage event may ask for any icon, and must not make play decode a picture.
TEST_F(Hud, EveryIconIsOnThePageThatTheHealthBarHasLoaded) {
    // Checks the sprite index itself, without a song: each sprite of an icon sheet must name the
    // same page as the health bar.
    const Json index = ParseJson("sprites.json", Resources().Read("sprites.json"));
    for (const auto& [sheet, sprites] : index["sheets"].items()) {
        if (!sheet.starts_with("GameBgUI/icon/")) continue;
        for (const Json& sprite : sprites)
            EXPECT_EQ(index["sprites"][sprite.get<std::string>()]["page"], index["sprites"]["GameBgUI/hud/bar"]["page"])
                << sheet;
    }
}

TEST_F(Hud, TheDuelsComboShowsItsLastThreeDigits) {
    Play(false);
    // A combo of 1 shows nothing. From 1000 on the leading zeros stay, so 1000 reads "000" and
    // 1234 reads "234".
    for (const auto& [combo, expected] :
         {std::pair{1, ""}, {2, "2"}, {9, "9"}, {10, "10"}, {100, "100"}, {1000, "000"}, {1234, "234"}}) {
        // The note posted next adds the missing one.
        SongHud::Combo_num = combo - 1;
        Arrows(NoteCool);
        std::string shown;
        // Unused digits stay in place but are transparent, so opacity decides what counts. The
        // last character of a sprite's name is its digit.
        for (const Image* digit : view->At("Combo/Combo_Num").AllInChildren<Image>())
            if (digit->color.a > 0) shown += digit->sprite->name.back();
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Hud, TheOpeningCutsceneBringsTheNotesAndTheClosingOneEndsTheSong) {
    MakeClip(App().settings.dataFolder);
    const auto clip = Assets::OpenFolder(App().settings.dataFolder)->Load<VideoClip>("clip");
    for (const bool skip : {false, true}) {
        results.clear();
        logins = 0;
        Play(false);
        // Run twice in each song. The first time must announce the notes and leave the song going;
        // the second must end it without announcing them again.
        const auto watch = [&] {
            VideoBus::PostNotification(PlayVideo, nullptr, clip);
            host.Wait(clip->Length() / 2);
            EXPECT_TRUE(view->At("Video").IsActive());
            EXPECT_TRUE(view->Need<Image>("Video/picture").sprite);
            if (skip) Tap(view->At("Video/skip"));
            if (!skip) host.Wait(clip->Length() / 2);
            EXPECT_FALSE(view->At("Video").IsActive());
            // Leaves time for the duel's record, which comes about a second after the end.
            host.Wait(1.1);
        };
        watch();
        EXPECT_EQ(logins, 1);
        EXPECT_TRUE(results.empty());
        watch();
        EXPECT_EQ(logins, 1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Gold_num, 30);
    }
}

}  // namespace
}  // namespace hud
