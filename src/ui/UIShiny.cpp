/*
 * Moves the shine from one extent before the root image's position to one extent after it, then
 * jumps back and starts over.
 */
#include "ui/UIShiny.h"

#include "engine/time/Time.h"

namespace ui {

using namespace engine;

void UIShiny::Bind(Binder& bind) {
    bind.Field("rootImage", rootImage);
    bind.Field("rightImage", rightImage);
    bind.Field("moveMethod", moveMethod, {"Horizontal", "Vertical"});
    bind.Field("speed", speed);
}

void UIShiny::OnCreate() {
    // The enumerator doubles as the vector index: 0 is x, 1 is y.
    extent = rootImage->Self().Size()[static_cast<int>(moveMethod)];
    MoveTo(-extent);
}

void UIShiny::OnUpdate() {
    // At speed 5 the shine covers 500 units a second, so an extent of 300 takes 600 / 500 = 1.2 s
    // a sweep.
    const float along = Along() + speed * 100 * static_cast<float>(Time::Delta());
    MoveTo(along >= extent ? -extent : along);
}

float UIShiny::Along() const { return rightImage->Self().LocalPosition()[static_cast<int>(moveMethod)]; }

void UIShiny::MoveTo(float along) {
    Vec3 position = rightImage->Self().LocalPosition();
    position[static_cast<int>(moveMethod)] = along;
    rightImage->Self().SetLocalPosition(position);
}

}  // namespace ui
