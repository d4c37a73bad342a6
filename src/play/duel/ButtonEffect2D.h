#pragma once

#include <array>

#include "engine/PerRun.h"
#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "play/chart/NoteData.h"

namespace play {

/// The lights of the player's hits and holds. Fields: Light and Effect.
class ButtonEffect2D : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<ButtonEffect2D>> instance;

    void Bind(engine::Binder& bind) override;

    void ShortLight(bool open, int lane);
    void LongLight(bool open, int lane);
    static void StopLight(engine::ParticleSystem& light) { light.Stop(); }

    /// Shows the lane's effect, frozen at its start for as long as the note lasts.
    void Btn_Long(int lane);
    /// Lets it play out.
    void EndEffect(int lane);
    /// Both at once.
    void TurnEffect(int lane);

protected:
    void OnCreate() override;

private:
    engine::Animator& EffectOf(int lane) const;

    /// 0-3 a tap's light by lane, 4-7 a hold's.
    std::array<engine::Ref<engine::ParticleSystem>, 2 * kLaneCount> Light;
    /// 0-3 by lane, 4-7 their stand-ins on "scene8". Each hides itself when it has played.
    std::array<engine::Ref<engine::Animator>, 2 * kLaneCount> Effect;
};

}  // namespace play
