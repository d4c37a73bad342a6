/*
 * Keeps the list of enabled cameras and converts between world, clip and screen space. Pose gives
 * the place and directions, HalfHeightAt the size of the view, and both WorldToClip and
 * ScreenToWorld build on these two, so a pixel and the point drawn there agree.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

PerRun<std::vector<Camera*>> liveCameras;

}  // namespace

void Sky::Bind(Binder& bind) {
    bind.Field("top", top);
    bind.Field("horizon", horizon);
    bind.Field("bottom", bottom);
    bind.Field("height", height);
}

// The horizon's share is 1 at slope 0 and falls to 0 at `height` degrees. With a height of 30, a
// slope of 0.26 leaves about 0.5, squared to a quarter horizon and three quarters top.
Color Sky::At(float slope) const {
    // The slope stands in for the angle, and the ease keeps the far end from showing as a line.
    const float left = 1 - std::min(std::abs(slope) / glm::radians(height), 1.0f);
    return glm::mix(slope > 0 ? top : bottom.value_or(horizon), horizon, left * left);
}

void Fog::Bind(Binder& bind) {
    bind.Field("start", start);
    bind.Field("end", end);
    bind.Field("color", color);
}

void Camera::Bind(Binder& bind) {
    bind.Field("orthographic", orthographic);
    bind.Field("orthographicSize", orthographicSize);
    bind.Field("fieldOfView", fieldOfView);
    bind.Field("keepWidth", keepWidth);
    bind.Field("near", near);
    bind.Field("far", far);
    bind.Field("depth", depth);
    bind.Field("layers", layers);
    bind.Field("viewOnly", viewOnly);
    bind.Field("background", background);
    bind.Field("sky", sky);
    bind.Field("fog", fog);
    bind.Field("shade", shade);
}

const std::vector<Camera*>& Camera::All() { return *liveCameras; }

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (camera->Self().tag == "MainCamera") return camera;
    return nullptr;
}

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*liveCameras, this); }

Mat4 Camera::Pose() const {
    Mat4 pose = Self().WorldMatrix();
    // With scale left in, the inverse in WorldToClip would resize the view.
    for (int axis : {0, 1, 2}) pose[axis] = glm::normalize(pose[axis]);
    return pose;
}

float Camera::HalfHeightAt(float distance) const {
    const Vec2 screen = ScreenSize();
    // A screen of 1080 by 2400 gives 2400 / 1080 * 9 / 16 = 1.25, so the view grows a quarter
    // taller and stays as wide.
    const float growth = keepWidth ? screen.y / screen.x * 9 / 16 : 1;
    return growth * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::WorldToClip(float aspect) const {
    // A frustum is given by its extents on the near plane, hence the height at `near`.
    const Vec2 half = Vec2(aspect, 1) * HalfHeightAt(near);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    return lens * glm::inverse(Pose());
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec2 screen = ScreenSize();
    const Vec4 clip = WorldToClip(screen.x / screen.y) * Vec4(world, 1);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * screen;
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
    const Vec2 screen = ScreenSize();
    // Both axes are divided by the height, as HalfHeightAt is vertical: on 1080 by 1920 the right
    // edge lies 0.5625 half heights from the middle.
    return Pose() * Vec4((point * 2.0f - screen) / screen.y * HalfHeightAt(distance), distance, 1);
}

}  // namespace engine
