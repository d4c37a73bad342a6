#pragma once

#include "engine/Math.h"

namespace engine {

class Component;

enum class Key { Back, B, F1, F2, F3 };

/// Touches and keys. The host queues them between frames; they are dispatched at the start of the next.
/// Positions are screen pixels from the bottom left.
class Input {
public:
    /// Pointer 0 is the finger. The desktop's lane keys press with further pointers.
    static void PointerDown(int pointer, Vec2 position);
    static void PointerMove(int pointer, Vec2 position);
    static void PointerUp(int pointer, Vec2 position);
    static void PressKey(Key key);

    /// Whether the key went down for this frame.
    static bool WasPressed(Key key);
    /// Hides this frame's key press from whoever asks later.
    static void Consume(Key key);
    /// With it off, a second finger is ignored while the first is down.
    static void SetMultiTouch(bool on);

    /// The control or blocking image that a touch here would land on, or null.
    static Component* HitTest(Vec2 position);
    /// The screen pixel of a point in a canvas object's own space; by default its rectangle's centre.
    static Vec2 ScreenPoint(const class Object& object, std::optional<Vec2> local = {});

    /// For the application.
    static void Dispatch();
};

}  // namespace engine
