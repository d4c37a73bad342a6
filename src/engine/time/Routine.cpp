/*
 * Continues a coroutine from one wait to the next, innermost routine first: while an awaited
 * routine goes on, the outer one stays suspended and Waiting reports the inner wait.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace engine {

Wait Seconds(double seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds}; }
Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds}; }
Wait NextFrame() { return RealSeconds(0); }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

bool Routine::Resume() {
    promise_type& promise = handle.promise();
    // Going round again runs a newly awaited routine up to its first wait at once. When an inner
    // routine ends, the outer one goes on in the same call.
    do {
        if (promise.inner.handle && promise.inner.Resume()) return true;
        promise.inner = {};
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } while (promise.inner.handle);
    return !handle.done();
}

const Wait& Routine::Waiting() const {
    const promise_type& promise = handle.promise();
    return promise.inner.handle ? promise.inner.Waiting() : promise.wait;
}

}  // namespace engine
