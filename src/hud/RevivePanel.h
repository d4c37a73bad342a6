#pragma once

#include "ui/UIBase.h"

namespace engine {
class Button;
}

namespace hud {

/// The offer after a death: revive for a video, restart or give up.
class RevivePanel : public ui::UIBase {
public:
    /// From the player's death until the revive completes or the song is left.
    static inline engine::PerRun<bool> IsRevive;
    /// Falls by one with each revive; nothing limits revives by it.
    static inline engine::PerRun<int> revivenum{1};

    void Bind(engine::Binder& bind) override;

    void onReviveBtn();
    void AgainGameBtn();
    /// Gives up.
    void ClossPevivePanel();
    /// Gives up after darkening the screen.
    void DoOutAnimi();
    /// Grants the revive.
    void ReviveGame();

protected:
    void OnEnable() override;

private:
    engine::Routine Offer();
    void Grant();

    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Object> Freerevirebtn, Clossbtn;
    engine::Ref<engine::Button> adButton;
};

}  // namespace hud
