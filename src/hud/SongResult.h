#pragma once

#include <string>

namespace hud {

/// What a song came to, posted with `GameSceneEvent::OverGame`.
struct SongResult {
    int Score_num = 0;
    /// Cool hits; the 3D mode has none.
    int Good_num = 0;
    /// Perfect hits, and every hit of the 3D mode.
    int Sick_num = 0;
    /// Misses.
    int Bad_num = 0;
    int stars = 0;
    std::string Songname;
    /// Coins earned; 0 unless the song ended normally.
    int Gold_num = 0;
};

}  // namespace hud
