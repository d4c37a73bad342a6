/*
 * Fits canvases to the screen and the camera, keeps the live ones sorted by depth, and supplies
 * the boxes and matrices that drawing and hit testing work with. A canvas enters the shared list
 * when enabled and leaves it when disabled. What lies on it is measured in canvas units; its own
 * scale and position turn those into world units, so `DrawnMatrix` leaves them out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/scene/Binder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const Vec2 kLeastSize(720, 1280);
/// World units: the height of `kLeastSize` without a camera, and how far in front of one a canvas lies.
constexpr float kDefaultHeight = 7.2f, kCameraDistance = 10;

PerRun<std::vector<Canvas*>> liveCanvases;

}  // namespace

void Canvas::Bind(Binder& bind) {
    bind.Field("camera", camera);
    bind.Field("depth", depth);
}

Vec2 Canvas::Size() {
    // The tighter direction sets the scale: 1080 by 2400 gives ratios 1.5 and 1.875, so the canvas
    // is 720 by 1600.
    const Vec2 screen = ScreenSize(), ratio = screen / kLeastSize;
    return screen / std::min(ratio.x, ratio.y);
}

const std::vector<Canvas*>& Canvas::BackToFront() {
    // An insertion sort: stable, without allocating, and the list is nearly always in order already.
    auto& all = *liveCanvases;
    // The upper bound puts a canvas after its equals in the list, so the one enabled later stays
    // in front.
    for (auto next = all.begin(); next != all.end(); ++next)
        std::rotate(std::ranges::upper_bound(all.begin(), next, (*next)->depth, {}, &Canvas::depth), next, next + 1);
    return all;
}

void Canvas::Fit() {
    Object& self = Self();
    const Vec2 size = Size();
    const bool follows = camera && camera->orthographic;
    const float unit = follows ? 2 * camera->HalfHeightAt(kCameraDistance) / size.y : kDefaultHeight / kLeastSize.y;
    const Vec3 outerScale = self.Parent() ? self.Parent()->WorldScale() : Vec3(1);
    self.rect = Rect{.sizeDelta = size};
    // A parent flattened to zero would mean dividing by zero, so the old scale stays for as long
    // as that lasts.
    if (outerScale.x * outerScale.y * outerScale.z != 0) self.scale = unit / outerScale;
    self.SetWorldPosition(follows ? Vec3(camera->Pose() * Vec4(0, 0, kCameraDistance, 1)) : Vec3(0));
}

void Canvas::OnEnable() {
    liveCanvases->push_back(this);
    Fit();
}

void Canvas::OnDisable() { std::erase(*liveCanvases, this); }

Box LocalBox(const Object& object) {
    if (!object.rect) return {};
    const Vec2 size = object.Size();
    return {-object.rect->pivot * size, (1.0f - object.rect->pivot) * size};
}

Mat4 DrawnMatrix(const Object& object) {
    if (object.Get<Canvas>()) return Mat4(1);
    return object.Parent() ? DrawnMatrix(*object.Parent()) * object.LocalMatrix() : object.LocalMatrix();
}

void CanvasGroup::Bind(Binder& bind) {
    Tinted::Bind(bind);
    bind.Field("alpha", color.a);
    bind.Field("interactable", interactable);
    bind.Field("blocksRaycasts", blocksRaycasts);
}

void CameraView::Bind(Binder& bind) { bind.Field("camera", path); }

Camera* CameraView::Source() {
    if (!camera) {
        const Object* object = World::Find(path);
        camera = object ? object->Get<Camera>() : nullptr;
        // Until the camera is found, each call searches again; afterwards the reference is reused.
        if (camera) camera->viewOnly = true;
    }
    return camera;
}

}  // namespace engine
