#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Object.h"

namespace engine {

class Image;

/// Takes the touches on its object's rectangle. Disable it to let them through.
class Control : public Component {
public:
    void Bind(Binder& bind) override;

    /// False while it, or a group above it, is not interactable; it then swallows its touches.
    virtual bool IsInteractable() const;
    /// Whether this screen pixel is on its rectangle or the padding.
    bool Covers(Vec2 position) const;

    /// Grows the rectangle for the finger, on every side.
    float touchPadding = 0;

protected:
    friend class Input;
    /// Every press is followed by one release, even if the control has been hidden or disabled since; `lifted` is
    /// false then, and when a scroll view took the touch over.
    virtual void Press(const PointerEvent& pointer) = 0;
    virtual void Drag(const PointerEvent& pointer) = 0;
    virtual void Release(const PointerEvent& pointer, bool lifted) = 0;
    /// Whether a scroll view around it may take over a touch that moves.
    virtual bool YieldsToScroll() const { return false; }
};

/// Sinks while pressed; clicks when let go over it, unless the touch became a scroll.
class Button : public Control {
public:
    void Bind(Binder& bind) override;

    bool IsInteractable() const override { return interactable && Control::IsInteractable(); }
    /// Sinks or dims what is drawn at and below its object. The object itself stays put, so tweens are not disturbed.
    void ApplyLook(Mat4& placement, Color& tint) const;

    Action onClick;
    bool interactable = true;

protected:
    void Press(const PointerEvent&) override { held = true; }
    void Drag(const PointerEvent& pointer) override { held = Covers(pointer.position); }
    void Release(const PointerEvent& pointer, bool lifted) override;
    bool YieldsToScroll() const override { return true; }

private:
    bool sink = true, held = false;
};

/// Reports raw touches.
class PointerArea : public Control {
public:
    void Bind(Binder& bind) override;

    Action onDown, onUp, onDrag;

protected:
    void Press(const PointerEvent& pointer) override;
    void Drag(const PointerEvent& pointer) override { onDrag(0, pointer); }
    void Release(const PointerEvent& pointer, bool lifted) override;

private:
    /// Shrinks while the area is pressed.
    Ref<Object> face;
};

/// A horizontal slider from 0 to 1. Fields: onChange, `value`, `fill` (an image) and `handle` (an object).
class Slider : public Control {
public:
    void Bind(Binder& bind) override;

    float Value() const { return value; }
    /// Calls `onChange` with the value if it changed, unless told not to.
    void SetValue(float value, bool notify = true);
    /// The object whose width spans the values: the handle's parent, or without a handle its own.
    Object& Track() const;

    Action onChange;

protected:
    void OnCreate() override { SetValue(value, false); }
    void Press(const PointerEvent& pointer) override { Drag(pointer); }
    void Drag(const PointerEvent& pointer) override;
    void Release(const PointerEvent&, bool) override {}

private:
    float value = 0;
    Ref<Image> fill;
    Ref<Object> handle;
};

/// Drags its content inside its own rectangle, with inertia and elastic ends. A vertical content hangs from the
/// top, so its anchored Y is the offset; a horizontal one starts at the left.
class ScrollView : public Control {
public:
    void Bind(Binder& bind) override;

    /// To the top or left end, at rest.
    void ScrollToStart();
    /// Whether it glides fast enough that a touch means to stop it, not to press what happens to pass.
    bool IsRushing() const;

    Ref<Object> content;
    bool horizontal = false;
    /// In every frame in which the content has moved, whatever moved it.
    Action onChange;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { velocity = 0; }
    void Press(const PointerEvent& pointer) override;
    void Drag(const PointerEvent& pointer) override;
    void Release(const PointerEvent&, bool) override { held = false; }
    bool YieldsToScroll() const override { return true; }

private:
    friend class Input;
    /// How far a point or the content lies along the way that scrolls towards the end, in canvas units.
    float Along(Vec2 point) const { return horizontal ? -point.x : point.y; }
    float Offset() const { return Along(content->AnchoredPosition()); }
    void SetOffset(float offset);
    /// How far the offset lies before the start (negative) or past the end.
    float Overshoot(float offset) const;
    void Glide(float seconds);

    bool held = false;
    /// The offset that the finger asks for, less the finger's own place.
    float grip = 0;
    float velocity = 0, lastOffset = 0;
};

}  // namespace engine
