/*
 * Forwards requests to a scene object that may be absent, checking for the object or the component
 * each time. Immediate changes are simply skipped when there is nothing to change, while timed
 * ones fall back to an empty Tween. Most timed calls wrap their tween in a Motion, whose sequence
 * takes further steps in the order they are added.
 */
#include "stage/Piece.h"

#include "engine/ui/Canvas.h"
#include "stage/singers/Singer.h"

namespace stage {

using namespace engine;

// A refused or unknown path gives an empty piece, so lookups can be chained without checks. Two
// dots anywhere refuse the path, even inside a name such as "a..b".
Piece Piece::operator[](std::string_view path) const {
    return object && !path.empty() && path.find("..") == path.npos ? object->Find(path) : nullptr;
}

void Piece::Show(bool shown) const {
    if (object) object->SetActive(shown);
}

void Piece::SetColor(Color color) const {
    if (auto* tinted = Get<Tinted>()) tinted->color = color;
}

void Piece::SetAlpha(float alpha) const {
    if (auto* tinted = Get<Tinted>()) tinted->color.a = alpha;
}

void Piece::SetSprite(const std::shared_ptr<Sprite>& sprite) const {
    if (auto* renderer = Get<SpriteRenderer>(); renderer && sprite) renderer->sprite = sprite;
}

void Piece::SetOrder(int order) const {
    if (auto* renderer = Get<SpriteRenderer>()) renderer->order = order;
}

void Piece::SetScale(Vec3 scale) const {
    if (object) object->scale = scale;
}

void Piece::SetRotation(Vec3 degrees) const {
    if (object) object->rotation = degrees;
}

void Piece::Place(Vec3 position) const {
    if (object) object->SetLocalPosition(position);
}

void Piece::Place(tween::Axis axis, float to) const {
    if (!object) return;
    // Read first so that the other two axes keep their values.
    Vec3 position = object->LocalPosition();
    position[axis] = to;
    Place(position);
}

void Piece::Wear(const std::shared_ptr<AnimatorController>& look) const {
    if (auto* animator = Get<Animator>(); animator && look) animator->SetController(look);
}

// Wear ignores a null look, so taking the controller off needs this separate call.
void Piece::TakeOffController() const {
    if (auto* animator = Get<Animator>()) animator->SetController(nullptr);
}

void Piece::Play(std::string_view state) const {
    if (auto* animator = Get<Animator>()) animator->Restart(state);
}

void Piece::Enter(std::string_view state) const {
    if (auto* animator = Get<Animator>()) animator->Play(state);
}

void Piece::LetSing(bool sings) const {
    if (auto* machine = Get<Singer>()) machine->SetEnabled(sings);
}

Tween Piece::ColorTween(Color color, float seconds) const {
    auto* tinted = Get<Tinted>();
    return tinted ? tween::ColorTo(*tinted, color, seconds) : Tween();
}

Tween Piece::FadeTween(float alpha, float seconds) const {
    // A CanvasGroup goes before any other Tinted on the object, so a group is faded as a whole.
    Tinted* tinted = Get<CanvasGroup>() ? Get<CanvasGroup>() : Get<Tinted>();
    return tinted ? tween::Fade(*tinted, alpha, seconds) : Tween();
}

// Loops is called even on the empty Tween of a piece with nothing to tint, so an empty Tween has
// to accept such calls.
Motion Piece::ColorTo(Color color, float seconds, int times) const {
    return {*this, ColorTween(color, seconds).Loops(times)};
}

Motion Piece::Fade(float alpha, float seconds, int times) const {
    // With times at 2 the piece ends at its starting alpha, with 3 at the given one.
    return {*this, FadeTween(alpha, seconds).Loops(times, Loop::Yoyo)};
}

Motion Piece::MoveToWorldX(float x, float seconds) const {
    return {*this, object ? tween::Move(*object, tween::X, x, seconds) : Tween()};
}

Motion Piece::MoveToLocalX(float x, float seconds) const {
    return {*this, object ? tween::LocalMove(*object, tween::X, x, seconds) : Tween()};
}

Motion Piece::ScaleTo(float scale, float seconds) const {
    return {*this, object ? tween::Scale(*object, scale, seconds) : Tween()};
}

Motion Piece::ScaleTo(tween::Axis axis, float scale, float seconds) const {
    return {*this, object ? tween::Scale(*object, axis, scale, seconds) : Tween()};
}

Motion Piece::RotateTo(Vec3 degrees, float seconds) const {
    return {*this, object ? tween::Rotate(*object, degrees, seconds) : Tween()};
}

// Returns no Motion, since a step added after an endless loop would never get its turn.
void Piece::Blink(float alpha, float seconds) const {
    FadeTween(alpha, seconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

void Piece::Sway(tween::Axis axis, float localTo, float seconds) const {
    if (object) tween::LocalMove(*object, axis, localTo, seconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

// A missing piece leaves the sequence empty. If the piece exists but lacks the component, first is
// empty and the sequence is still made, so later steps have something to join.
Motion::Motion(Piece piece, Tween first) : piece(piece) {
    if (piece) sequence = tween::Sequence(*piece.Get()).Append(first);
}

Motion Motion::ThenColorTo(Color color, float seconds) const {
    sequence.Append(piece.ColorTween(color, seconds));
    return *this;
}

// The step starts when those before it are done: Fade(1, 0.5f).ThenFade(0, 1) takes 1.5 seconds in
// all.
Motion Motion::ThenFade(float alpha, float seconds) const {
    sequence.Append(piece.FadeTween(alpha, seconds));
    return *this;
}

// For a missing piece the action runs before this call returns, so whatever it uses must be ready
// beforehand.
void Motion::Then(std::function<void()> action) const {
    if (piece)
        sequence.AppendCall(std::move(action));
    else
        action();
}

}  // namespace stage
