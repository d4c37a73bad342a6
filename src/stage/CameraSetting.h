#pragma once

#include "engine/PerRun.h"
#include "engine/render/Camera.h"

namespace stage {

/// Fits a play scene's camera to the screen's shape. Fields: designField, scaleField.
class CameraSetting : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    static inline engine::PerRun<engine::Ref<engine::Camera>> camera;
    /// The orthographic view's width in the world.
    static inline engine::PerRun<float> CameraWidth;
    /// The screen's width over its height, relative to 9:16.
    static inline engine::PerRun<float> CameraMult;

    /// The straight line through two points, at x.
    static float GetEquationY(engine::Vec2 a, engine::Vec2 b, float x);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// The field of view at 9:16 and at 9:20.
    float designField = 75, scaleField = 85;
};

/// Gives the interface camera its size for the screen's shape, and keeps it for the run.
class CameraAdjustSize : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace stage
