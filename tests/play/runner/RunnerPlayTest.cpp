/*
 * Plays the runner mode on a headless host and checks when its blocks are judged and what the
 * figures on the stage do. Each test builds a Runner from a list of notes, picks a lane with Steer
 * and moves the music on with PlayTo. The verdicts collect in `judged` as H, M or B, with their
 * music times at the same index in `judgedAt`.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "play/GamePlayController.h"
#include "play/runner/NoteEntrance.h"
#include "stage/runner/PlayerController.h"
#include "stage/singers/DadFSM.h"
#include "support/Runner.h"

namespace {

using namespace core;
using namespace engine;
using stage::PlayerController;

TEST(RunnerPlay, EveryBlockArrivesWithTheMusicPlusTheCalibration) {
    // More than twelve, so that some are spawned before the countdown, one as it begins, and the rest on the way.
    std::vector<play::NoteData> notes;
    for (int i = 1; i <= 15; ++i) notes.push_back(Yours(i * 200));
    for (const int calibration : {-200, 0, 200}) {
        Runner run(notes, {.calibrationMs = calibration});
        run.Steer(0);
        run.PlayTo(3500);
        ASSERT_EQ(run.judged, std::string(15, 'H')) << calibration;
        // Hits land about 15 ms before the calibrated time: the note at 400 with a calibration of
        // 200 is expected at 585, give or take 12. The first hit is not timed.
        for (int i = 1; i < 15; ++i) EXPECT_NEAR(run.judgedAt[i], notes[i].Note_Reach + calibration - 15, 12) << i;
    }
}

TEST(RunnerPlay, ABlockIsSpawnedASecondAndAHalfAheadAndMissedOnceItHasPassed) {
    // Twelve blocks fill the batch that is spawned in advance, so the thirteenth has to wait for
    // its own time.
    std::vector<play::NoteData> notes(12, Theirs(100, 3));
    notes.push_back(Yours(3000));
    Runner run(notes);
    // The song clock runs 100 ms behind the music.
    run.PlayTo(1580);
    EXPECT_EQ(play::NoteEntrance::NoteList->size(), 12u);
    // The block for 3000 is due at 1500 on the song clock, which is 1600 in the music.
    run.PlayTo(1620);
    EXPECT_EQ(play::NoteEntrance::NoteList->size(), 13u);
    run.PlayTo(4000);
    ASSERT_EQ(run.judged, "M");
    EXPECT_NEAR(run.judgedAt[0], 3048, 12);
    EXPECT_EQ(Runner::Find("BigBox").ChildCount(), 12) << "blocks are reused";
}

TEST(RunnerPlay, AHoldTicksWhileItIsHeldEvenAtThirtyUnevenFrames) {
    Runner run({Yours(500, 1, 1000), Yours(2000, 1, 1000)}, {.difficulty = 2, .host = {.fps = 30, .jitter = true}});
    int ticks = 0;
    NoteBus::AddListener(GameSceneEvent::Atk_Boss, &**SoundManager::instance, [&] { ++ticks; });
    const Object& sparks = Runner::Find("Player/ef_hit2_loop");
    run.Steer(1);
    run.PlayTo(1300);
    EXPECT_TRUE(sparks.IsActive());
    EXPECT_EQ(PlayerController::playerAC->StateName(1), "parry");
    run.PlayTo(1700);
    EXPECT_FALSE(sparks.IsActive());
    // Resets the count while reading it, so that the second hold is counted from zero.
    EXPECT_NEAR(std::exchange(ticks, 0), 8, 1);

    // Letting go ends it, and is no miss.
    run.PlayTo(2200);
    // Leaves the lane 200 ms into the second hold, which leaves time for a few ticks at most.
    run.Steer(3);
    run.PlayTo(3600);
    EXPECT_LE(ticks, 3);
    EXPECT_EQ(run.judged, "HH");
}

TEST(RunnerPlay, TapsAttackByTurnsAndAHoldParriesWithoutTakingATurn) {
    Runner run({Yours(500), Yours(900), Yours(1300, 0, 500), Yours(2200)}, {.difficulty = 2});
    std::vector<std::string> poses;
    NoteBus::AddListener(GameSceneEvent::NoteTrigger, &**SoundManager::instance,
                         [&] { poses.emplace_back(PlayerController::playerAC->StateName(1)); });
    run.Steer(0);
    run.PlayTo(2700);
    // The last tap shows the rule: had the parry taken a turn, atk2 would come here.
    EXPECT_EQ(poses, (std::vector<std::string>{"atk1", "atk2", "parry", "atk1"}));
}

TEST(RunnerPlay, ASlowFrameCostsNoNoteAndNoNoteCountsTwice) {
    Runner run({Yours(500), Yours(1000, 0, 600)});
    run.Steer(0);
    run.PlayTo(400);
    // One frame of 300 ms carries the runner from 400 past the note at 500, which must still be
    // hit.
    App().Frame(0.3);
    run.game.WaitUntil([&] { return run.judged.size() == 2; }, 1);
    // Leaving the lane and coming back within the hold must neither end it nor judge it again.
    run.Steer(1);
    run.Steer(0);
    EXPECT_TRUE(Runner::Find("Player/ef_hit2_loop").IsActive());
    run.PlayTo(2500);
    EXPECT_EQ(run.judged, "HH");
}

TEST(RunnerPlay, TheOpponentSingsItsOwnBlocks) {
    play::NoteData last = Theirs(1000, 3);
    last.End_Note = true;
    Runner run({last});
    const Object& spotlight = Runner::Find("Stage/Lights/OpponentGlow");
    run.PlayTo(1150);
    EXPECT_EQ(Runner::Find("Stage").GetInChildren<stage::DadFSM>()->Self().Need<Animator>().StateName(), "Other_Right");
    EXPECT_TRUE(spotlight.IsActive());
    run.PlayTo(1900);
    EXPECT_FALSE(spotlight.IsActive());
    EXPECT_EQ(run.judged, "");
}

TEST(RunnerPlay, TheSecondUnshieldedBombKillsAndARevivePicksUpInStep) {
    Runner run({Theirs(500), Theirs(800), Theirs(1500), Yours(2000, 2)}, {.host = {.fps = 30}});
    run.Steer(0);
    run.PlayTo(1200);
    // Two bombs have gone off by now, and the first did not cost health. The third, at 1500, takes
    // the other half.
    EXPECT_EQ(run.game.Read("health"), 0.5);
    run.game.Run("until health = 0 \n wait 0.9 \n expect playing = false \n expect panels lacks REVIVE");
    // A dead runner must not change lanes, so it stays at -12, the place of lane 0.
    run.Steer(3);
    EXPECT_EQ(GameManager::Instance().playerObj->WorldPosition().x, -12);

    run.Revive();
    run.Steer(2);
    run.PlayTo(2500);
    EXPECT_EQ(run.judged, "BBBH");
    run.game.Run("expect driftMs < 1");
}

TEST(RunnerPlay, ADragStopsAtTheRoadsEdge) {
    Runner run({Yours(5000)});
    const Object& runner = *GameManager::Instance().playerObj;
    run.game.Drag({300, 400}, {360, 600}, 0.1);
    EXPECT_EQ(runner.WorldPosition(), Vec3(5, 0, 22));
    // The drag is far longer than the road is wide, so the runner ends at the limit of -13.
    run.game.Drag({700, 400}, {20, 400}, 0.1);
    EXPECT_EQ(runner.WorldPosition().x, -13);
}

TEST(RunnerPlay, APauseInTheCountdownsLastFrameHoldsTheTracksBack) {
    Runner run({Yours(500)});
    const auto& countdown = Runner::Find("GameCanvas/Countdown").Need<Image>();
    // Stops on the very frame in which the countdown goes out, so the pause below falls just
    // before the tracks would begin.
    ASSERT_TRUE(run.game.WaitUntil([&] { return !countdown.IsEnabled(); }, 5));
    run.game.Run(R"(background
                    foreground
                    wait 2
                    expect musicMs = 0
                    bot perfect
                    tap ContinueGame
                    until perfect = 1 within 2)");
    // The two seconds of pause must not shift the music against the blocks: the hit still comes 15
    // ms before 500.
    EXPECT_NEAR(run.judgedAt[0], 485, 20);
}

TEST(RunnerPlay, ASecondStartWhileOneIsLoadingIsIgnored) {
    Runner run({Yours(500)});
    const size_t events = run.game.Read("analytics").size();
    // The first call is still loading when the second arrives, so a single new analytics event is
    // expected for the two.
    play::GamePlayController::OnPlay(CurSong());
    play::GamePlayController::OnPlay(CurSong());
    EXPECT_EQ(run.game.Read("analytics").size(), events + 1);
}

}  // namespace
