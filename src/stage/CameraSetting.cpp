/*
 * Fits cameras to the screen's aspect. CameraSetting publishes the view's width and relative
 * aspect on creation, then the camera and its field of view on the first frame; CameraAdjustSize
 * picks an orthographic size from a table.
 */
#include "stage/CameraSetting.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/scene/Binder.h"

namespace stage {

using namespace engine;

namespace {

float Aspect() { return ScreenSize().x / ScreenSize().y; }

/// The aspect is in hundredths.
float OrthographicSizeFor(int aspect) {
    constexpr std::pair<int, float> kSizes[] = {{125, 5.46f}, {133, 4.98f}, {150, 4.4f}, {160, 4.14f},
                                                {167, 3.84f}, {200, 3.63f}, {207, 3.62f}};
    for (const auto& [known, size] : kSizes)
        if (known == aspect) return size;
    // Shapes not in the table land here: 9:16 is 56 and gets 3.6, and only above 210 is it 3.66.
    return aspect > 210 ? 3.66f : 3.6f;
}

}  // namespace

void CameraSetting::Bind(Binder& bind) {
    bind.Field("designField", designField);
    bind.Field("scaleField", scaleField);
}

// The two points need different x values, or this divides by zero. Beyond them the line simply
// goes on.
float CameraSetting::GetEquationY(Vec2 a, Vec2 b, float x) { return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x); }

void CameraSetting::OnCreate() {
    CameraMult = Aspect() / (9.0f / 16);
    CameraWidth = Aspect() * 2 * Self().Need<Camera>().orthographicSize;
}

void CameraSetting::OnFirstFrame() {
    camera = Self().Need<Camera>();
    // The line runs over height by width, hence the inverse: a 9:18 screen gives 2, midway between
    // the points, so 75 and 85 yield 80.
    camera->fieldOfView = GetEquationY({16.0f / 9, designField}, {20.0f / 9, scaleField}, 1 / Aspect());
}

void CameraAdjustSize::OnCreate() {
    Self().KeepAcrossScenes();
    Self().Need<Camera>().orthographicSize = OrthographicSizeFor(std::lrint(Aspect() * 100));
    App().qualityLevel = 5;
}

}  // namespace stage
