/*
 * Builds each kind of delayed action from its own Wait and one shared coroutine, RunAfter, which
 * waits once and then calls the action.
 */
#include "core/DelayToInvoke.h"

namespace core {

using namespace engine;

namespace {

// Both parameters are taken by value so that the coroutine owns them: the caller's arguments may
// be gone when it resumes.
Routine RunAfter(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
}

}  // namespace

Routine DelayToInvoke::DelayToInvokeDo(std::function<void()> action, double delaySeconds) {
    return RunAfter(Seconds(delaySeconds), std::move(action));
}

Routine DelayToInvoke::DelayToInvokeDo(std::function<void()> action, std::function<bool()> predicate) {
    return RunAfter(Until(std::move(predicate)), std::move(action));
}

Routine DelayToInvoke::DelayToInvokeDo_EndOfFrame(std::function<void()> action) {
    return RunAfter(EndOfFrame(), std::move(action));
}

}  // namespace core
