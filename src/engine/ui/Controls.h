#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Object.h"

namespace engine {

/// Takes the touches on its object's rectangle. Disable it to let them through.
class Control : public Component {};

/// Sinks while pressed; clicks when let go over it, unless the touch became a scroll. Fields: those below, and
/// `touchPadding`, which grows the rectangle for the finger.
class Button : public Control {
public:
    void Bind(Binder& bind) override;

    Action onClick;
    bool interactable = true;
};

/// Reports raw touches. Fields: those below.
class PointerArea : public Control {
public:
    void Bind(Binder& bind) override;

    Action onDown, onUp, onDrag;
};

/// A horizontal slider from 0 to 1. Fields: onChange, `fill` (an image) and `handle` (an object).
class Slider : public Control {
public:
    void Bind(Binder& bind) override;

    float Value() const;
    /// Calls `onChange` with the value if it changed, unless told not to.
    void SetValue(float value, bool notify = true);

    Action onChange;
};

/// Drags its content inside its own rectangle, with inertia and elastic ends. A vertical content hangs from the
/// top, so its anchored Y is the offset; a horizontal one starts at the left. Fields: those below.
class ScrollView : public Control {
public:
    void Bind(Binder& bind) override;

    /// To the top or left end, at rest.
    void ScrollToStart();

    Ref<Object> content;
    bool horizontal = false;
    /// In every frame in which the content has moved, whatever moved it.
    Action onChange;
};

}  // namespace engine
