/*
 * Brings each component's hooks into step with its object's activity and its own `enabled` flag,
 * and passes its routines to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Action.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool on) {
    enabled = on;
    // Before creation only the flag changes; the first activation reads it.
    if (created) Sync();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInTree()) return 0;
    hasRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // `StartRoutine` gives 0 when nothing started, but to the scheduler 0 means all routines, so
    // it must not get through.
    if (id != 0) Scheduler::Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Scheduler::Stop(*this, 0);
}

void Component::Sync() {
    if (!object->IsActiveInTree())
        StopAllRoutines();
    else if (!std::exchange(created, true))
        Guarded([this] { OnCreate(); });

    // Compared after `OnCreate`, which may have changed `enabled`. `live` flips before its hook,
    // so a nested call sees the new state.
    if (live == (enabled && object->IsActiveInTree())) return;
    live = !live;
    if (live) {
        World::List(*this);
        Guarded([this] { OnEnable(); });
    } else {
        World::Unlist(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Action::operator()(double value, const PointerEvent& pointer) const {
    if (handler) Guarded([&] { handler(arg.value_or(value), pointer); });
}

}  // namespace engine
