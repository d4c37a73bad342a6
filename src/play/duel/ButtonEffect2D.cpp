/*
 * Plays the lights and effects of the player's hits, choosing them by lane from arrays whose
 * second half holds the variants.
 */
#include "play/duel/ButtonEffect2D.h"

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "engine/scene/Binder.h"

namespace play {

using namespace engine;

void ButtonEffect2D::Bind(Binder& bind) {
    bind.Field("Light", Light);
    bind.Field("Effect", Effect);
}

void ButtonEffect2D::OnCreate() { core::ClaimInstance(instance, this); }

void ButtonEffect2D::ShortLight(bool /*open*/, int lane) { Light[lane]->Play(); }

void ButtonEffect2D::LongLight(bool open, int lane) {
    ParticleSystem& light = *Light[kLaneCount + lane];
    light.Self().Need<Animator>().Play(open ? "loop_Clicks3" : "loop_Clicks2");
    if (open)
        light.Play();
    else
        StopLight(light);
}

// The effect hides itself after playing, so it must be activated before it is rewound. Speed 0
// then holds it at the start until EndEffect sets a speed.
void ButtonEffect2D::Btn_Long(int lane) {
    Animator& effect = EffectOf(lane);
    effect.Self().SetActive(true);
    effect.Reset();
    effect.speed = 0;
}

void ButtonEffect2D::EndEffect(int lane) { EffectOf(lane).speed = 3; }

void ButtonEffect2D::TurnEffect(int lane) {
    Btn_Long(lane);
    EndEffect(lane);
}

// On "scene8", lane 2 uses entry 6 instead of 2.
Animator& ButtonEffect2D::EffectOf(int lane) const {
    return *Effect[core::CurSong().SongScene == "scene8" ? kLaneCount + lane : lane];
}

}  // namespace play
