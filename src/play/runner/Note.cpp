/*
 * Shows an arrow breaking: an effect chosen by the lane is taken from its pool, put where the
 * arrow stands, and its two halves are thrown to opposite sides before it goes back.
 */
#include "play/runner/Note.h"

#include "engine/tween/Tween.h"

namespace play {

using namespace core;
using namespace engine;

namespace {

constexpr float kFlightSeconds = 2;

/// Throws one half to its side (-1 or 1), spinning.
Tween Throw(Object& half, float side) {
    half.SetLocalPosition(Vec3(0));
    half.rotation = Vec3(0);
    const Vec3 reach(side * RandomFloat(10, 20), RandomFloat(6, 12), RandomFloat(10, 30));
    tween::Rotate(half, {0, 0, side * 360}, kFlightSeconds);
    // With side 1 and a reach of (10, 10, 20) the half passes (3, 8, 6) and (6, 10, 12) and ends
    // at (10, -10, 20), so it rises and then drops below its start.
    return tween::Path(half, {reach * Vec3(0.3f, 0.8f, 0.3f), reach * Vec3(0.6f, 1, 0.6f), reach * Vec3(1, -1, 1)},
                       kFlightSeconds, tween::Space::Local);
}

}  // namespace

void Note::initNote() { KillTweens(Self()); }

// Relies on the break entries of the enum following Note_left_break in lane order: an arrow_dir of
// 2 gives the entry two places after it.
PoolObjectEnum Note::breakObjType() const {
    return static_cast<PoolObjectEnum>(static_cast<int>(PoolObjectEnum::Note_left_break) + arrow_dir);
}

void Note::generateBreakAnim() {
    Object& effect = PoolManager::Instance().getObjectInPool(breakObjType());
    effect.SetWorldPosition(Self().WorldPosition());
    flyAnim(effect);
}

void Note::flyAnim(Object& effect) const {
    Throw(effect.At("left_rb"), -1);
    // Both halves fly equally long, so one callback serves for the pair. The kind is copied now
    // because arrow_dir may belong to another note by the time it runs.
    Throw(effect.At("right_rb"), 1).OnComplete([&effect, kind = breakObjType()] {
        PoolManager::Instance().returnObjectInPool(kind, effect);
    });
}

}  // namespace play
