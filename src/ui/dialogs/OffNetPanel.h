/*
 * Adds a second button to the plain panel, which closes it exactly as `onCloseBtn` does.
 */
#pragma once

#include "ui/UIBase.h"

namespace ui {

/// The offline notice.
class OffNetPanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override {
        UIBase::Bind(bind);
        bind.Action("OKtbn", this, &OffNetPanel::OKtbn);
    }

    void OKtbn() { onCloseBtn(); }
};

}  // namespace ui
