/*
 * Checks tweens, sequences and layered animation by moving one object through simulated time and
 * reading back its position and scale. The fixture supplies a headless host at 100 frames per
 * second. A test starts a motion, lets the host run the frames, then compares with values worked
 * out by hand. Slides are linear, so a position follows directly from the time that has passed.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "host/headless/Headless.h"

using namespace engine;

namespace {

class Motion : public testing::Test {
protected:
    float X() const { return object.LocalPosition().x; }
    Tween Slide(float to, float seconds) {
        return tween::LocalMove(object, tween::X, to, seconds).SetEase(Ease::Linear);
    }

    host::Headless host{{.fps = 100}};
    Object& object = Object::Create("it");
};

TEST_F(Motion, LoopsRepeatReturnOrAddUp) {
    for (const auto& [kind, expected] :
         {std::pair{Loop::Restart, 2.5f}, {Loop::Yoyo, 7.5f}, {Loop::Incremental, 12.5f}}) {
        object.SetLocalPosition(Vec3(0));
        const Tween tween = Slide(10, 1).Loops(kForever, kind).Delay(0.5f);
        // The delay takes 0.5 s, which leaves 1.25 s of motion: one whole loop and a quarter.
        // Restart stands at 2.5, Yoyo is on its way back at 7.5, and Incremental has added 2.5 to
        // 10.
        host.Wait(1.75);
        EXPECT_NEAR(X(), expected, 1e-3);
        tween.Kill();
    }
}

TEST_F(Motion, ASequenceRunsItsStepsFromWhereTheLastEndedAndLoops) {
    int calls = 0, completions = 0;
    tween::Sequence(object)
        .Append(Slide(10, 1))
        .AppendCall([&] { ++calls; })
        .AppendWait(1)
        .Append(Slide(30, 1))
        .Join(tween::Scale(object, 2, 0.5f))
        .Loops(2)
        .OnComplete([&] { ++completions; });
    // One pass lasts 3 s. At 2.5 s the second slide is halfway from 10 to 30, and the joined scale
    // has just finished.
    host.Wait(2.5);
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_NEAR(object.scale.x, 2, 1e-3);
    // At 3.5 s the second pass is 0.5 s old, so position and scale must have gone back to 0 and 1
    // first.
    host.Wait(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(object.scale.x, 1);
    host.Wait(5);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, TweensArePausedCompletedAndEndedByTarget) {
    int completions = 0;
    // Speed based, the second 10 means units per second, so 0.5 s gives 5; as a duration it would
    // give 0.5.
    Slide(10, 10).SpeedBased().OnComplete([&] { ++completions; });
    host.Wait(0.5);
    PauseTweens(object);
    host.Wait(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    KillTweens(object, true);
    EXPECT_EQ(X(), 10);

    const Tween orphan = Slide(0, 1).OnComplete([&] { ++completions; });
    object.Destroy();
    host.Wait(2);
    // Even when asked to complete, a tween whose target is gone must not call back, so the count
    // stays at 1.
    orphan.Kill(true);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, OnlyRealTimeTweensMoveWhileTimeIsFrozen) {
    Time::SetScale(0);
    Slide(10, 1);
    tween::Scale(object, 2, 1).RealTime();
    host.Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.scale.x, 2);
}

TEST_F(Motion, AShakeAndAClosedPathComeHome) {
    const Vec3 home{1, 2, 3};
    for (const bool shake : {true, false}) {
        object.SetLocalPosition(home);
        shake ? tween::Shake(object, 1, 5, 10, 10)
              : tween::Path(object, {{5, 2, 3}, {5, 6, 3}}, 1, tween::Space::World, true);
        host.Wait(0.3);
        EXPECT_GT(glm::distance(object.LocalPosition(), home), 1);
        host.Wait(1);
        EXPECT_LT(glm::distance(object.LocalPosition(), home), 1e-4);
    }
}

TEST_F(Motion, AnUpperLayerOverridesUntilItsStateIsLeft) {
    auto& animator = object.Add<Animator>();
    animator.SetController(AnimatorController::Parse(Resources(), "test", R"({"layers": [
        {"default": "run", "states": {"run": {"length": 1, "loop": true, "tracks": {":position.x": [[0, 0], [1, 10]]}}}},
        {"default": "empty", "states": {"empty": {}, "hit": {"length": 0.5, "next": "empty",
            "tracks": {":position.x": [[0, -1]], ":scale": [[0, 3]]}}}}]})"));
    host.Wait(1.25);
    EXPECT_NEAR(X(), 2.5f, 1e-3);

    int completions = 0;
    animator.Restart("hit", Animator::kAnyLayer, [&] { ++completions; });
    host.Wait(0.25);
    // Playing the state that is already running must not restart it: 0.25 s of 0.5 s still reads
    // as 0.5.
    animator.Play("hit");
    EXPECT_NEAR(animator.NormalizedTime(1), 0.5f, 1e-3);
    EXPECT_EQ(X(), -1);

    // The hit ends after 0.5 s, while the lower layer has kept running underneath: 1.9 s in total
    // puts it at 9.
    host.Wait(0.4);
    EXPECT_EQ(animator.StateName(1), "empty");
    EXPECT_NEAR(X(), 9, 1e-3);
    EXPECT_EQ(object.scale, Vec3(1));
    EXPECT_EQ(completions, 1);
}

}  // namespace
