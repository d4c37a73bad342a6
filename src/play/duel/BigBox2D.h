#pragma once

#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace play {

/// Carries the arrows down the screen, and turns the camera over empty sections of the chart.
class BigBox2D : public engine::Component {
public:
    static inline engine::PerRun<bool> ISMOVE;
    /// The player's calibration, in milliseconds.
    static inline engine::PerRun<float> CaliBrateValue;
    /// The last empty-section switch turned to the opponent. It carries over from song to song.
    static inline engine::PerRun<bool> IsOpenCamera;
};

}  // namespace play
