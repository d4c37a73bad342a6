#pragma once

#include "core/SongData.h"

namespace play {

/// Starts songs. It keeps no state, so any scene may call it.
class GamePlayController {
public:
    /// Records the play, fixes the song's difficulty from the saved choice and hands over to the loading panel.
    /// Ignored while a song is already loading.
    static void OnPlay(core::SongData& song);
    /// The same for the current song in the 2D mode.
    static void OnPlay2D();
    /// Sets up the freshly loaded 3D scene. False, with nothing started, when the chart is unreadable or has no notes.
    static bool InitGame(const core::SongData& song);
    /// True when there is no network.
    static bool checkNet();

    /// For the next save. The tutorial is never marked.
    static void MarkPlayed(const core::SongData& song);
    /// Back to before the countdown: no notes in play, the song clock at its start, the tracks not started.
    static void ResetClock();
};

}  // namespace play
