#pragma once

#include "engine/scene/Prefab.h"
#include "ui/UIBase.h"

namespace ui {

/// The box of one skin: how near its guarantee is, one draw or ten, and the odds.
class DrawItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// `id` is one less than the skin's row.
    void initItem(int id);
    void onCoinPay(bool single);
    void onInstructionView();
    /// Its skin's id.
    int Skin() const;

private:
    void uiRefresh();

    int itemId = 0, boxId = 0;
    engine::Ref<engine::Text> itemNameTxt;
    engine::Ref<engine::Image> itemBgImg, itemProImg, portrait;
};

/// Sells the skin boxes.
class SkinDrawPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    void onCoinShopClick() { UIManager::Instance().ShowPanel(UIType::COINSHOP, true); }
    void onClose() { UIManager::Instance().HidePanel(PanelType, true); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::shared_ptr<engine::Prefab> drawItem;
    engine::Ref<engine::Object> itemContent, drawScrollTs;
    engine::Ref<engine::Text> coinTxt;
};

}  // namespace ui
