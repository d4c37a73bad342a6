/*
 * Floats a pooled picture up from a start point while it fades for one second, then returns the
 * object to the given pool. Both public methods end in Float and differ in rise and pool, and the
 * sick one also picks its sprite by the current combo.
 */
#include "play/runner/GradeEffect.h"

#include "core/GameConfig.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "hud/SongHud.h"

namespace play {

using namespace core;
using namespace engine;

void GradeEffect::Bind(Binder& bind) {
    bind.Field("WhileImg", WhileImg);
    bind.Field("YellowImg", YellowImg);
}

void GradeEffect::floatSickAnim(Vec2 start) {
    Self().Need<Image>().sprite = hud::SongHud::Combo_num < GameConfig::fewCombo ? WhileImg : YellowImg;
    Float(start, 60, PoolObjectEnum::RatedSick);
}

void GradeEffect::floatMissAnim(Vec2 start) { Float(start, 50, PoolObjectEnum::RatedMiss); }

void GradeEffect::Float(Vec2 start, float mostRise, PoolObjectEnum pool) {
    Image& image = Self().Need<Image>();
    // The previous flight ended at alpha 0, so a reused object would stay invisible without this.
    image.color.a = 1;
    Self().SetAnchoredPosition(start);
    tween::Fade(image, 0, 1);
    tween::AnchoredMove(Self(), start + Vec2(RandomFloat(-20, 20), RandomFloat(30, mostRise)), 1)
        .SetEase(Ease::Linear)
        .OnComplete([this, pool] { PoolManager::Instance().returnObjectInPool(pool, Self()); });
}

}  // namespace play
