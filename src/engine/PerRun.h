#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Returns every `PerRun` to its first value. The application calls it when a run begins and ends.
void ResetPerRunState();
void OnPerRunReset(std::function<void()> reset);

/// Class-level state that is back at its first value when a new run begins in the same process. For statics only.
/// It converts to and is assigned like a `T`; `*` and `->` reach the value itself.
template <class T>
class PerRun {
public:
    PerRun() : value(std::in_place) {
        OnPerRunReset([this] { value.emplace(); });
    }
    explicit PerRun(T first) : value(first) {
        OnPerRunReset([this, first] { value.emplace(first); });
    }
    PerRun(const PerRun&) = delete;

    template <class U = T>
    PerRun& operator=(U&& other) {
        *value = std::forward<U>(other);
        return *this;
    }
    operator T&() { return *value; }
    T& operator*() { return *value; }
    /// Looks through a pointer or `Ref`, so that `instance->Play()` reads as usual.
    decltype(auto) operator->() {
        if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; })
            return *value;
        else
            return &*value;
    }
    explicit operator bool() requires(std::is_class_v<T>) { return static_cast<bool>(*value); }

private:
    std::optional<T> value;
};

}  // namespace engine
