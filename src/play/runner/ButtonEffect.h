#pragma once

#include "core/Singleton.h"
#include "engine/render/Particles.h"
#include "engine/scene/Binder.h"
#include "play/chart/NoteData.h"

namespace play {

/// Lights on the lane buttons. Field: Light, the four lanes' short lights and then their long ones.
class ButtonEffect : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<ButtonEffect>> instance;

    void Bind(engine::Binder& bind) override { bind.Field("Light", Light); }

    void ShortLight(bool /*open*/, int lane) { Light.at(lane)->Play(); }
    void LongLight(bool open, int lane) {
        engine::ParticleSystem& light = *Light.at(kLaneCount + lane);
        if (open)
            light.Play();
        else
            StopLight(light);
    }
    static void StopLight(engine::ParticleSystem& effect) { effect.Stop(); }

protected:
    void OnCreate() override { core::ClaimInstance(instance, this); }

private:
    std::array<engine::Ref<engine::ParticleSystem>, 2 * kLaneCount> Light;
};

}  // namespace play
