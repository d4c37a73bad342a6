#pragma once

#include <string_view>

#include "core/SongData.h"

namespace hud {

/// The icons that a 2D song shows in place of its singers' own; an empty key leaves that side alone.
struct SongIcons {
    std::string_view player, opponent;
};

SongIcons IconsOf(const core::SongData& song);

}  // namespace hud
