/*
 * Holds stateless helpers for vibration, coordinate changes, text and number formats, random draws
 * and curves. The conversions to a rectangle's space all go through `ScreenToUi`, and the curves
 * add `Bow` to a straight path.
 */
#include "core/Utility.h"

#include <cfloat>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Input.h"
#include "toolkit/PlatformTool.h"

namespace core {

using namespace engine;
using BrevantTools::AndroidTool;

namespace {

// Zero at t = 0 and t = 1, and the full height halfway: 4 * (0.5h - 0.25h) = h. `t` is not clamped
// here, so past 1 the result turns negative for a positive height.
float Bow(float height, float t) { return 4 * (height * t - height * t * t); }

Vec3 Straight(Vec3 start, Vec3 end, float t) { return glm::mix(start, end, glm::clamp(t, 0.0f, 1.0f)); }

/// X goes the shorter way about a circle of 360, as an angle would.
Vec3 BowedSideways(Vec3 start, Vec3 end, float height, float t, float side) {
    // From 350 to 10 the difference of -340 becomes 20, so the path ends at 370. The result is not
    // wrapped back into 0 to 360.
    end.x = start.x + std::remainder(end.x - start.x, 360.0f);
    return Straight(start, end, t) + Bow(height, t) * Vec3(side, 0.5f, 0);
}

}  // namespace

void Utility::Vibrate(int milliseconds) { AndroidTool::CallVibration("vibrate", {milliseconds}); }

void Utility::Vibrate(const std::vector<int>& pattern, int repeat) {
    AndroidTool::CallVibration("vibrate", {pattern, repeat});
}

void Utility::Vibrate(bool on) {
    // The pattern starts at once, then runs 100 ms on, 50 off and 100 on, a single time.
    if (on)
        Vibrate({0, 100, 50, 100}, -1);
    else
        CancelVibrate();
}

void Utility::CancelVibrate() { AndroidTool::CallVibration("cancelVibrate"); }

// Scales up, rounds to a whole number and scales back: 0.125 to 2 places goes through 12.5 and 12
// to 0.12. A negative n rounds to tens, hundreds and so on.
float Utility::Round(float num, int n) {
    const double shift = std::pow(10.0, n);
    return std::nearbyint(num * shift) / shift;
}

Vec2 Utility::WorldToScreen(const Camera& camera, Vec3 world) { return camera.WorldToScreen(world); }

Vec2 Utility::ScreenToWorld(const Camera& camera, Vec2 screen) { return camera.ScreenToWorld(screen, 0); }

Vec2 Utility::ScreenToUi(const Object& rectangle, Vec2 screen) {
    // A rectangle's space maps onto the screen linearly, so three of its points give the way back.
    constexpr float kSpan = 1000;
    const Vec2 origin = Input::ScreenPoint(rectangle, Vec2(0));
    // The columns are the screen steps for 1000 units along each side, so the inverse gives a
    // share of that span. At half a pixel per unit, an offset of 100 pixels is 0.2 of it, or 200
    // units. The rectangle must not appear edge-on or at zero scale, as the matrix then has no
    // inverse.
    const glm::mat2 axes(Input::ScreenPoint(rectangle, Vec2(kSpan, 0)) - origin,
                         Input::ScreenPoint(rectangle, Vec2(0, kSpan)) - origin);
    return glm::inverse(axes) * (screen - origin) * kSpan;
}

Vec2 Utility::WorldToUi(Vec3 world, const Camera& worldCamera, const Object& rectangle) {
    return ScreenToUi(rectangle, worldCamera.WorldToScreen(world));
}

// `std::stoll` throws if the stamp does not start with a number or does not fit.
LocalTime Utility::StampToDateTime(const std::string& stamp) {
    return LocalTime(std::chrono::milliseconds(std::stoll(stamp)));
}

std::string Utility::DateTimeToStamp(LocalTime date) { return std::to_string(date.time_since_epoch().count()); }

std::string Utility::SecondToTime(int seconds, std::string_view unit) {
    // Minutes are not wrapped at 60: 3725 gives "62:05" here, but "01:02:05" with "h", which
    // passes on only the 125 seconds left over.
    if (unit == "m" || unit == "M") return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    if (unit == "h" || unit == "H") return fmt::format("{:02}:{}", seconds / 3600, SecondToTime(seconds % 3600, "m"));
    return "";
}

// The vectors need not be of unit length, and the result stays precise near 0 and 180, where an
// arc cosine would not.
float Utility::Angle360(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(length(cross(a, b)), dot(a, b))); }

