#pragma once

#include <array>

#include "engine/PerRun.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "play/chart/NoteData.h"

namespace play {

/// The row of four receptors: fits them to the screen, restyles and fades them, and stretches the hit zone.
class TouchEffect : public engine::Component {
public:
    /// A receptor's size over the gap between two. Set as the play scene is created.
    static inline engine::PerRun<float> NoteSizemult{1};
    static inline engine::PerRun<engine::Ref<TouchEffect>> instance;

    void Bind(engine::Binder& bind) override;

    /// Lights a receptor while its lane is pressed.
    void Press(int lane, bool down);

    float NoteSize = 0;
    /// The gap between two receptors.
    float NoteWidth = 0;

protected:
    void OnCreate() override;

private:
    void LayOut();
    void Restyle();
    void Fade(float alpha);

    /// The receptors, each with the children "base" and "press", and those bases.
    std::array<engine::Ref<engine::SpriteRenderer>, kLaneCount> Note, Notebase;
    /// The receptors of "scene8", whose hit effects `ButtonEffect2D` chooses by itself.
    std::array<std::shared_ptr<engine::Sprite>, kLaneCount> NoteImg;
};

}  // namespace play
