#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

/// Screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last event of this pointer.
    Vec2 delta{0};
};

/// Something that a template bound by name: what a button, slider or pointer area calls.
struct Action {
    using Handler = std::function<void(double value, const PointerEvent& pointer)>;

    std::string name;
    /// The template's argument (a flag is 0 or 1); it takes the place of the caller's value.
    std::optional<double> arg;
    Handler handler;

    explicit operator bool() const { return static_cast<bool>(handler); }
    /// Does nothing when unbound or when its component is gone; a fault in the handler ends this call alone.
    void operator()(double value = 0, const PointerEvent& pointer = {}) const;
};

}  // namespace engine
