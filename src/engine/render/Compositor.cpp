/*
 * Paints a frame by merging cameras and canvases by depth. A camera's turn gathers the graphics of
 * the world into `seen`, sorts them and draws them; a canvas is drawn straight from its tree,
 * parents before children. Both work through the one painter.view, which holds the transform, clip
 * and tint of the moment, so code that changes it for a subtree or a nested picture must put it
 * back. A camera shown inside a canvas goes through the same PaintCamera, confined to its panel.
 */
#include "engine/render/Compositor.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Opaque.h"

namespace engine {
namespace {

/// The upright box on the screen around a canvas object's rectangle.
Box ScreenBox(const Object& object, const Mat4& toClip) {
    const Box local = LocalBox(object);
    const Vec2 center = toClip * Vec4(local.Center(), 0, 1);
    // The absolute axes add up to the box around a turned rectangle: a unit square at 45 degrees
    // has a half size of about 0.71 each way.
    const Vec2 half = (glm::abs(Vec2(toClip[0])) * local.Size().x + glm::abs(Vec2(toClip[1])) * local.Size().y) / 2.0f;
    return {center - half, center + half};
}

}  // namespace

Compositor::Compositor(Painter& painter) : painter(painter) {
    cameras.reserve(8);
    seen.reserve(1024);
}

void Compositor::PaintFrame() {
    // Inserting at the upper bound keeps cameras of equal depth in the order in which they were
    // enabled.
    cameras.clear();
    for (const Camera* camera : Camera::All())
        if (!camera->viewOnly)
            cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);

    auto camera = cameras.begin();
    for (Canvas* canvas : Canvas::BackToFront()) {
        // At equal depth the camera goes first and the canvas lies over it. Cameras at 0 and 5
        // with canvases at 0 and 10 paint as camera 0, canvas 0, camera 5, canvas 10.
        for (; camera != cameras.end() && (*camera)->depth <= canvas->depth; ++camera)
            PaintCamera(**camera, Painter::kScreen, Painter::kScreen);
        PaintCanvas(*canvas);
    }
    for (; camera != cameras.end(); ++camera) PaintCamera(**camera, Painter::kScreen, Painter::kScreen);
}

// Replaces the painter's whole view, so a caller that still needs the old one must save it, as
// PaintView does.
void Compositor::PaintCamera(const Camera& camera, const Box& frame, const Box& clip) {
    const Mat4 pose = camera.Pose();
    const Vec2 shape = frame.Size() * ScreenSize();
    // Shrinks the full -1 to 1 picture to the frame's size, then moves it to the frame's center.
    const Mat4 toFrame = glm::scale(glm::translate(Mat4(1), Vec3(frame.Center(), 0)), Vec3(frame.Size() / 2.0f, 1));
    painter.view = {.toClip = toFrame * camera.WorldToClip(shape.x / shape.y),
                    .clip = clip,
                    .camera = &camera,
                    .eye = pose[3],
                    .right = pose[0],
                    .up = pose[1],
                    .forward = pose[2],
                    .toLight = glm::normalize(pose * Vec4(-0.5f, 0.7f, -0.5f, 0)),
                    .canvasUnit = 1 / kCanvasUnitsPerWorldUnit};
    PaintBackdrop(camera, frame);

    seen.clear();
    // Until Gather meets a light, the view keeps the direction set above: up, to the left and
    // behind the camera.
    lightFound = false;
    for (const Object* object : World::Root().Children()) Gather(*object, Mat4(1), kWhite);
    // Solids come first and from near to far, so that few pixels are shaded only to be covered.
    std::ranges::sort(seen, {}, [](const Seen& s) {
        // Other graphics go by layer, then order, then from far to near, so that nearer ones blend
        // over farther ones. The number settles ties, since this sort is not stable and equal
        // entries could otherwise swap between frames.
        return s.solid ? std::tuple(0, SortingLayer::Default, 0, s.distance, s.number)
                       : std::tuple(1, s.graphic->sortingLayer, s.graphic->order, -s.distance, s.number);
    });
    for (bool solid : {true, false}) {
        // After the sort, the front entry tells whether there are any solids at all.
        if (solid ? !seen.empty() && seen.front().solid : painter.view.depthTest) painter.Barrier();
        for (const Seen& one : seen) {
            painter.view.tint = one.tint;
            if (one.solid == solid) one.graphic->Draw(painter, one.placement);
        }
    }
}

// Builds the backdrop from level strips whose inks are taken at their lower and upper edges. A sky
// needs many strips to follow its curve; a plain color needs one.
void Compositor::PaintBackdrop(const Camera& camera, const Box& frame) {
    if (!camera.sky && !camera.background) return;
    const Painter::View& view = painter.view;
    const int strips = camera.sky ? 24 : 1;
    const auto inkAt = [&](float height) {
        // Height 0 to 1 becomes -1 to 1 across the view. An orthographic camera's lines of sight
        // are parallel and would all show one color, so it is given a spread of one unit each way.
        const Vec3 sight =
            view.forward + view.up * (height * 2 - 1) * (camera.orthographic ? 1 : camera.HalfHeightAt(1));
        return painter.Mix(camera.sky ? camera.sky->At(view.SlopeOf(sight)) : *camera.background, false);
    };
    const Painter::Ink lowest = inkAt(0);
    // Clearing touches the whole screen and cannot blend, so it needs an unclipped full frame and
    // an opaque ink. Strips that match the cleared ink are then skipped: a plain background draws
    // none.
    const bool cleared = frame == Painter::kScreen && view.clip == frame && lowest.a == 255;
    if (cleared) painter.Clear(lowest);
    for (int strip = 0; strip < strips; ++strip) {
        const float from = static_cast<float>(strip) / strips, to = static_cast<float>(strip + 1) / strips;
        if (cleared && inkAt(from) == lowest && inkAt(to) == lowest) continue;
        for (float height : {from, to})
            for (float side : {0.0f, 1.0f})
                painter.Add(Painter::FlatVertex{Vec4(frame.At({side, height}), 0, 1), {}, inkAt(height)});
        painter.CloseQuad();
    }
    painter.Finish(nullptr);
}

