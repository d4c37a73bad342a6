/*
 * Runs songs on the runner's stage and checks its events, its warning light, its opponent and its
 * camera. Most tests build a Runner with a few notes and records, let a script make the runner
 * crash or wait, and then look at objects in the scene or at the notices heard. Two clocks matter:
 * numbered records count from the start of the countdown, four seconds ahead of the music, while
 * named events go by the music itself.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Prefab.h"
#include "hud/GameDataUI.h"
#include "stage/CameraSetting.h"
#include "stage/runner/BlackMask.h"
#include "stage/runner/BossChange.h"
#include "stage/singers/DadFSM.h"
#include "support/Runner.h"

namespace {

using namespace core;
using namespace engine;
using namespace stage;

// An end of 0 is used for records that happen at one moment, such as the shakes; the dark one
// lasts from its start to its end.
SongData Record(float start, float end, int type, const char* asset = "") {
    return {.startTime = start, .endTime = end, .eventtype = type, .assetsName = asset};
}

// Darkness is read from the skyline being switched off, not from a colour.
bool IsDark() { return !Runner::Find("Street/Skyline").IsActive(); }

TEST(RunnerStage, RecordsCountFromTheCountdownAndNeverFireTwice) {
    // The runner dies at 2 s of music, which is 6 s on the records' clock.
    Runner run({Theirs(1000), Theirs(2000)},
               {.songId = "1033", .events = {Record(1000, 2000, 2, "dark"), Record(5000, 0, 4), Record(8000, 0, 4)}});
    std::vector<double> shakes;
    SceneBus::AddListener(GameSceneEvent::SceneShake, &**SoundManager::instance,
                          [&] { shakes.push_back(SoundManager::MusicMs()); });
    // The dark record runs from 1000 to 2000 on the countdown's clock, so it is on at 1.1 s and
    // off again at 2.1 s, both before the music starts.
    run.game.Run("bot crash \n wait 1.1");
    EXPECT_TRUE(IsDark());
    run.game.Run("wait 1");
    EXPECT_FALSE(IsDark());
    EXPECT_FALSE(Runner::Find("Stage/Crowd").IsActive());

    run.game.Run("until panels has REVIVE");
    // The record at 5000 has fired before the death at 6000, and the one at 8000 is still to come.
    EXPECT_EQ(shakes.size(), 1u);
    run.Revive();
    run.PlayTo(10'000);
    // Two in all means that the revive brought the later record and did not repeat the first.
    ASSERT_EQ(shakes.size(), 2u);
    // 5000 on the records' clock less the 4000 of the countdown.
    EXPECT_NEAR(shakes[0], 1000, 30);
}

TEST(RunnerStage, NamedEventsFollowTheMusicAndWaitForARevive) {
    // The unknown name stands between two good events, to show that it does not hold up the one
    // after it.
    Runner run({Theirs(1000), Theirs(2000)}, {.songId = "1192",
                                              .events = {{.startTime = 500, .assetsName = "Lights out"},
                                                         {.startTime = 700, .assetsName = "No such event"},
                                                         {.startTime = 5000, .assetsName = "Lights on"}}});
    run.game.Run("bot crash");
    // The positions 480 and 520 lie on either side of the event at 500.
    run.PlayTo(480);
    EXPECT_FALSE(IsDark());
    run.PlayTo(520);
    EXPECT_TRUE(IsDark());

    // Waits longer than the time left until "Lights on" at 5000, so an event that ran on during
    // the offer would already have lifted the dark.
    run.game.Run("until panels has REVIVE \n wait 6");
    run.Revive();
    EXPECT_TRUE(IsDark());
    run.PlayTo(5600);
    EXPECT_FALSE(IsDark());
}

TEST(RunnerStage, EachNamedEventHasItsEffectAndNoneNeedsAnOpponent) {
    Runner run({Yours(50'000)});
    // The stage is given two opponents of its own, because the events look for "ot" and "ot1"
    // under the root that they are handed.
    Object& model = Prefab::Parse(Resources(), "model", R"({"children": [
        {"name": "ot", "SpriteRenderer": {}, "Animator": {"controller": "Singers/dad"}, "DadFSM": {}},
        {"name": "ot1", "SpriteRenderer": {}, "Animator": {"controller": "Singers/dad"}, "DadFSM1": {}}]})")
                        ->Instantiate();
    auto &first = model.Need<Animator>("ot"), &second = model.Need<Animator>("ot1");
    auto& machine = model.Need<DadFSM>("ot");
    for (const char* look : {"whitegreen", "impostor3", "black", "meangus", "other"})
        machine.OtherEnemysController[look] = AnimatorController::Parse(
            Resources(), look, R"({"layers": [{"default": "idle", "states": {"idle": {"length": 1},
                                   "bwomp": {"length": 1}, "hey": {"length": 1}}}]})");
    // The look is copied into the check, because the check runs long after this call has returned;
    // the animator is referred to, so its current look is read.
    const auto looks = [&](const char* look) { return [&first, look] { return first.Controller()->name == look; }; };
    const auto sing = [&](bool one, bool other) {
        return [=, &model, &machine] {
            return machine.IsEnabled() == one && model.Need<DadFSM1>("ot1").IsEnabled() == other;
        };
    };
    // The rows run in order on one model and build on each other. The first two expect "dad"
    // because neither may change the opponent, and the third is the first that does.
    const struct {
        const char *name, *value1, *value2;
        std::function<bool()> holds;
    } cases[] = {
        {"Change Character", "0", "other", looks("dad")},
        {"Change Character", "dad", "unknown", looks("dad")},
        {"Change Character", "1", "other", looks("other")},
        {"Play Animation", "hey", "Both", [&] { return first.StateName() == "hey" && second.StateName() == "hey"; }},
        {"Lights out", "", "", looks("whitegreen")},
        {"Lights on", "", "", looks("impostor3")},
        {"Defeat Retro", "1", "", looks("black")},
        {"Lights on Ending", "", "", [&] { return first.StateName() == "bwomp"; }},
        {"Lights Down O2", "", "", looks("meangus")},
        {"Opponent Two", "1", "", sing(false, true)},
        {"Opponent Two", "0", "", sing(true, false)},
        {"Both Opponents", "0", "", sing(false, false)},
        {"Both Opponents", "2", "", sing(true, true)},
        {"Finale Drop", "0", "", [&] { return first.Self().LocalPosition().x == -1.1f; }},
    };
    BlackMask& mask = *GameManager::Instance().BlackMask;
    // The second round uses an object without children. Its effects are not checked, since the
    // point is that the events get through without an opponent.
    for (Object* stage : {&model, &Object::Create("empty")}) {
        mask.StartEventInit(*stage);
        for (const auto& c : cases) {
            mask.StoryEvents(c.name, c.value1, c.value2);
            run.game.Wait(0.03);
            EXPECT_TRUE(stage != &model || c.holds()) << c.name << " " << c.value1 << " " << c.value2;
        }
    }
}

TEST(RunnerStage, TheRedWarningFlashesFromHalfTheSongOn) {
    Runner run({Yours(500)}, {.songId = "1029", .host = {.fps = 30}});
    // Length is in seconds, so times 500 gives half the song in milliseconds.
    const double half = SoundManager::instance->BgmAudio->Clip()->Length() * 500;
    const auto& warning = Runner::Find("GameCanvas/Warning").Need<Image>();
    for (const double due : {half + 2600, half + 5100}) {
        run.game.WaitUntil([&] { return warning.color.a > 0; }, 60);
        EXPECT_NEAR(SoundManager::MusicMs(), due, 120);
        // Lets the flash fade before the next wait, which would otherwise end at once on the same
        // flash. The next is due 2.5 s after this one, so none is missed.
        run.game.Wait(2);
    }
}

TEST(RunnerStage, TheRedWarningWaitsWhileTheRunnerIsDown) {
    Runner run({Yours(500)}, {.songId = "1029", .host = {.fps = 30}});
    const auto& warning = Runner::Find("GameCanvas/Warning").Need<Image>();
    const auto flashes = [&](double within) { return run.game.WaitUntil([&] { return warning.color.a > 0; }, within); };
    ASSERT_TRUE(flashes(60));
    run.game.Wait(0.5);
    // With one point left, the notice below brings the runner down, and the script can wait for
    // the offer to revive.
    hud::GameDataUI::NowHp_Value = 1;
    SceneBus::PostNotification(GameSceneEvent::DeadShake, &**SoundManager::instance);
    // The flash under way fades, and no other comes while the revive is offered.
    run.game.Run("until panels has REVIVE \n wait 2");
    // The flashes come 2.5 s apart, so 3 s without one shows that they are held back and not
    // merely between two.
    EXPECT_FALSE(flashes(3));
    run.Revive();
    EXPECT_TRUE(flashes(3));
}

TEST(RunnerStage, FromSong1086OnTheOpponentStandsAtItsAnchor) {
    for (const auto& [id, z] : {std::pair("1085", -6.0f), {"1086", 0.0f}}) {
        Runner run({Yours(500)}, {.songId = id});
        const Object& anchor = GameManager::Instance().BossChange->Self();
        // Stops here if the opponent is missing, because the next line reads the first child.
        ASSERT_EQ(anchor.ChildCount(), 1) << id;
        EXPECT_EQ(anchor.Child(0).LocalPosition(), Vec3(0, 0, z)) << id;
        EXPECT_FALSE(GameManager::Instance().BossChange->bosssprite.empty()) << id;
    }
}

TEST(RunnerStage, TheCameraWidensOnATallScreen) {
    Runner run({Yours(500)}, {.host = {.size = {1080, 2400}}});
    EXPECT_NEAR(CameraSetting::camera->fieldOfView, 85, 0.01);
    EXPECT_NEAR(CameraSetting::CameraMult, 0.8, 0.001);
}

}  // namespace
