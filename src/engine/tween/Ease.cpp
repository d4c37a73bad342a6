/*
 * Computes easing curves from progress alone, several of the out-curves as an in-curve mirrored by
 * 1 - f(1 - t), and finds a curve by its exact name.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Below zero until t is about 0.63 (1.70158 / 2.70158): the curve first moves away from its goal.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Bounce(float t) {
    // A fall and three ever lower hops, all pieces of one parabola.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    // Neighbouring pieces meet at 1. At x = 2 that is 0.25 + 0.75 on one side and 0.0625 + 0.9375
    // on the other.
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// Two mirrored halves: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact whatever the formula: at 1, OutElastic would give about 1.0007 and Step
    // would stay at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t * 0.5f / 0.8f);
        case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // In the order of the enum, since the index found is cast to it.
    constexpr std::string_view kNames[] = {"Linear",  "InSine",    "OutSine",   "InOutSine",  "InQuad",
                                           "OutQuad", "InOutQuad", "InCubic",   "OutCubic",   "InOutQuint",
                                           "InBack",  "OutBack",   "OutBounce", "OutElastic", "Step"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return {};
    return static_cast<Ease>(found - kNames);
}

}  // namespace engine
