#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait lasts at least until the next frame, except `EndOfFrame`.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };
    Kind kind = Kind::GameTime;
    double due = 0;
    std::function<bool()> condition;
};

Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
/// Checked once a frame after the updates, from the next frame on.
Wait Until(std::function<bool()> condition);
/// After this frame is drawn.
Wait EndOfFrame();

/// A coroutine that waits across frames, run by `Component::StartRoutine`. It may `co_await` a `Wait` or another
/// routine. Take parameters by value, and make it a function or method: a lambda's captures would not outlive its call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs up to the next wait; false once the routine has ended.
    bool Resume();
    const Wait& Waiting() const;

private:
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;
    std::exception_ptr failure;

    /// From a pool, so that starting a routine in the middle of a song costs no allocation.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine next) {
        inner = std::move(next);
        return {};
    }
};

/// Names a started routine; 0 is none.
using RoutineId = unsigned long;

}  // namespace engine
