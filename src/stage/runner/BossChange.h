#pragma once

#include "core/SongData.h"
#include "engine/render/Sprite.h"

namespace stage {

/// The opponent's place on the 3D stage.
class BossChange : public engine::Component {
public:
    /// Puts the song's opponent here. Unless it is built in, the song's stage archive must be loaded.
    void ChangeBoss(const core::SongData& song);

    /// What a hit tints.
    std::vector<engine::Ref<engine::SpriteRenderer>> bosssprite;

protected:
    void OnCreate() override;
};

}  // namespace stage
