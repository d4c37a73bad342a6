#pragma once

#include "engine/anim/Animator.h"

namespace stage {

/// The menus' skin preview. Its children are the skin models, of which it shows one; a drag turns that one.
class ShowModel : public engine::Component {
protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Show(int skin);
    void OnShowPlayerAnim(int skin);

    /// The shown model's animator.
    engine::Ref<engine::Animator> bfAc;
};

}  // namespace stage
