#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/tween/Tween.h"

namespace stage {

class Motion;

/// A part of a stage, which the stage may lack. Whatever is asked of a missing piece, of one without the component in
/// question, or with a missing look or picture, does nothing; so an event needs no checks.
class Piece {
public:
    Piece() = default;
    Piece(engine::Object* object) : object(object) {}

    explicit operator bool() const { return object.Get(); }
    engine::Object* Get() const { return object; }
    template <class T>
    T* Get() const {
        return object ? object->Get<T>() : nullptr;
    }
    /// The path may come from an event file, so it cannot lead upwards.
    Piece operator[](std::string_view path) const;

    // At once.
    void Show(bool shown = true) const;
    void Hide() const { Show(false); }
    void SetColor(engine::Color color) const;
    void SetAlpha(float alpha) const;
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite) const;
    void SetOrder(int order) const;
    void SetScale(engine::Vec3 scale) const;
    void SetScale(float scale) const { SetScale(engine::Vec3(scale)); }
    void SetRotation(engine::Vec3 degrees) const;
    /// These two are local.
    void Place(engine::Vec3 position) const;
    void Place(engine::tween::Axis axis, float to) const;
    /// Gives it this controller.
    void Wear(const std::shared_ptr<engine::AnimatorController>& look) const;
    void TakeOffController() const;
    /// From the beginning.
    void Play(std::string_view state) const;
    /// Unless it is playing.
    void Enter(std::string_view state) const;
    /// Switches its singer's machine on or off.
    void LetSing(bool sings) const;

    // Over so many seconds.
    Motion ColorTo(engine::Color color, float seconds, int times = 1) const;
    /// With `times` above 1 it goes back and forth, and each way counts.
    Motion Fade(float alpha, float seconds, int times = 1) const;
    Motion MoveToWorldX(float x, float seconds) const;
    Motion MoveToLocalX(float x, float seconds) const;
    Motion ScaleTo(float scale, float seconds) const;
    Motion ScaleTo(engine::tween::Axis axis, float scale, float seconds) const;
    Motion RotateTo(engine::Vec3 degrees, float seconds) const;

    // Back and forth at an even pace, for ever.
    void Blink(float alpha, float seconds) const;
    void Sway(engine::tween::Axis axis, float localTo, float seconds) const;

private:
    friend class Motion;
    engine::Tween ColorTween(engine::Color color, float seconds) const;
    engine::Tween FadeTween(float alpha, float seconds) const;

    engine::Ref<engine::Object> object;
};

/// What a piece is doing, to which further steps can be added.
class Motion {
public:
    Motion ThenColorTo(engine::Color color, float seconds) const;
    Motion ThenFade(float alpha, float seconds) const;
    /// At once if the piece is missing: the action may concern others.
    void Then(std::function<void()> action) const;

private:
    friend class Piece;
    Motion(Piece piece, engine::Tween first);

    Piece piece;
    engine::Tween sequence;
};

/// The entry of a stage's table of looks or pictures, or null.
template <class Table>
typename Table::mapped_type Named(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace stage
