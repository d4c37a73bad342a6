#include "host/desktop/LaneKeys.h"

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"
#include "play/runner/TouchControl.h"

namespace host {

using namespace engine;

namespace {

constexpr int kSteeringPointer = Input::kFirstKeyPointer, kFirstLanePointer = kSteeringPointer + 1;
/// World units. A runner this near to a lane's middle counts as being on it.
constexpr float kLanes[] = {-12, -4, 4, 12}, kOnLane = 2;

/// The middle of the first wanted pointer area that a finger can reach there.
template <class Wanted>
std::optional<Vec2> Reach(const Object& object, const Wanted& wanted) {
    if (const auto* area = object.Get<PointerArea>(); area && wanted(*area))
        if (const Vec2 middle = Input::ScreenPoint(object); Input::HitTest(middle) == area) return middle;
    for (const Object* child : object.Children())
        if (const auto found = child->IsActive() ? Reach(*child, wanted) : std::nullopt) return found;
    return {};
}

float NextLane(float x, int direction) {
    for (float lane : kLanes)
        if (lane > x * direction + kOnLane) return lane * direction;
    return std::rbegin(kLanes)[0] * direction;
}

}  // namespace

void LaneKeys::Press(int lane) {
    if (keysDown[lane]++ > 0) return;
    const auto isButton = [&](const PointerArea& area) {
        return area.onDown.name == "Click_Down" && area.onDown.arg == lane;
    };
    if (const auto button = Reach(World::Root(), isButton)) Input::PointerDown(kFirstLanePointer + lane, *button);
}

void LaneKeys::Release(int lane) {
    if (keysDown[lane] > 0 && --keysDown[lane] == 0) Input::PointerCancel(kFirstLanePointer + lane);
}

void LaneKeys::Update() {
    // One step a frame: each is measured from where the one before has put the runner.
    if (steps.empty()) return;
    const int direction = steps.front();
    steps.erase(steps.begin());

    const Object* runner = core::GameManager::Instance().playerObj;
    const auto from = Reach(World::Root(), [](const PointerArea& area) { return area.onDrag.name == "onTouchDrag"; });
    if (!runner || !from) return;
    const float x = runner->WorldPosition().x;
    Input::PointerDown(kSteeringPointer, *from);
    Input::PointerUp(kSteeringPointer,
                     *from + Vec2((NextLane(x, direction) - x) / play::TouchControl::UnitsPerPixel(), 0));
}

}  // namespace host
