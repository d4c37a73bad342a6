#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// `OutElastic` has amplitude 1 and a period of 0.8 s in a move of 0.5 s, the one form that the game uses.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutQuint,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step
};

/// Maps progress 0 to 1 onto the curve, which starts at 0 and ends at 1.
float Eased(Ease ease, float progress);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
