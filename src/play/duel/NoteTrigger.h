#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace play {

class NoteObj2D;

/// The hit zone, on the receptor row's sensor: it queues the player's arrows, tells the camera whose turn it is and
/// sends the opponent back to idle after a run of notes.
class NoteTrigger : public engine::Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::BoxCollider& part) override;
    void OnTriggerExit(engine::BoxCollider& part) override;

private:
    void AnnounceTurn(const NoteObj2D& note);

    /// The game time at which the opponent goes back to idle.
    std::optional<double> idleTime;
};

}  // namespace play
