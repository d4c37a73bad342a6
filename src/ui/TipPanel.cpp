/*
 * Shows a short message in a box fitted to its text and hides it once its time has run down.
 */
#include "ui/TipPanel.h"

#include "engine/time/Time.h"

namespace ui {

using namespace engine;

void TipPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("tipText", tipText);
    bind.Field("touchbg", touchbg);
}

void TipPanel::RefreshUI() {
    isHide = false;
    canvasGroup->blocksRaycasts = false;
    touchbg->SetActive(false);
}

void TipPanel::SetText(std::string text, float seconds) {
    timeHide = seconds;
    if (!tipText || !bgform) return;
    tipText->text = std::move(text);

    // A text 500 wide gives a box of 596; from 594 on, the box stays at 690.
    constexpr float kPadding = 96, kWidest = 690;
    bgform->SetSize({std::min(tipText->PreferredWidth() + kPadding, kWidest), bgform->Size().y});
}

void TipPanel::showTouchBg() {
    canvasGroup->blocksRaycasts = true;
    touchbg->SetActive(true);
}

void TipPanel::Hide() {
    // Set so that OnUpdate does not ask for the hiding again on each frame of the closing
    // animation.
    isHide = true;
    UIManager::Instance().HidePanel(UIType::TIP, true);
}

Routine TipPanel::DelayHide(float seconds) {
    co_await Seconds(seconds);
    Hide();
}

void TipPanel::OnUpdate() {
    if (isHide) return;
    timeHide -= Time::Delta();
    if (timeHide <= 0) Hide();
}

}  // namespace ui
