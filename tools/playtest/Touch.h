#pragma once

#include "engine/ui/Controls.h"

namespace playtest {

/// In screen pixels.
engine::Vec2 Centre(const engine::Component& control);
/// Whether a finger on its centre would work it now.
bool CanReach(const engine::Control& control);

}  // namespace playtest
