#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// X is right, Y up and Z away from the viewer. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and straight alpha, each 0 to 1.
using Color = glm::vec4;
inline const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kClear{0, 0, 0, 0};

/// The opaque colour 0xRRGGBB.
inline Color Rgb(unsigned hex) { return Color(hex >> 16 & 255, hex >> 8 & 255, hex & 255, 255) / 255.0f; }
/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);

/// Both ends included. Main thread only, like every draw from the game's one generator.
float RandomFloat(float least, float most);
int RandomInt(int least, int most);
Vec3 RandomInUnitSphere();
void SeedRandom(unsigned seed);

}  // namespace engine