std::string Utility::NumberCommaFormat(long num) {
    std::string text = std::to_string(num);
    // Works from the right, so earlier inserts do not shift later places. For a negative number
    // the bound is 1, which keeps -123 from becoming "-,123".
    for (int at = std::ssize(text) - 3; at > (num < 0); at -= 3) text.insert(at, ",");
    return text;
}

std::string Utility::NumberKMTFormat(double num, int decimals) {
    // Sizes run from the largest down, so the first match wins. With one decimal 1500 gives
    // "1.5K", and 2.5e9 gives "2500.0M", as no step lies between M and T.
    for (const auto& [size, suffix] : {std::pair{1e12, 'T'}, {1e6, 'M'}, {1e3, 'K'}})
        if (std::abs(num) >= size) return fmt::format("{:.{}f}{}", num / size, decimals, suffix);
    return fmt::format("{}", num);
}

std::pair<int, int> Utility::RandomWeigh(const std::map<int, int>& weights) {
    int total = 0, position = 0;
    for (const auto& [id, weight] : weights) total += weight;
    float left = RandomFloat(0, total);
    // With weights 30 and 70, a draw of 45 leaves 15 after the first entry and falls below zero at
    // the second, which is returned with position 1. Positions follow ascending ids, the order of
    // the map.
    for (const auto& [id, weight] : weights) {
        left -= weight;
        if (left <= 0) return {position, id};
        ++position;
    }
    return {0, 0};
}

int Utility::GetTextLength(std::string_view text) {
    // A character's first byte is below 0x80 or from 0xC0 up; from 0xC4 up its code is 256 or more.
    int length = 0;
    // Continuation bytes, 0x80 to 0xBF, add nothing. An "é" starts with 0xC3 and counts 1; a
    // Chinese character starting with 0xE4 counts 2.
    for (const unsigned char byte : text) length += (byte < 0x80 || byte >= 0xC0) + (byte >= 0xC4);
    return length;
}

std::string Utility::RandomString(int length) {
    // The lowercase range holds two of the four places, so it is favoured over digits and
    // capitals.
    constexpr std::pair<char, char> kRanges[] = {{'0', '8'}, {'A', 'Z'}, {'a', 'z'}, {'a', 'z'}};
    std::string text;
    for (int i = 0; i < length; ++i) {
        const auto [first, last] = kRanges[RandomInt(0, 3)];
        text += static_cast<char>(RandomInt(first, last));
    }
    return text;
}

std::pair<Vec3, Vec3> Utility::GetRectTransformBounds(const Object& rectangle) {
    Vec3 least(FLT_MAX), most(-FLT_MAX);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // With the pivot at the centre, a 200 by 100 rectangle has local corners at ±100 and ±50.
        // All four are needed, since rotation can make any of them the extreme one.
        const Vec3 world = rectangle.ToWorld(Vec3((corner - rectangle.rect.value().pivot) * rectangle.Size(), 0));
        least = glm::min(least, world);
        most = glm::max(most, world);
    }
    return {least, most};
}

Vec3 EMath::Parabola0(Vec3 start, Vec3 end, float height, float t) { return BowedSideways(start, end, height, t, -1); }

Vec3 EMath::Parabola3(Vec3 start, Vec3 end, float height, float t) { return BowedSideways(start, end, height, t, 1); }

Vec3 EMath::Parabola(Vec3 start, Vec3 end, float height, float t) {
    Vec3 point = Straight(start, end, t);
    // Height uses the unclamped `t`, so past the end x and z stay put while y goes on falling: on
    // level ground with height 2, t = 1.25 gives -2.5.
    point.y = glm::mix(start.y, end.y, t) + Bow(height, t);
    return point;
}

Vec2 EMath::Parabola(Vec2 start, Vec2 end, float height, float t) {
    return Parabola(Vec3(start, 0), Vec3(end, 0), height, t);
}

}  // namespace core
