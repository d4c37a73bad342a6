/*
 * Shakes the camera's object, with a short weak shake that gives way to a strong one.
 */
#include "stage/runner/CameraShake.h"

#include "core/EventManager.h"

namespace stage {

using namespace core;
using namespace engine;

void CameraShake::OnCreate() {
    SceneBus::AddListener(GameSceneEvent::DeadShake, this, &CameraShake::BigShake);
    SceneBus::AddListener(GameSceneEvent::SceneShake, this, &CameraShake::BigShake);
}

void CameraShake::SmallShake() {
    if (!atkTween.IsActive()) atkTween = tween::Shake(Self(), 1, 0.1f, 10, 10);
}

void CameraShake::BigShake() {
    // Ends the small shake first, so that the two never move the camera together.
    atkTween.Kill(true);
    if (!deadTween.IsActive()) deadTween = tween::Shake(Self(), 1, 5, 10, 10);
}

}  // namespace stage
