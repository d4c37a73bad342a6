#pragma once

#include "engine/scene/Prefab.h"
#include "ui/UIBase.h"

namespace ui {

/// The odds of one skin box.
class InstructionPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;

    void initView(int box);
    void onClose() { UIManager::Instance().HidePanel(PanelType, true); }

private:
    std::shared_ptr<engine::Prefab> item;
    engine::Ref<engine::Object> itemContent;
};

}  // namespace ui
