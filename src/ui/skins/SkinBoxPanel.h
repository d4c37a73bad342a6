#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "ui/UIBase.h"

namespace ui {

/// Opens a skin box. Its rewards are the player's from `initBox` on; the tap and what follows only show them.
class SkinBoxPanel : public UIBase {
public:
    static constexpr int kManyRewards = 10;

    void Bind(engine::Binder& bind) override;

    /// Draws, grants and saves. `guaranteedSkin` is an id, or 0 for none.
    void initBox(bool single, int boxId, int guaranteedSkin);
    void onOpenBox();
    void onClaim();

protected:
    void OnEnable() override;

private:
    engine::Object& View(int index) const;
    void FlyOut(int index);
    void OnAllOut();

    engine::Ref<engine::Object> claimBtn, rewardItemTs, touchArea;
    engine::Ref<engine::Animator> box;
    engine::Ref<engine::ParticleSystem> confetti;
    bool isSingleReward = true;
    int rewardCount = 0;
};

}  // namespace ui
