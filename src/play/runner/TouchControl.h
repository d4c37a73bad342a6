#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Object.h"

namespace play {

/// Steers the runner by the drags on the touch area. Actions: the three below.
class TouchControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// How far the runner moves for one pixel of drag, at the saved sensitivity.
    static float UnitsPerPixel();

    void onTouchDown(const engine::PointerEvent& touch);
    void onTouchUp();
    void onTouchDrag(const engine::PointerEvent& touch);

private:
    /// Where the touch and the runner were when the touch went down.
    engine::Vec2 touchPos_Last{0};
    engine::Vec3 playerPos{0};
};

}  // namespace play
