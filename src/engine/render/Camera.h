#pragma once

#include <vector>

#include "engine/render/Tinted.h"

namespace engine {

/// A gradient behind everything, reaching `height` degrees up and down from the horizon.
struct Sky {
    void Bind(Binder& bind);
    /// Seen along a line that rises by this much for each unit forward.
    Color At(float slope) const;

    Color top = kBlack, horizon = kBlack;
    std::optional<Color> bottom;
    float height = 30;
};

/// Grows between two distances from the camera.
struct Fog {
    void Bind(Binder& bind);

    float start = 100, end = 500;
    Color color = kBlack;
};

/// Looks along its object's Z axis. Live cameras draw in the order of `depth`.
class Camera : public Component {
public:
    void Bind(Binder& bind) override;

    /// The live cameras, in the order in which they were enabled.
    static const std::vector<Camera*>& All();
    /// The first live camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    /// Screen pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 world) const;
    /// The point seen at that pixel, at this distance in front of the camera.
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;

    /// Its object's world matrix without the scale.
    Mat4 Pose() const;
    /// For a picture of this width over height.
    Mat4 WorldToClip(float aspect) const;
    /// Half the view's height at this distance.
    float HalfHeightAt(float distance) const;

    bool orthographic = false;
    /// Half the view's height.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// The two above are those of 9:16, and on any other screen the view changes its height to keep its width.
    bool keepWidth = false;
    float near = 0.3f, far = 1000;
    int depth = 0;
    /// The object layers that it draws.
    std::vector<int> layers{0};
    /// Draws only where a `CameraView` shows it.
    bool viewOnly = false;
    /// Clears the screen to this first, if set.
    std::optional<Color> background;
    std::optional<Sky> sky;
    std::optional<Fog> fog;
    /// Multiplies the side of a mesh that faces away from the light.
    Color shade = Rgb(0x8C80BF);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shines along its object's Z axis, for the cameras that draw its layer.
class Light : public Tinted {};

}  // namespace engine
