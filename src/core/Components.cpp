/*
 * Ties the component types of core to the names they are registered under; app::RegisterComponents
 * calls it once at start-up.
 */
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/ShowFPS.h"
#include "core/SoundManager.h"
#include "core/TimeReady.h"
#include "engine/scene/Registry.h"

namespace core {

using engine::Register;

void RegisterComponents() {
    Register<AudioManager>("AudioManager");
    Register<SoundManager>("SoundManager");
    Register<TimeReady>("TimeReady");
    Register<EffectManager>("EffectManager");
    Register<ShowFPS>("ShowFPS");
}

}  // namespace core
