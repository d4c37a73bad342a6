#pragma once

#include "play/NoteCarrier.h"

namespace play {

/// The 3D carrier. It moves toward the runner from the start of the countdown.
class BigBox : public NoteCarrier {
public:
    BigBox() : NoteCarrier(engine::tween::Z, ISMOVE, CaliBrateValue) {}

    static inline engine::PerRun<bool> ISMOVE;
    /// The calibration of the song in play, in milliseconds.
    static inline engine::PerRun<float> CaliBrateValue;

protected:
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace play
