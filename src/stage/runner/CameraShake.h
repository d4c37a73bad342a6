#pragma once

#include "engine/tween/Tween.h"

namespace stage {

/// Shakes the 3D camera when the runner hits a grey block, or a stage event asks for it.
class CameraShake : public engine::Component {
public:
    void SmallShake();
    void BigShake();

protected:
    void OnCreate() override;

private:
    engine::Tween atkTween, deadTween;
};

}  // namespace stage
