#pragma once

#include "ui/UIBase.h"

namespace hud {

/// Holds time and the music still while it is shown. The first song begins under it.
class PausePanel : public ui::UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void OnShow(bool animation) override;

    void ContinueGame();
    void AgainGameBtn();
    /// Quits the song.
    void ClossPevivePanel();

protected:
    void OnDisable() override;
    void OnQuit() override { holding = false; }

private:
    /// Lets time and the music run again.
    void Release();
    engine::Routine Quit();

    /// The hand of the hint; it sways in the 3D mode.
    engine::Ref<engine::Object> Icon;
    /// The rest of each mode's hint.
    engine::Ref<engine::Object> steering, tapping;
    engine::Ref<engine::Text> title;
    bool holding = false;
};

}  // namespace hud
