#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Controls.h"
#include "ui/UIBase.h"

namespace hud {

/// The daily reward box: 70 coins, or 210 for a video. One showing pays once, and then closes by itself.
class RewardPanel : public ui::UIBase {
public:
    void Bind(engine::Binder& bind) override;

    void onClaim();
    void onVideoBtn();
    void OnVideoAnswer(bool watched);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Pay(int coins);
    /// Opens the box and flies its coins to the counter.
    void onClose();
    void OnCoinsLanded();
    void ShowCoins();

    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Object> claimBtnObj, topUI;
    engine::Ref<engine::Text> coinTxt, rewardTxt;
    engine::Ref<engine::Animator> burst, box;
    bool paid = false;
};

}  // namespace hud
