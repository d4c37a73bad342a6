#pragma once

#include "engine/scene/Component.h"

namespace hud {

// The two halves of a restart from the pause or the revive panel.

/// Stops the song for good and tells the stage.
void AbandonPlay(engine::Component& sender);
/// Loads the current song in the current mode.
void PlayCurrentSong();

}  // namespace hud
