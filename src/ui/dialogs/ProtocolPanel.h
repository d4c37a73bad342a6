#pragma once

#include "ui/UIBase.h"

namespace ui {

/// The terms of the first launch. Accepting them starts the built-in first song.
class ProtocolPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;

    void AcceptTouch();
    /// Quits.
    void onClose();
    void PolicyTouch();
    /// The panel itself shows the terms.
    void TermsTouch() {}
    void NewProtocolPanelWay();

protected:
    void OnEnable() override;

private:
    /// The close button.
    engine::Ref<engine::Object> Closs;
};

}  // namespace ui
