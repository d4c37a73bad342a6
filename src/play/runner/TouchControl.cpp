/*
 * Turns sideways drags into the runner's x position. Touching down records where finger and runner
 * are and raises the shared isTouch flag; drags then place the runner relative to that start until
 * the touch is lifted.
 */
#include "play/runner/TouchControl.h"

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/scene/Binder.h"

namespace play {

using namespace core;
using namespace engine;

/// What a drag across the whole screen covers at the least sensitivity.
constexpr float kScreenReach = 30;
constexpr float kRoadLimit = 13;

void TouchControl::Bind(Binder& bind) {
    bind.Action("onTouchDown", this, &TouchControl::onTouchDown);
    bind.Action("onTouchUp", this, &TouchControl::onTouchUp);
    bind.Action("onTouchDrag", this, &TouchControl::onTouchDrag);
}

float TouchControl::UnitsPerPixel() {
    // A drag across the full width covers 30 units at a sensitivity of 0 and 60 at 0.5.
    return kScreenReach * (1 + 2 * SaveData::Instance().Sensitivity) / ScreenSize().x;
}

void TouchControl::onTouchDown(const PointerEvent& touch) {
    GameManager& game = GameManager::Instance();
    if (game.isDead) return;
    game.isTouch = true;
    touchPos_Last = touch.position;
    playerPos = game.playerObj->WorldPosition();
}

void TouchControl::onTouchUp() { GameManager::Instance().isTouch = false; }

void TouchControl::onTouchDrag(const PointerEvent& touch) {
    GameManager& game = GameManager::Instance();
    // A touch that went down while dead recorded no start, so its drags are ignored even after a
    // revival.
    if (game.isDead || !game.isTouch) return;
    const float x = playerPos.x + (touch.position.x - touchPos_Last.x) * UnitsPerPixel();
    Vec3 position = game.playerObj->WorldPosition();
    // Only the result is clamped: a finger that asks for 16 must come back 3 units before the
    // runner leaves the edge at 13.
    position.x = glm::clamp(x, -kRoadLimit, kRoadLimit);
    game.playerObj->SetWorldPosition(position);
}

}  // namespace play
