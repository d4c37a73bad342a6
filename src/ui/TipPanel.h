#pragma once

#include "ui/UIBase.h"

namespace ui {

/// The toast. Its time is game time, so it stays up through a pause.
class TipPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    void SetText(std::string text, float seconds);
    const std::string& Message() const { return tipText->text; }
    /// Swallows touches until the toast hides.
    void showTouchBg();
    void Hide();
    engine::Routine DelayHide(float seconds);

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Object> touchbg;
    double timeHide = 1.5;
    bool isHide = false;
};

}  // namespace ui
