#pragma once

#include "play/NoteCarrier.h"

namespace play {

/// The 2D carrier. It brings the arrows down once the music plays, and turns the camera over empty sections.
class BigBox2D : public NoteCarrier {
public:
    BigBox2D() : NoteCarrier(engine::tween::Y, ISMOVE, CaliBrateValue) {}

    static inline engine::PerRun<bool> ISMOVE;
    /// Milliseconds by which the judgement of the song in play is later.
    static inline engine::PerRun<float> CaliBrateValue;
    /// The last empty-section switch turned to the opponent. It carries over from song to song.
    static inline engine::PerRun<bool> IsOpenCamera;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void GameCamera();

    /// The bar of the last switch.
    int curbpm = -1;
};

}  // namespace play
