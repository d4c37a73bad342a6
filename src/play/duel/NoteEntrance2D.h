#pragma once

#include <array>

#include "engine/PerRun.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "play/chart/NoteData.h"

namespace play {

class NoteObj2D;

/// Turns the chart's notes into arrows on the carrier, a little ahead of the music. The carrier stands before it in
/// the scene, so that it has made this frame's move when an arrow is placed. Fields: the private ones below.
class NoteEntrance2D : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<NoteEntrance2D>> Instance;
    /// Every arrow spawned, in order; a pooled one is there once for each of its notes.
    static inline engine::PerRun<std::vector<engine::Ref<NoteObj2D>>> NoteList;
    /// The next key of the note table.
    static inline engine::PerRun<int> index;

    void Bind(engine::Binder& bind) override;

    /// The scale of a hold's body.
    static float NoteBodyLenth(float holdMs);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    void Spawn(const NoteData& note);
    void Dress(NoteObj2D& arrow) const;

    /// The receptors and the arrow templates, by lane.
    std::array<engine::Ref<engine::Object>, kLaneCount> NoteBtnPos;
    std::array<std::shared_ptr<engine::Prefab>, kLaneCount> Note;
    engine::Ref<engine::Object> BigBox;
    /// The opponent's four heads, end cap and body; the player's four heads; then each lane's body and end cap.
    std::array<SpritePtr, 18> sprites;
    /// Four heads, four bodies, four end caps.
    std::array<SpritePtr, 12> ShadowNoteSprites;
    /// Four heads, the body, the end cap.
    std::array<SpritePtr, 6> GoldSprites;
    /// The first-play hints on the player's notes and on the opponent's.
    std::array<SpritePtr, 2> tutortap;

    /// The chart's name.
    std::string songname;
};

}  // namespace play
