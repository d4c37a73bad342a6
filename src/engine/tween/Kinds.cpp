// The values that can be tweened. Each getter and setter captures at most two words, which std::function holds
// without allocating.
#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace engine::tween {
namespace {

// The three-axis properties of an object.
struct WorldPlace {
    static Vec3 Get(const Object& object) { return object.WorldPosition(); }
    static void Set(Object& object, Vec3 to) { object.SetWorldPosition(to); }
};
struct LocalPlace {
    static Vec3 Get(const Object& object) { return object.LocalPosition(); }
    static void Set(Object& object, Vec3 to) { object.SetLocalPosition(to); }
};
struct AnchoredPlace {
    // Padded with a zero z, so that a two-axis place fits Whole and Along.
    static Vec3 Get(const Object& object) { return {object.AnchoredPosition(), 0}; }
    static void Set(Object& object, Vec3 to) { object.SetAnchoredPosition(to); }
};

// Writes all three axes at every step, so it overrides whatever else moved the object since the
// last one. Use Along to leave the other axes free.
template <class Place>
Tween Whole(Object& object, Vec3 to, float seconds) {
    return Between(
        object, [&object] { return Vec4(Place::Get(object), 0); }, [&object](Vec4 value) { Place::Set(object, value); },
        Vec4(to, 0), seconds);
}

// Reads the place afresh at every step and replaces one axis. So a tween of x and another of y can
// run on the same object with their own times and eases.
template <class Place>
Tween Along(Object& object, Axis axis, float to, float seconds) {
    const auto set = [&object, axis](Vec4 value) {
        Vec3 place = Place::Get(object);
        place[axis] = value.x;
        Place::Set(object, place);
    };
    return Between(
        object, [&object, axis] { return Vec4(Place::Get(object)[axis], 0, 0, 0); }, set, {to, 0, 0, 0}, seconds);
}

// Fills the unused components with zero in both the start and the end value, so they add nothing
// to the distance that a speed-based tween measures.
template <class Vector>
Vec4 Widened(Vector vector) {
    Vec4 wide{0};
    for (int axis = 0; axis < Vector::length(); ++axis) wide[axis] = vector[axis];
    return wide;
}

// Keeps a reference to the member. The pool checks that the target is still there, not the member,
// so the member must live as long as the target.
template <class Vector>
Tween VectorMember(Tracked& target, Vector& member, Vector to, float seconds) {
    return Between(
        target, [&member] { return Widened(member); }, [&member](Vec4 value) { member = Vector(value); }, Widened(to),
        seconds);
}

/// A curve as short straight pieces, walked by distance.
class Curve {
public:
    // A Catmull-Rom spline, which passes through its knots. Needs at least one knot; a single one
    // in an open curve gives a single point.
    Curve(const std::vector<Vec3>& knots, bool closed) {
        constexpr int kPiecesPerKnot = 10;
        const int count = static_cast<int>(knots.size());
        // An open curve repeats its end knots as the missing neighbours. A closed one wraps: with
        // 4 knots, -1 is knot 3 and 5 is knot 1.
        const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
        points.push_back(knots[0]);
        // A closed curve has one span more, from the last knot back to the first.
        for (int i = 0; i < (closed ? count : count - 1); ++i)
            for (int piece = 1; piece <= kPiecesPerKnot; ++piece) {
                const Vec3 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
                const float t = static_cast<float>(piece) / kPiecesPerKnot;
                const Vec3 point =
                    b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
                // Both lists grow together, so that distances[i] is the length of the way up to
                // points[i]. The initial 0 belongs to the first knot.
                distances.push_back(distances.back() + glm::distance(points.back(), point));
                points.push_back(point);
            }
    }

    // Equal progress covers equal distance, however unevenly the knots lie. Progress outside 0 to
    // 1 stays at an end, so an ease that overshoots does not leave the curve.
    Vec3 At(float progress) const {
        const float distance = std::max(progress, 0.0f) * distances.back();
        // The first point beyond the distance. With distances 0, 2 and 5, a distance of 3 gives
        // index 2 and a third of the way from point 1 to point 2. As it lies strictly beyond,
        // coinciding points never cause a division by zero, and as the list starts with 0, the
        // index is at least 1.
        const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == distances.size()) return points.back();
        return glm::mix(points[next - 1], points[next],
                        (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances{0};
};

}  // namespace

// The start is the given number and not something read from the target, which serves here to end
// the tween when it goes.
Tween Value(Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Between(
        target, [from] { return Vec4(from, 0, 0, 0); }, [set = std::move(set)](Vec4 value) { set(value.x); },
        {to, 0, 0, 0}, seconds);
}

// Rounds to the nearest: from 10 to 20, progress 0.26 gives 12.6 and so 13. The difference is
// taken in double, where it cannot overflow.
Tween Count(Tracked& target, int from, int to, float seconds, std::function<void(int)> set) {
    // By progress, since a float cannot hold every int.
    return Value(target, 0, 1, seconds, [=, set = std::move(set)](float progress) {
        set(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * progress)));
    });
}

