#pragma once

#include <array>

#include "hud/SongResult.h"
#include "ui/UIBase.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace hud {

/// The results of a 3D song: the figures, the stars, the coins and their multiplier, and where to go next.
class GameOverPanelUI : public ui::UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    /// Fills the panel and pays the coins; once after each show.
    void ShowText(const SongResult& result);

    void GoToMain();
    /// Plays the song again; after a normal end, one difficulty higher.
    void AgainGameBtn();
    void onNextBtn();
    void onGetCoinBtn_x3();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hud
