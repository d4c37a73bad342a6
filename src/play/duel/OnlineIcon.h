#pragma once

#include "engine/scene/Binder.h"
#include "hud/GameDataUI2D.h"

namespace play {

/// Lets a stage bring its own head icons for the HUD. Fields: OtIcon and BfIcon, each a normal and a losing face.
class OnlineIcon : public engine::Component {
public:
    void Bind(engine::Binder& bind) override {
        bind.Field("OtIcon", OtIcon);
        bind.Field("BfIcon", BfIcon);
    }

    void Init() {
        if (!OtIcon.empty()) hud::GameDataUI2D::OnlineSpecialChangeHead(OtIcon, true);
        if (!BfIcon.empty()) hud::GameDataUI2D::OnlineSpecialChangeSelfHead(BfIcon);
    }

protected:
    void OnEnable() override { Init(); }

private:
    hud::Faces OtIcon, BfIcon;
};

}  // namespace play