Tween Member(Tracked& target, float& member, float to, float seconds) {
    return Between(
        target, [&member] { return Vec4(member, 0, 0, 0); }, [&member](Vec4 value) { member = value.x; }, {to, 0, 0, 0},
        seconds);
}

Tween Move(Object& object, Vec3 world, float seconds) { return Whole<WorldPlace>(object, world, seconds); }
Tween Move(Object& object, Axis axis, float world, float seconds) {
    return Along<WorldPlace>(object, axis, world, seconds);
}
Tween LocalMove(Object& object, Vec3 to, float seconds) { return Whole<LocalPlace>(object, to, seconds); }
Tween LocalMove(Object& object, Axis axis, float to, float seconds) {
    return Along<LocalPlace>(object, axis, to, seconds);
}
Tween AnchoredMove(Object& object, Vec2 to, float seconds) { return Whole<AnchoredPlace>(object, {to, 0}, seconds); }
Tween AnchoredMove(Object& object, Axis axis, float to, float seconds) {
    return Along<AnchoredPlace>(object, axis, to, seconds);
}
Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween Scale(Object& object, Vec3 to, float seconds) { return VectorMember(object, object.scale, to, seconds); }
Tween Scale(Object& object, Axis axis, float to, float seconds) {
    return Member(object, object.scale[axis], to, seconds);
}
// Blends the angles as plain numbers and does not look for the shorter way: from 350 to 10 it
// turns back through 180.
Tween Rotate(Object& object, Vec3 degrees, float seconds) {
    return VectorMember(object, object.rotation, degrees, seconds);
}

Tween Path(Object& object, std::vector<Vec3> points, float seconds, Space space, bool closed) {
    const bool inWorld = space == Space::World;
    auto follow = [&object, inWorld, closed, points = std::move(points),
                   curve = std::optional<Curve>()](float progress) mutable {
        // Built at the first step, so the path starts where the object is then, after any delay,
        // and the caller leaves that point out. Later loops and restarts follow the same curve.
        if (!curve) {
            points.insert(points.begin(), inWorld ? object.WorldPosition() : object.LocalPosition());
            curve.emplace(points, closed);
        }
        (inWorld ? WorldPlace::Set : LocalPlace::Set)(object, curve->At(progress));
    };
    return Value(object, 0, 1, seconds, std::move(follow));
}

// Precomputes the jolts, so each loop repeats the same shake. The first and the last are zero,
// which makes it begin and end at home; at least 2 intervals leave room for one real jolt between
// them.
Tween Shake(Object& object, float seconds, float strength, int vibrato, float randomness) {
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> jolts(count + 1, Vec3(0));
    float angle = RandomFloat(0, 360);
    for (int i = 1; i < count; ++i) {
        // Roughly opposite to the jolt before, off by up to the randomness in degrees.
        angle += 180 + RandomFloat(-randomness, randomness);
        // With a count of 5, the four jolts have 1, 0.8, 0.6 and 0.4 of the strength.
        const float fading = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        jolts[i] = FromEuler({0, 0, angle}) * Vec3(strength * fading, 0, 0);
    }
    auto jolt = [&object, count, jolts = std::move(jolts), home = std::optional<Vec3>()](float progress) mutable {
        // Taken at the first step and kept. Each step sets the position from it, so other local
        // moves of the object are overridden while it shakes.
        if (!home) home = object.LocalPosition();
        const float at = progress * static_cast<float>(count);
        // At progress 1 the index would be the count itself, with no jolt after it to blend
        // towards.
        const int i = std::min(static_cast<int>(at), count - 1);
        object.SetLocalPosition(*home + glm::mix(jolts[i], jolts[i + 1], at - static_cast<float>(i)));
    };
    return Value(object, 0, 1, seconds, std::move(jolt)).SetEase(Ease::Linear);
}

// Writes the alpha as well, so it conflicts with a Fade of the same object that runs at the same
// time.
Tween ColorTo(Tinted& tinted, Color to, float seconds) { return VectorMember(tinted, tinted.color, to, seconds); }
Tween Fade(Tinted& tinted, float alpha, float seconds) { return Member(tinted, tinted.color.a, alpha, seconds); }
Tween Fill(Image& image, float to, float seconds) {
    return Member(image, image.fillAmount, std::clamp(to, 0.0f, 1.0f), seconds);
}
Tween ColorTo(Material& material, Color to, float seconds) {
    return VectorMember(material, material.color, to, seconds);
}
Tween Offset(Material& material, Vec2 to, float seconds) {
    return VectorMember(material, material.textureOffset, to, seconds);
}

}  // namespace engine::tween
