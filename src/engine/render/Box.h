#pragma once

#include "engine/Math.h"

namespace engine {

/// An upright rectangle, by its bottom left and top right corners.
struct Box {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    float Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }
    /// The point at these fractions of the width and height, and the other way round.
    Vec2 At(Vec2 fraction) const { return min * (1.0f - fraction) + max * fraction; }
    Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(float by) const { return {min - by, max + by}; }
    bool operator==(const Box&) const = default;
};

inline const Box kUnitBox{Vec2(0), Vec2(1)};

}  // namespace engine
