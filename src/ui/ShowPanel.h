#pragma once

#include "core/SongData.h"
#include "engine/scene/Component.h"

namespace hud {
struct SongResult;
}

namespace ui {

/// Stands in a play scene and turns the player's death and the song's end into the next screen.
class PlayRelay : public engine::Component {
protected:
    void OnCreate() override;
    virtual void OnOverGame(const hud::SongResult& result) = 0;
};

/// The 3D mode ends on the results panel.
class ShowPanel : public PlayRelay {
public:
    static void InitGame(const core::SongData& song);

private:
    void OnOverGame(const hud::SongResult& result) override;
};

/// The 2D mode pays its coins and goes straight home.
class ShowPanel2D : public PlayRelay {
public:
    /// Sets the scene up once an online song list has arrived.
    engine::Routine DownLoadScene(core::SongPtr song);

private:
    void OnOverGame(const hud::SongResult& result) override;
};

}  // namespace ui
