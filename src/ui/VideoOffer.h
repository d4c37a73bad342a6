#pragma once

#include "core/DelayToInvoke.h"
#include "engine/ui/Controls.h"
#include "toolkit/ads/AdController.h"

namespace ui {

/// Asks for the rewarded video of a panel's button, which rests for 2 s. The answer comes on the main thread: at once,
/// never, or after the panel has closed. Closing also ends the rest, so the panel must enable the button when shown.
template <class Panel>
void OfferVideo(Panel* panel, engine::Button& button, const std::string& key, void (Panel::*answer)(bool watched)) {
    button.interactable = false;
    core::After(panel, 2, [&button] { button.interactable = true; });
    BrevantTools::AdController::Instance()._ShowRewardAd(
        [panel = engine::Ref<Panel>(panel), answer](bool success, BrevantTools::AdType) {
            if (panel) (panel.Get()->*answer)(success);
        },
        key);
}

}  // namespace ui
