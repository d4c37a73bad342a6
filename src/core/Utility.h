#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace core {

struct Utility {
    // These do nothing except on Android.
    static void Vibrate(int milliseconds);
    /// Milliseconds off and on by turns, repeated from that index (-1 for once).
    static void Vibrate(const std::vector<int>& pattern, int repeat);
    static void Vibrate(bool on);
    static void CancelVibrate();

    /// To n decimals; a half goes to the even neighbour.
    static float Round(float num, int n);

    static engine::Vec2 WorldToScreen(const engine::Camera& camera, engine::Vec3 world);
    static engine::Vec2 ScreenToWorld(const engine::Camera& camera, engine::Vec2 screen);
    /// The point, in the rectangle's own space, that lies over the screen pixel.
    static engine::Vec2 ScreenToUi(const engine::Object& rectangle, engine::Vec2 screen);
    /// The point, in the rectangle's own space, that lies over what the camera sees of a world position.
    static engine::Vec2 WorldToUi(engine::Vec3 world, const engine::Camera& worldCamera,
                                  const engine::Object& rectangle);

    static void DebugLog(std::string_view) {}

    /// A stamp is the milliseconds since 1970 on the local clock.
    static engine::LocalTime StampToDateTime(const std::string& stamp);
    static std::string DateTimeToStamp(engine::LocalTime date);
    /// Unit "m" gives "mm:ss" and "h" gives "hh:mm:ss", in either case; any other gives nothing.
    static std::string SecondToTime(int seconds, std::string_view unit);
    /// 0 to 180, despite the name.
    static float Angle360(engine::Vec3 a, engine::Vec3 b);
    static std::string NumberCommaFormat(long num);
    static std::string NumberKMTFormat(double num, int decimals);
    /// Draws an entry by its weight, and gives its position and id; (0, 0) if there is none.
    static std::pair<int, int> RandomWeigh(const std::map<int, int>& weights);
    /// Of UTF-8 text: a character beyond Latin-1 counts twice.
    static int GetTextLength(std::string_view text);
    static std::string RandomString(int length);
    /// The least and greatest of the rectangle's world corners.
    static std::pair<engine::Vec3, engine::Vec3> GetRectTransformBounds(const engine::Object& rectangle);
};

/// Curves for thrown objects, from `start` at t = 0 to `end` at t = 1, bowed by `height` in the middle.
struct EMath {
    /// Bowed to the left, and by half as much upward.
    static engine::Vec3 Parabola0(engine::Vec3 start, engine::Vec3 end, float height, float t);
    /// Bowed to the right, and by half as much upward.
    static engine::Vec3 Parabola3(engine::Vec3 start, engine::Vec3 end, float height, float t);
    /// Bowed upward.
    static engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec2 Parabola(engine::Vec2 start, engine::Vec2 end, float height, float t);
};

struct RandomList {
    /// Up to `count` of the elements, none twice, in a random order.
    template <class T>
    static std::vector<T> Random(std::vector<T> list, int count) {
        const int size = static_cast<int>(list.size());
        count = std::clamp(count, 0, size);
        for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::RandomInt(i, size - 1)]);
        list.erase(list.begin() + count, list.end());
        return list;
    }
};

}  // namespace core
