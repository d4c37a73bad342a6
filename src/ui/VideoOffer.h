#pragma once

#include "core/DelayToInvoke.h"
#include "engine/ui/Controls.h"
#include "toolkit/ads/AdController.h"

namespace ui {

/// Asks for the rewarded video of a button, which rests for 2 s. The answer comes on the main thread: at once, never,
/// or after the owner has been hidden. Hiding also ends the rest, so the owner must enable the button when shown.
inline void OfferVideo(engine::Component* owner, engine::Button& button, const std::string& key,
                       const std::function<void(bool watched)>& answer) {
    button.interactable = false;
    core::After(owner, 2, [&button] { button.interactable = true; });
    BrevantTools::AdController::Instance()._ShowRewardAd(
        [owner = engine::Ref(owner), answer](bool success, BrevantTools::AdType) {
            if (owner) answer(success);
        },
        key);
}

}  // namespace ui
