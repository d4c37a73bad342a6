/*
 * Plays whole duels on a headless host with notes made for each case, then checks verdicts, poses,
 * arrows, camera turns and layout. A Duel is built from a list of notes and options; PlayTo moves
 * the music on, Tap and Press act at a given music time, and the verdicts collect in `judged` as
 * P, C or M. Many cases depend on exact times, so the order of the calls follows the music. State
 * that a test changes by hand, such as health, combo or the section list, is set after the Duel is
 * built.
 */
#include "support/Duel.h"

#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "hud/GameDataUI2D.h"
#include "play/chart/JsonSong.h"
#include "play/duel/NoteEntrance2D.h"

namespace {

using namespace core;
using namespace engine;
using play::NoteData;
using testing::ElementsAre;

// Takes the note by value, so the caller's own is left unmarked.
NoteData Shadow(NoteData note) {
    note.ShadowNote = true;
    return note;
}

std::string_view PoseOf(std::string_view singer) { return Duel::Stage().Need<Animator>(singer).StateName(); }

/// How much later than its time the arrow would reach the receptors from where it is.
double LagMs(float noteMs) {
    // Height over speed is the travel time left, and the bracket is the time until the note is
    // due. At a speed of 10, an arrow 5 above the receptors needs 500 ms; if its note is due in
    // 480, the lag is 20. An arrow in step gives 0.
    const float height = Duel::Arrow(noteMs)->Self().WorldPosition().y - World::Find("Receptors")->WorldPosition().y;
    return height / GameConfig::ConfigSpeed * 1000 - (noteMs - SoundManager::MusicMs());
}

TEST(Duel, JudgesAPressByItsDistanceFromTheCalibratedTime) {
    // The offsets sit on both sides of each limit: 44 is still perfect and 56 is not, early or
    // late. A press 110 early or 120 late still counts, and one 145 early or 155 late is a miss.
    const std::pair<int, char> presses[] = {{-145, 'M'}, {-110, 'C'}, {-56, 'C'}, {-44, 'P'},
                                            {44, 'P'},   {56, 'C'},   {120, 'C'}, {155, 'M'}};
    for (const auto& [difficulty, calibration] : {std::pair{0, 0}, {1, -100}, {2, 0}, {2, 200}}) {
        std::vector<NoteData> notes;
        // Half a second between notes keeps the presses for one arrow well away from the next.
        for (int i = 0; i < std::ssize(presses); ++i) notes.push_back(Yours(3000 + 500 * i, i % 4));
        Duel duel(notes, {.difficulty = difficulty, .calibrationMs = calibration});
        std::string expected;
        for (size_t i = 0; i < notes.size(); ++i) {
            // With a calibration of -100, the first press for the note at 3000 comes at 3000 - 100
            // - 145 = 2755. One letter is expected for each arrow, so a bad press followed by a
            // second miss for the same arrow would fail.
            duel.Tap(notes[i].Note_Reach + calibration + presses[i].first, notes[i].Note_Type);
            expected += presses[i].second;
        }
        duel.game.Wait(0.5);
        EXPECT_EQ(duel.judged, expected) << "difficulty " << difficulty << ", calibration " << calibration;
    }
}

TEST(Duel, AnArrowThatLeavesPlayInTheHitZoneIsStillMissed) {
    // With the latest calibration at the highest speed, the zone ends 16 ms before an arrow leaves play: within one
    // frame at this pace, so some of the first four arrows cross both in the same frame.
    std::vector<NoteData> notes;
    // The four arrows are spread over 24 ms, less than one frame of 33 ms, so they meet the
    // frame's edge at different points.
    for (int lane = 0; lane < 4; ++lane) notes.push_back(Yours(3000 + 8 * lane, lane));
    for (int lane = 0; lane < 4; ++lane) notes.push_back(Yours(4000 + 500 * lane, lane));
    Duel duel(notes, {.difficulty = 2, .calibrationMs = 200, .host = {.fps = 30}});
    // Enough to outlive four misses at this difficulty.
    hud::GameDataUI2D::NowHp_Value = 20;
    duel.PlayTo(3600);
    EXPECT_EQ(duel.judged, "MMMM");
    // The later arrows show that each lane is free again after its miss. They are tapped 200 late
    // to match the calibration.
    for (int lane = 0; lane < 4; ++lane) duel.Tap(4000 + 500 * lane + 200, lane);
    duel.PlayTo(6000);
    EXPECT_EQ(duel.judged, "MMMMPPPP");
}

TEST(Duel, NeedsAFreshPressForEveryArrow) {
    Duel duel({Yours(3000), Yours(3060), Yours(4000), Yours(4060), Yours(5000)});
    duel.Press(3000);
    // The finger stays down past 3060, so the second arrow finds the lane held but gets no press
    // of its own and is missed.
    duel.PlayTo(3500);
    duel.game.Lift();
    EXPECT_EQ(duel.judged, "PM");
    duel.Tap(4000);
    duel.Tap(4060);
    // This press comes 500 ms early and is still held when the arrow for 5000 arrives, which must
    // not count as a hit.
    duel.Press(4500);
    duel.PlayTo(5500);
    EXPECT_EQ(duel.judged, "PMPPM");
}

TEST(Duel, AHoldLastsWhileItsLaneIsHeldAndThenFreesTheLane) {
    Duel duel({Yours(3000, 2, 1000), Yours(5000, 2, 1000), Yours(7000, 2, 150), Yours(7500, 2)});
    duel.Press(3000, 2);
    duel.PlayTo(3500);
    const play::NoteObj2D& held = *Duel::Arrow(3000);
    const Object& body = *held.NoteBody;
    // While the hold is played, the lower end of its body, half its length below its centre, stays
    // at the receptors.
    EXPECT_NEAR(body.WorldPosition().y - body.scale.y * play::NoteObj2D::BodySize / 2,
                World::Find("Receptors")->WorldPosition().y, 0.1);
    EXPECT_EQ(PoseOf("bf"), "BF_NOTE_Up");
    duel.PlayTo(4000);
    EXPECT_TRUE(held.isDestorAll);
    duel.game.Lift();

    duel.Press(5000, 2);
    duel.PlayTo(5300);
    duel.game.Lift();
    duel.PlayTo(6000);
    // Let go at 5300, the hold has 700 of its 1000 ms left, and the body keeps the length for that
    // rest instead of shrinking on.
    EXPECT_NEAR(Duel::Arrow(5000)->NoteBody->scale.y, play::NoteEntrance2D::NoteBodyLenth(700), 0.5);
    EXPECT_EQ(PoseOf("bf"), "BF_NOTE_Idle");

    // A hold of 150 shows no body and is played as a plain tap.
    EXPECT_FALSE(Duel::Arrow(7000)->BodyImg->IsLive());
    duel.Tap(7000, 2);
    duel.Tap(7500, 2);
    duel.PlayTo(8500);
    // The hold that was let go early still has its P and adds no miss.
    EXPECT_EQ(duel.judged, "PPPP");
}

TEST(Duel, EachArrowWearsItsSideAndKindAndFadesWithTheStage) {
    NoteData gold = Yours(3010, 2, 1000), shadowGold = Shadow(Yours(3020, 1, 1000)), unseen = Theirs(3040, 2, 1000);
    gold.GoldNote = shadowGold.GoldNote = true;
    unseen.Note_Overlap = true;
    Duel duel({Yours(3000, 1, 1000), gold, shadowGold, Theirs(3030, 3, 1000), unseen});
    duel.PlayTo(1000);
    // By the numbers of their pictures: head, body, end cap.
    const auto looks = [](float ms) {
        const play::NoteObj2D& arrow = *Duel::Arrow(ms);
        return fmt::format("{} {} {}", arrow.HeadImg->sprite->name, arrow.BodyImg->sprite->name,
                           arrow.EndImg->sprite->name);
    };
    EXPECT_EQ(looks(3000), "1 2 3");
    EXPECT_EQ(looks(3010), "14 12 13");
    // A note that is both shadow and gold does not wear the gold pictures.
    EXPECT_EQ(looks(3020), "9 10 11");
    EXPECT_EQ(looks(3030), "7 8 9");

    const auto alphas = [](float ms) {
        const play::NoteObj2D& arrow = *Duel::Arrow(ms);
        return std::vector{arrow.HeadImg->color.a, arrow.BodyImg->color.a, arrow.EndImg->color.a};
    };
    SoundManager& sender = **SoundManager::instance;
    // HudFade reaches bodies and end caps but not heads, while HudFadeNote below reaches all three
    // parts.
    SceneFloatBus::PostNotification(GameSceneEvent::HudFade, &sender, 0.25f);
    duel.game.Wait(0.8);
    EXPECT_THAT(alphas(3000), ElementsAre(1, 0.25f, 0.25f)) << "the heads keep theirs";
    SceneFloatBus::PostNotification(GameSceneEvent::HudFadeNote, &sender, 0.5f);
    EXPECT_THAT(alphas(3030), ElementsAre(0.5f, 0.5f, 0.5f));
    EXPECT_THAT(alphas(3040), ElementsAre(0, 0, 0)) << "an overlapped note stays unseen";
}

TEST(Duel, AnArrowOfTheSectionsOwnerTurnsTheCamera) {
    // The player's in their own section and out of it, the opponent's out of and in the player's, a second singer's.
    NoteData second = Yours(5000);
    second.SceondBfNote = true;
    std::vector notes{Yours(3000), Yours(3500), Theirs(4000), Theirs(4500), second};
    // Puts the player's first note, the opponent's second and the second singer's note in the
    // player's section. An arrow turns the camera if its side owns the section, so those at 3500
    // and 4500 cause no turn. The second singer's arrow counts as the player's in 1002 but moves
    // the camera to 0 in 1126, and 1109 has no turns at all.
    for (NoteData* note : {&notes[0], &notes[3], &notes[4]}) note->mustHitSection = true;
    for (const auto& [song, expected] : {std::pair{"1002", "S O S "}, {"1126", "S O X0 "}, {"1109", ""}}) {
        Duel duel(notes, {.songId = song});
        std::string turns;
        const auto record = [&](GameSceneEvent event, const char* side) {
            SceneBus::AddListener(event, &**SoundManager::instance, [&turns, side] { turns += side; });
        };
        record(GameSceneEvent::Note_Belong_Self, "S ");
        record(GameSceneEvent::Note_Belong_Other, "O ");
        SceneFloatBus::AddListener(GameSceneEvent::Camera_MOVEX, &**SoundManager::instance,
                                   [&turns](float x) { turns += fmt::format("X{} ", x); });
        duel.PlayTo(5500);
        EXPECT_EQ(turns, expected) << song;
    }
}

TEST(Duel, AShadowNoteIsOneMissIfHitAndNothingIfLetThrough) {
    Duel duel({Shadow(Yours(3000)), Shadow(Yours(4000, 1, 1000))});
    // By 4000 the first shadow note has gone by without a letter, so the single M belongs to the
    // one that was hit.
    duel.Press(4000, 1);
    EXPECT_EQ(duel.judged, "M");
    duel.game.Step();
    EXPECT_EQ(PoseOf("bf"), "BF_NOTE_Down_Miss");
    duel.PlayTo(5500);
    // Holding on through the rest of the body must not add more misses.
    EXPECT_EQ(duel.judged, "M");
}

TEST(Duel, TheOpponentSingsItsNotesAndRestsAfterARun) {
    NoteData last = Theirs(3500, 3, 600);
    last.End_Note = true;
    Duel duel({Theirs(3000, 1), last});
    // The last note is held from 3500 to 4100, so 3800 falls inside it, and at 4100 its End_Note
    // flag sends the singer back to rest.
    for (const auto& [ms, pose] :
         {std::pair{2960, "Other_Idle"}, {3020, "Other_Down"}, {3800, "Other_Right"}, {4100, "Other_Idle"}}) {
        duel.PlayTo(ms);
        EXPECT_EQ(PoseOf("ot"), pose) << ms;
    }
    EXPECT_FLOAT_EQ(hud::GameDataUI2D::NowHp_Value, 9.6f);
    EXPECT_NEAR(World::Find("BGCamera")->WorldPosition().x, -1, 0.1);
}

TEST(Duel, SpawnsAheadOfTheMusicAndOverGapsInTheTable) {
    // The key step leaves holes in the note table, which the spawner must pass over to find the
    // second note.
    Duel duel({Yours(3000), Yours(4000, 1)}, {.keyStep = 3});
    duel.PlayTo(1685);
    // The arrow for 4000 appears between 1685 and 1701, about 2300 ms ahead of its time.
    EXPECT_TRUE(Duel::Arrow(3000));
    EXPECT_FALSE(Duel::Arrow(4000));
    duel.PlayTo(1701);
    EXPECT_TRUE(Duel::Arrow(4000));
}

TEST(Duel, ArrowsStayInStepAndInSightThroughPausesAndARevive) {
    NoteData unseen = Theirs(3100, 1);
    unseen.Note_Overlap = true;
    Duel duel({Yours(1800), Yours(3000), unseen}, {.difficulty = 2, .host = {.fps = 60, .jitter = true}});
    // With a lead of about 2300 ms, the arrow for 1800 has to start some 500 ms before the music
    // does.
    duel.PlayTo(900);
    EXPECT_NEAR(LagMs(1800), 0, 1) << "spawned before the music";
    duel.game.Run("tap PauseGameBtn \n wait 1 \n tap ContinueGame \n until panels lacks PAUSE");
    // Going to the background pauses the duel too, so it takes a second tap on ContinueGame to go
    // on.
    duel.game.Run("background \n wait 2 \n foreground \n tap ContinueGame \n until panels lacks PAUSE \n wait 0.1");
    EXPECT_NEAR(LagMs(3000), 0, 1) << "after the pauses";

    duel.DieAndRevive();
    duel.game.Wait(0.1);
    EXPECT_NEAR(LagMs(3000), 0, 1) << "after the revive";
    // The revive brings back the arrows still to come, but not the one already past, and the
    // overlapped one must not become visible.
    EXPECT_FALSE(Duel::Arrow(1800));
    EXPECT_EQ(Duel::Arrow(3000)->HeadImg->color.a, 1);
    EXPECT_EQ(Duel::Arrow(3100)->HeadImg->color.a, 0);
}

TEST(Duel, OnTheFirstPlayTheSongWaitsForEachHit) {
    Duel duel({Yours(3000, 3), Yours(4000)}, {.firstPlay = true});
    // Five seconds are more than enough to pass 3000, so the music still standing there shows that
    // it waits.
    duel.game.Wait(5);
    EXPECT_NEAR(SoundManager::MusicMs(), 3000, 20);
    EXPECT_TRUE(Duel::Arrow(3000)->NoteClickTap->IsActive());
    // Time 0 is long past, so this taps at once.
    duel.Tap(0, 3);
    duel.PlayTo(3500);
    EXPECT_EQ(duel.judged, "P");
    EXPECT_NEAR(LagMs(4000), 0, 1);
}

TEST(Duel, TheThirtiethHitIsTheFirstYellowOne) {
    Duel duel({Yours(3000), Yours(3200, 1)});
    // The first hit makes the combo 29 and the second 30, the count at which the picture changes.
    hud::GameDataUI2D::Combo_num = 28;
    duel.Tap(3000, 0);
    duel.Tap(3200, 1);
    std::vector<std::string> shown;
    for (const Image* text : World::Find("Ratings")->AllInChildren<Image>())
        if (text->IsLive()) shown.push_back(text->sprite->name);
    EXPECT_THAT(shown, ElementsAre("perfect", "perfect_hot"));
}

TEST(Duel, ADodgePromptKillsUnlessItIsTappedInTime) {
    for (const char* song : {"1002", "1193"}) {
        Duel duel({Yours(60000)}, {.songId = song});
        Object& prompt = Instantiate("Prefab/Duel/Dodge", &Duel::Stage());
        prompt.SetActive(true);
        // The three seconds in the pause must not use up the time to dodge, which is about 1.5 s:
        // 1.4 s is survived below and 1.6 s is not.
        duel.game.Run("wait 0.5 \n tap PauseGameBtn \n wait 3 \n tap ContinueGame \n tap OnClickBtn");
        EXPECT_EQ(PoseOf("bf"), "dodge");
        duel.game.Run("wait 0.5");
        EXPECT_FALSE(prompt.IsActive());

        prompt.SetActive(true);
        // The bot answers the prompt by itself, so three seconds pass without a death.
        duel.game.Run("bot perfect \n wait 3 \n expect panels lacks REVIVE \n bot idle");
        prompt.SetActive(true);
        duel.game.Run("wait 1.4 \n expect panels lacks REVIVE \n wait 0.2 \n expect panels has REVIVE");
        EXPECT_FALSE(SoundManager::instance->BgmAudio->IsPlaying());
    }
}

TEST(Duel, ADeathTakesTheDodgePromptWithIt) {
    Duel duel({Yours(60000)});
    Instantiate("Prefab/Duel/Dodge", &Duel::Stage()).SetActive(true);
    int deaths = 0;
    SceneBus::AddListener(GameSceneEvent::Revive, &**SoundManager::instance, [&] { ++deaths; });
    duel.DieAndRevive();
    // Outlasts the prompt's time limit. A prompt left over from before the death would bring a
    // second one.
    duel.game.Wait(2);
    EXPECT_EQ(deaths, 1);
}

TEST(Duel, EveryFourthBarTurnsTheCameraIfItIsEmptyAndNotTheLast) {
    Duel duel({Yours(60000)});
    // At this tempo a bar lasts 2.4 s. Bar 8 has notes, and bar 16 is the last.
    auto& sections = play::JsonSong::instance->bPMDatas;
    // Seventeen entries give bars 0 to 16, and they replace the chart's own before the music
    // reaches them.
    sections.assign(17, {.isBpmNull = true});
    sections[8].isBpmNull = false;
    std::string turns;
    const auto record = [&](GameSceneEvent event, char side) {
        SceneBus::AddListener(event, &**SoundManager::instance, [&turns, side] {
            turns += fmt::format("{}{} ", side, std::lround(SoundManager::MusicMs() / 2400));
        });
    };
    record(GameSceneEvent::Note_Belong_Other, 'O');
    record(GameSceneEvent::Note_Belong_Self, 'S');
    duel.PlayTo(16.5 * 2400);
    // The side changes with each turn made, not with each fourth bar: bar 8 makes none, so S at 4
    // is followed by O at 12.
    EXPECT_EQ(turns, "O0 S4 O12 ");
}

TEST(Duel, ALanesPoolGrowsOnlyWhenItIsEmpty) {
    std::vector<NoteData> notes;
    for (int i = 0; i < 45; ++i) notes.push_back(Theirs(3000 + 10 * i));
    Duel duel(notes);
    // Counts waiting arrows and arrows in play together, so moving one between the two parents
    // leaves the sum alone.
    const auto arrows = [] { return World::Find("NotePool")->ChildCount() + World::Find("BigBox")->ChildCount(); };
    EXPECT_EQ(arrows(), 160);
    duel.PlayTo(2000);
    EXPECT_EQ(play::NoteEntrance2D::NoteList->size(), 45u);
    // All 45 notes are for one lane and on their way at once, which is more than its pool holds.
    // The total grows by 40.
    EXPECT_EQ(arrows(), 200);
}

TEST(Duel, ReceptorsShareTheScreensWidthEvenly) {
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {1080, 2400}}) {
        Duel duel({Yours(3000)}, {.host = {.size = size}});
        // Half the width in world units: 6.4 * 720 / 1280 = 3.6. The gap from the screen's edge to
        // the first receptor must equal the gap between the first two.
        const float half = 6.4f * static_cast<float>(size.x) / static_cast<float>(size.y), receptor = 1.36f;
        const float left = World::Find("Receptors/Note_Left")->WorldPosition().x;
        const float down = World::Find("Receptors/Note_Down")->WorldPosition().x;
        EXPECT_NEAR(left - receptor / 2 + half, down - left - receptor, 0.001);
    }
}

TEST(Duel, EachLanesButtonLiesUnderItsReceptorAndTheStageKeepsItsWidth) {
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {1080, 2400}, {1200, 1600}}) {
        Duel duel({Yours(3000)}, {.host = {.size = size}});
        const Vec2 screen = size;
        for (const std::string lane : {"Left", "Down", "Up", "Right"}) {
            // The view is 12.8 units high, so this is the distance from the centre as a part of
            // the screen's height, and times screen.y it is in pixels.
            const float share = World::Find("Receptors/Note_" + lane)->WorldPosition().x / 12.8f;
            const float button = Input::ScreenPoint(*World::Find("Canvas/GameDataUI/Note_Btn/" + lane)).x;
            EXPECT_NEAR(button, screen.x / 2 + share * screen.y, screen.x * 0.04f) << lane << " at " << size.x;
        }
        // At distance 10 the stage shows 3.6 units to each side on every screen shape, so the
        // height has to vary instead.
        EXPECT_NEAR(World::Find("BGCamera")->Need<Camera>().HalfHeightAt(10) * screen.x / screen.y, 3.6f, 0.01f);
    }
}

}  // namespace
