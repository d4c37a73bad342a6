#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Controls.h"
#include "ui/UIBase.h"
#include "ui/shop/Wheel.h"

namespace ui {

/// The lucky wheel: a free spin every four hours, and any number for videos. A prize is saved before the wheel turns.
class SpinPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    void onSpin();
    void onVideoSpin();
    void OnVideoAnswer(bool watched);
    void onGet();
    void onClose() { UIManager::Instance().HidePanel(PanelType, true); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Spin();
    void FillRewardView();
    void FlickPointer();
    void OnWheelStopped();
    /// A spin lasts until its prize is taken. Meanwhile the buttons are hidden and the back key does nothing.
    void SetSpinning(bool on);
    void ShowFreeSpin();

    engine::Ref<engine::Text> coinTxt, rewardTitleTxt, rewardValueTxt;
    engine::Ref<engine::Animator> frame, pointer, burst;
    engine::Ref<engine::Object> spinTableObj, rewardViewObj, closeButton;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Button> normalBtn, adButton;
    /// Of the last spin.
    WheelPrize prize;
    /// The free spin is available.
    bool canSpin = false;
    bool spinning = false;
};

}  // namespace ui
