#pragma once

#include "host/GlWindow.h"

namespace host {

/// A graphics context of this size that needs no display, current for as long as it lives.
class OffscreenContext : GlWindow {
public:
    explicit OffscreenContext(glm::ivec2 size) : GlWindow("offscreen", "", size) {}
};

}  // namespace host
