#pragma once

#include <array>

#include "engine/scene/Prefab.h"
#include "play/chart/NoteData.h"

namespace play {

/// Shows each judgement over its note's lane. It stands before the HUD in the scene, so that a text's colour follows
/// the combo before its own hit. Fields: the templates Perfect, Cool and Miss, and the four lane anchors rec.
class TextEffect : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<engine::Prefab> Perfect, Cool, Miss;
    std::array<engine::Ref<engine::Object>, kLaneCount> rec;
};

}  // namespace play
