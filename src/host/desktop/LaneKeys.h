#pragma once

#include <array>
#include <vector>

namespace host {

/// Plays for the keyboard with fingers of its own, since a mouse cannot play four lanes. It touches only what a
/// finger could reach, so the keys do nothing in the menus or under a panel.
class LaneKeys {
public:
    /// Holds the 2D button of a lane (Left, Down, Up, Right) until every key that pressed it is released.
    void Press(int lane);
    void Release(int lane);
    /// Drags the 3D runner to the next lane on its left (-1) or right (1).
    void Steer(int direction) { steps.push_back(direction); }

    /// Before each frame.
    void Update();

private:
    std::array<int, 4> keysDown{};
    std::vector<int> steps;
};

}  // namespace host