void Compositor::Gather(const Object& object, const Mat4& parentPlacement, Color tint) {
    // A canvas and what lies under it are left to PaintCanvas.
    if (!object.IsActive() || object.Get<Canvas>()) return;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsLive()) tint *= group->color;

    Painter::View& view = painter.view;
    const Mat4 placement = parentPlacement * object.LocalMatrix();
    // The layer decides for this object alone; its children are visited either way.
    if (std::ranges::count(view.camera->layers, object.layer)) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                const float distance = glm::dot(Vec3(placement[3]) - view.eye, view.forward);
                // A faded solid joins the blended graphics, so that what lies behind it is drawn
                // first.
                const bool solid = graphic->IsSolid() && tint.a >= 1;
                // A NaN distance would break the strict order that the sort relies on.
                if (std::isfinite(distance))
                    seen.push_back({graphic, placement, tint, solid, distance, static_cast<int>(seen.size())});
            } else if (const auto* light = dynamic_cast<Light*>(component.get()); light && !lightFound) {
                lightFound = true;
                // A light shines along its Z axis, so the way to it is the reverse. The first one
                // in tree order on a drawn layer wins.
                view.toLight = -glm::normalize(Vec3(placement[2]));
                view.light = light->color;
            }
        }
    }
    for (const Object* child : object.Children()) Gather(*child, placement, tint);
}

void Compositor::PaintCanvas(Canvas& canvas) {
    // A canvas is flat: depth is dropped, so nothing on it is clipped for being near or far.
    painter.view = {.toClip = glm::scale(Mat4(1), Vec3(2.0f / Canvas::Size(), 0))};
    // The canvas's own matrix plays no part: its rectangle starts from the identity, and the fresh
    // view brings a fresh tint and clip.
    PaintRectangle(canvas.Self(), Mat4(1));
}

void Compositor::PaintRectangle(const Object& object, Mat4 placement) {
    Painter::View& view = painter.view;
    // Children inherit the changes to tint and clip, but the siblings painted next must not.
    const Color outerTint = view.tint;
    const Box outerClip = view.clip;
    // This pass comes before any drawing, so a group tints its object's graphics even when it
    // stands after them in the list.
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* group = dynamic_cast<CanvasGroup*>(component.get()))
            view.tint *= group->color;
        else if (const auto* button = dynamic_cast<Button*>(component.get()))
            button->ApplyLook(placement, view.tint);
    }

    if (const auto* opaque = object.Get<Opaque>(); opaque && opaque->IsLive() && view.tint.a >= 1) {
        const Mat4 toClip = view.toClip * placement;
        const Box inside = LocalBox(object).Grown(-opaque->margin);
        const Box box = Box{toClip * Vec4(inside.min, 0, 1), toClip * Vec4(inside.max, 0, 1)}.Within(view.clip);
        // Only an upright rectangle fills its box; a turned one would leave the corners uncovered.
        if (toClip[0].y == 0 && toClip[1].x == 0 && !box.IsEmpty()) painter.Cover(box);
    }

    // At zero alpha the children are skipped too.
    if (view.tint.a > 0) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                graphic->Draw(painter, placement);
            else if (auto* cameraView = dynamic_cast<CameraView*>(component.get()))
                PaintView(*cameraView, ScreenBox(object, view.toClip * placement));
        }
        // Narrowed after the object's own graphics are drawn, so a mask cuts its children and not
        // itself. A turned mask clips to the upright box around it.
        if (const auto* mask = object.Get<Mask>(); mask && mask->IsLive())
            view.clip = view.clip.Within(ScreenBox(object, view.toClip * placement));
        for (const Object* child : object.Children())
            if (child->IsActive() && !view.clip.IsEmpty() && !child->Get<Canvas>())
                PaintRectangle(*child, placement * child->LocalMatrix());
    }
    view.tint = outerTint;
    view.clip = outerClip;
}

void Compositor::PaintView(CameraView& cameraView, const Box& frame) {
    const Painter::View outer = painter.view;
    // Solids cannot fade, so the picture shrinks as its panel does.
    const Vec2 half = frame.Size() / 2.0f * outer.tint.a;
    // At an alpha of 0.5 a frame 2 wide becomes 1 wide about the same center. The camera gets the
    // shrunken frame, so its picture is scaled down rather than cropped.
    const Box shrunk{frame.Center() - half, frame.Center() + half}, clip = shrunk.Within(outer.clip);
    const Camera* camera = cameraView.Source();
    if (!camera || !camera->IsLive() || clip.IsEmpty()) return;
    PaintCamera(*camera, shrunk, clip);
    painter.view = outer;
}

}  // namespace engine
