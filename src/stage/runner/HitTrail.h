#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace stage {

/// The streak that a hit throws from its lane at the opponent. A hold throws ten a second, so a throw allocates
/// nothing.
class HitTrail : public engine::Component {
public:
    void Throw(int fromLane, engine::Vec3 toTarget, std::function<void()> onArrival);

protected:
    void OnUpdate() override;

private:
    int lane = 0;
    engine::Vec3 target{0};
    float progress = 0;
    std::function<void()> arrived;
};

}  // namespace stage
