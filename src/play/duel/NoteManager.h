#pragma once

#include "engine/scene/Component.h"

namespace play {

/// Turns the player's misses into the flags that the singers read.
class NoteManager : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace play
