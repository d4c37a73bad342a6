#pragma once

#include "engine/ui/Controls.h"
#include "ui/UIBase.h"

namespace ui {

/// The coin shop: 70 coins for each rewarded video.
class CoinShopPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    void onVideo();
    void OnVideoAnswer(bool watched);
    void onClose() { UIManager::Instance().HidePanel(PanelType, true); }

protected:
    void OnCreate() override;
    void OnEnable() override { videoBtn->interactable = true; }
    void OnDisable() override;

private:
    /// The row about removing the ads, and what takes its place once they are.
    engine::Ref<engine::Object> adItem, adDoneObj;
    engine::Ref<engine::Button> videoBtn;
    engine::Ref<engine::Text> coinTxt;
};

}  // namespace ui
