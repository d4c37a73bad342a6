/*
 * Scrolls a texture or sends a decoration on random flights. The start notice and the end of each
 * flight only set `t`; the next OnUpdate clears it and begins a flight with new random values,
 * until the close notice stops the tweens.
 */
#include "stage/duel/BgMove.h"

#include "core/EventManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace stage {

using namespace core;
using namespace engine;

void BgMove::Bind(Binder& bind) {
    bind.Field("material", material);
    bind.Field("speed", speed);
    bind.Field("obj", obj);
    bind.Field("Songid", Songid);
}

void BgMove::OnCreate() {
    SceneFloatBus::AddListener(GameSceneEvent::SceneUIMaskStart, this, [this] { t = true; });
    SceneFloatBus::AddListener(GameSceneEvent::SceneUIMaskCloss, this, [this] {
        // Clearing the flag also drops a flight that is due but has not begun.
        t = false;
        KillTweens(Flyer());
        Self().SetLocalPosition({0, -20, 0});
    });
}

void BgMove::OnUpdate() {
    if (material && Songid == 0) material->textureOffset.x += static_cast<float>(Time::Delta()) * speed;
    // The flag is taken and cleared in one step, so one request starts one flight.
    if (!std::exchange(t, false)) return;

    // A second start must not leave two flights pulling at one object.
    KillTweens(Flyer());
    if (Songid == 0 && obj) {
        Rise();
    } else if (Songid == 1178) {
        Fall({RandomFloat(-3.7f, 3.7f), RandomFloat(4.5f, 6), 0}, {RandomFloat(-3.7f, 3.7f), RandomFloat(-16, -10), 0});
    } else if (Songid == 1174) {
        if (Image* image = Self().Get<Image>()) return Glimmer(*image);
        // A random order lets some of the sprites pass in front of others.
        if (auto* sprite = Self().Get<SpriteRenderer>()) sprite->order = RandomInt(0, 3);
        Fall({RandomFloat(-9, 2), RandomFloat(15, 20), 0}, {RandomFloat(-9, 2), RandomFloat(-16, -13), 0});
    }
}

void BgMove::Rise() {
    const float endScale = RandomFloat(0.2f, 1);
    Self().SetLocalPosition({RandomFloat(-4, 5), -10, 0});
    obj->scale = Vec3(RandomFloat(1, 3));
    tween::Scale(*obj, {endScale, endScale, 1}, 3);
    // With SpeedBased the random number is a speed and not a duration, so longer ways take longer.
    tween::LocalMove(*obj, {RandomFloat(-4, 5), 7, 0}, RandomFloat(3, 6)).SpeedBased().OnComplete([this] { t = true; });
}

void BgMove::Glimmer(Tinted& image) {
    const float endScale = RandomFloat(1, 2);
    Self().SetAnchoredPosition({RandomInt(-450, 449), RandomInt(-700, -500)});
    Self().scale = Vec3(RandomFloat(3, 8));
    tween::Scale(Self(), {endScale, endScale, 1}, 3);
    // The fade runs on across flights; the test keeps a second one from being laid over it.
    if (!glimmer.IsActive()) glimmer = tween::Fade(image, 0.5f, 1).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
    tween::AnchoredMove(Self(), {RandomInt(-450, 449), RandomInt(-100, 99)}, RandomFloat(10, 40))
        .SpeedBased()
        .OnComplete([this] { t = true; });
}

void BgMove::Fall(Vec3 start, Vec3 end) {
    Self().SetLocalPosition(start);
    // Here the number is a duration: every fall takes 5 to 10 seconds, whatever its length.
    tween::LocalMove(Flyer(), end, RandomFloat(5, 10)).OnComplete([this] { t = true; });
}

void BgMaskArray2D::Bind(Binder& bind) { bind.Field("bgmask", bgmask); }

}  // namespace stage
