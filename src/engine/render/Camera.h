#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's Z axis. Live cameras draw in the order of `depth`.
class Camera : public Component {
public:
    void Bind(Binder& bind) override;

    /// The first live camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    /// Screen pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 world) const;
    /// The point seen at that pixel, at this distance in front of the camera.
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;

    bool orthographic = false;
    /// Half the view's height.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    int depth = 0;
    /// The object layers that it draws.
    std::vector<int> layers{0};
    /// Clears the screen to this first, if set.
    std::optional<Color> background;
};

}  // namespace engine
