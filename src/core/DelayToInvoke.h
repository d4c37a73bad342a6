#pragma once

#include "engine/scene/Component.h"

namespace core {

/// Routines that run an action once, later. They end unrun when their component's object is deactivated or destroyed.
struct DelayToInvoke {
    /// After this much game time; 0 is the next frame.
    static engine::Routine DelayToInvokeDo(std::function<void()> action, double delaySeconds);
    /// In the first later frame in which the predicate holds.
    static engine::Routine DelayToInvokeDo(std::function<void()> action, std::function<bool()> predicate);
    /// After this frame is drawn.
    static engine::Routine DelayToInvokeDo_EndOfFrame(std::function<void()> action);
};

// The same, started on their owner: `After(this, 0.5, [this] { ... });`

inline engine::RoutineId After(engine::Component* owner, double seconds, std::function<void()> action) {
    return owner->StartRoutine(DelayToInvoke::DelayToInvokeDo(std::move(action), seconds));
}
inline engine::RoutineId When(engine::Component* owner, std::function<bool()> predicate, std::function<void()> action) {
    return owner->StartRoutine(DelayToInvoke::DelayToInvokeDo(std::move(action), std::move(predicate)));
}
inline engine::RoutineId AtEndOfFrame(engine::Component* owner, std::function<void()> action) {
    return owner->StartRoutine(DelayToInvoke::DelayToInvokeDo_EndOfFrame(std::move(action)));
}

}  // namespace core
