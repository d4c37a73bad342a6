#pragma once

#include "engine/Math.h"

namespace engine {

class Component;
class Object;

enum class Key { Back, B, F1, F2, F3 };

/// Touches and keys. The host queues them between frames; they are dispatched at the start of the next.
/// Positions are screen pixels from the bottom left.
class Input {
public:
    /// Pointers from this one on are keys that stand in for fingers; any number of them may be down at once.
    static constexpr int kFirstKeyPointer = 100;

    /// Pointer 0 is the finger.
    static void PointerDown(int pointer, Vec2 position);
    static void PointerMove(int pointer, Vec2 position);
    static void PointerUp(int pointer, Vec2 position);
    /// Ends the touch where it is, without a click.
    static void PointerCancel(int pointer);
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
    static Vec2 ScreenPoint(const Object& object, std::optional<Vec2> local = {});
    /// The other way round. Not a number when the object is scaled to nothing.
    static Vec2 LocalPoint(const Object& object, Vec2 position);

    /// For the application.
    static void Dispatch();

private:
    struct Touch;
    struct State;
    static State& Current();
    static void Begin(int pointer, Vec2 position);
    static void Move(Touch& touch, Vec2 position);
    static void LetGo(Touch& touch, bool lifted);
};

}  // namespace engine
