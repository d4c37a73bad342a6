#pragma once

#include "engine/PerRun.h"
#include "engine/anim/Animator.h"

namespace play {
class NoteObj;
}

namespace stage {

/// The runner. Its touches are the 3D judgement: the player's block is a hit, a grey one a bomb. It must be created
/// before the `BGManager`, which looks at the health that a bomb has left.
class PlayerController : public engine::Component {
public:
    /// The skin model's animator.
    static inline engine::PerRun<engine::Ref<engine::Animator>> playerAC;
    /// Bombs do no harm: for a moment after one, and from a death until a second after the revive.
    static inline engine::PerRun<bool> IsShield, IsReviveShield;

    /// Switches the effect of a hold on or off.
    static void Clickloop(bool isopen);
    /// Plays the sound of a hit.
    static void AnimatorHit();
    /// Drops the pose and the effect of a hold.
    static void EndHold();

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::BoxCollider& other) override;
    void OnTriggerExit(engine::BoxCollider& other) override;

private:
    void initGame();
    void Hit(play::NoteObj& note);
    void Crash(play::NoteObj& note);
    /// The burst of a hit.
    void Clicksingle();
    /// Attacks by turns for a tap (`loop`), parries for a hold.
    void atkAnim(bool loop);
    /// Hides a touched block's hint mark.
    static void initplayergame(play::NoteObj& note);
    void TakeBomb();
    void PlayerDie();
    void PlayerRevive();

    static inline engine::PerRun<engine::Ref<engine::Object>> clickloop;
    /// Which attack is next.
    int atkState = 0;
};

/// Health is gone, and it matters: the first song cannot be lost.
bool IsRunnerBeaten();

}  // namespace stage
