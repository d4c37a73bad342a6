#pragma once

#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace play {

/// What the four lane buttons call. Actions: Click_Down and Click_Up, with the lane (Left, Down, Up, Right) as
/// argument.
class BtnOnClick : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<BtnOnClick>> instance;

    void Bind(engine::Binder& bind) override;

    /// Once the song plays, a press with no arrow in the hit zone is dropped.
    void Click_Down(int lane);
    void Click_Up(int lane);

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace play
