/*
 * Parses colours, builds rotations and draws random values from one generator, which has a
 * random_device seed until SeedRandom replaces it.
 */
#include "engine/Math.h"

#include <charconv>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/trigonometric.hpp>
#include <random>

namespace engine {
namespace {

std::mt19937 generator{std::random_device{}()};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12x456" ends short of `end`
    // and is rejected.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return {};
    return text.size() == 7 ? Rgb(hex) : Color(Vec3(Rgb(hex >> 8)), static_cast<float>(hex & 255) / 255);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

float RandomFloat(float least, float most) {
    return glm::mix(least, most, static_cast<float>(static_cast<double>(generator()) / std::mt19937::max()));
}

// A distribution needs ordered bounds; with them reversed, as in (5, 2), the result is `least`, 5.
int RandomInt(int least, int most) { return std::uniform_int_distribution(least, std::max(least, most))(generator); }

Vec3 RandomInUnitSphere() {
    // Drawing again until the point lies in the ball keeps the spread even; about half the cube's
    // points pass.
    while (true) {
        const Vec3 point{RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

void SeedRandom(unsigned seed) { generator.seed(seed); }

}  // namespace engine
