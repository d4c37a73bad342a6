/*
 * Turns touches into button clicks, raw pointer actions, slider values and scrolling. `Input`
 * calls `Press`, `Drag` and `Release` with positions in screen pixels, which `Input::LocalPoint`
 * brings into an object's own space. In a scroll view the press stores a grip, drags place the
 * content from it, and the late update either measures the speed under the finger or lets the
 * content glide on with it. Since that update compares offsets between frames, it also reports
 * movement that came from elsewhere.
 */
#include "engine/ui/Controls.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

// Rates are for exponential decay, a second; speeds are canvas units a second.
constexpr float kGlideDecay = 2.2f, kOvershootDecay = 25, kSpringRate = 12, kVelocityTracking = 25;
constexpr float kRestingSpeed = 8, kRushingSpeed = 400;
/// The furthest that a finger can pull the content past an end.
constexpr float kElasticReach = 260;

}  // namespace

void Control::Bind(Binder& bind) { bind.Field("touchPadding", touchPadding); }

bool Control::IsInteractable() const {
    for (const Object* object = &Self(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsLive() && !group->interactable)
            return false;
    return true;
}

bool Control::Covers(Vec2 position) const {
    return LocalBox(Self()).Grown(touchPadding).Contains(Input::LocalPoint(Self(), position));
}

void Button::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("onClick", onClick);
    bind.Field("interactable", interactable);
    bind.Field("sink", sink);
}

void Button::ApplyLook(Mat4& placement, Color& tint) const {
    constexpr float kBackdropHeight = 400, kDrop = 4, kInset = 10, kLeastScale = 0.93f;
    const Box box = LocalBox(Self());
    if (!sink || box.Size().y > kBackdropHeight) return;
    if (!interactable) {
        tint *= Color(0.6f, 0.6f, 0.66f, 1);
    } else if (held) {
        const Vec3 center(box.Center(), 0);
        // Takes 10 units off the width, but no more than 7 percent: 200 wide gives 0.95, while 100
        // wide would give 0.9 and stays at 0.93.
        const float scale = std::max(kLeastScale, 1 - kInset / box.Size().x);
        // Read from the right: the centre goes to the origin, the box shrinks there, and it
        // returns 4 units lower.
        placement =
            glm::translate(glm::scale(glm::translate(placement, center - Vec3(0, kDrop, 0)), Vec3(scale)), -center);
        tint *= Color(0.88f, 0.88f, 0.92f, 1);
    }
}

void Button::Release(const PointerEvent& pointer, bool lifted) {
    held = false;
    // Asks for the topmost hit, not just `Covers`, so a button that something else has come to
    // cover does not click.
    if (lifted && IsInteractable() && Input::HitTest(pointer.position) == this) onClick(0, pointer);
}

void PointerArea::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("onDown", onDown);
    bind.Field("onUp", onUp);
    bind.Field("onDrag", onDrag);
    bind.Field("face", face);
}

void PointerArea::Press(const PointerEvent& pointer) {
    if (face) face->scale = Vec3(0.9f);
    onDown(0, pointer);
}

void PointerArea::Release(const PointerEvent& pointer, bool) {
    if (face) face->scale = Vec3(1);
    onUp(0, pointer);
}

void Slider::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("onChange", onChange);
    bind.Field("value", value);
    bind.Field("fill", fill);
    bind.Field("handle", handle);
}

void Slider::SetValue(float to, bool notify) {
    to = glm::clamp(to, 0.0f, 1.0f);
    const bool changed = to != value;
    value = to;
    // The parts are updated even when the value is unchanged, since `OnCreate` passes the present
    // value in to place them.
    if (fill) {
        if (fill->fill == Image::Fill::None) fill->fill = Image::Fill::FromLeft;
        fill->fillAmount = value;
    }
    if (handle && handle->rect) handle->rect->anchorMin.x = handle->rect->anchorMax.x = value;
    if (changed && notify) onChange(value);
}

Object& Slider::Track() const { return handle && handle->Parent() ? *handle->Parent() : Self(); }

void Slider::Drag(const PointerEvent& pointer) {
    const float to = LocalBox(Track()).FractionOf(Input::LocalPoint(Track(), pointer.position)).x;
    if (std::isfinite(to)) SetValue(to);
}

void ScrollView::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("content", content);
    bind.Field("horizontal", horizontal);
    bind.Field("onChange", onChange);
}

void ScrollView::ScrollToStart() {
    velocity = 0;
    held = false;
    if (content) SetOffset(0);
}

bool ScrollView::IsRushing() const { return !held && std::abs(velocity) > kRushingSpeed; }

void ScrollView::SetOffset(float offset) {
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

float ScrollView::Overshoot(float offset) const {
    const int axis = horizontal ? 0 : 1;
    // With content of 1000 in a view of 600 the range is 0 to 400, so 450 gives 50 and -30 gives
    // -30. Content shorter than the view can rest only at 0.
    return offset - glm::clamp(offset, 0.0f, std::max(0.0f, content->Size()[axis] - Self().Size()[axis]));
}

void ScrollView::Press(const PointerEvent& pointer) {
    const float finger = Along(Input::LocalPoint(Self(), pointer.position));
    held = content && std::isfinite(finger);
    velocity = 0;
    if (!held) return;
    // Caught while it springs back, it is held where it is: this undoes what `Drag` makes of a pull.
    const float shown = Overshoot(Offset());
    // Solves the formula in `Drag` for the pull: 130 shown came from 260. The floor of 0.1 keeps
    // the divisor positive for content that lies further out than a finger could pull it.
    const float pulled = shown / std::max(1 - std::abs(shown) / kElasticReach, 0.1f);
    grip = Offset() - shown + pulled - finger;
}

void ScrollView::Drag(const PointerEvent& pointer) {
    const float wanted = grip + Along(Input::LocalPoint(Self(), pointer.position));
    if (!held || !content || !std::isfinite(wanted)) return;
    const float pulled = Overshoot(wanted);
    // The longer the pull, the more it is damped: 260 past the end shows as 130.
    SetOffset(wanted - pulled + pulled / (1 + std::abs(pulled) / kElasticReach));
}

void ScrollView::Glide(float seconds) {
    const float overshoot = Overshoot(Offset());
    if (velocity == 0 && overshoot == 0) return;
    velocity *= std::exp(-(overshoot == 0 ? kGlideDecay : kOvershootDecay) * seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // The spring covers a fraction of what is left and so would never quite arrive; under half a
    // unit it goes all the way.
    const float spring = std::abs(overshoot) < 0.5f ? 1 : 1 - std::exp(-kSpringRate * seconds);
    SetOffset(Offset() - overshoot * spring + velocity * seconds);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    // Smoothed, so that one uneven frame does not decide the throw: at 60 frames a second about a
    // third of the new speed is mixed in. A finger at rest brings it towards zero.
    if (held)
        velocity = glm::mix((Offset() - lastOffset) / seconds, velocity, std::exp(-kVelocityTracking * seconds));
    else
        Glide(seconds);
    if (Offset() == lastOffset) return;
    lastOffset = Offset();
    onChange();
}

}  // namespace engine
