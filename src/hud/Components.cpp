/*
 * Enters the HUD's component types in the scene registry under fixed strings, which have to match
 * the names in the templates even if a class is renamed.
 */
#include "engine/scene/Registry.h"
#include "hud/GameDataUI.h"
#include "hud/GameDataUI2D.h"
#include "hud/GameOverPanelUI.h"
#include "hud/HealthBar.h"
#include "hud/PausePanel.h"
#include "hud/RevivePanel.h"
#include "hud/RewardPanel.h"

namespace hud {

using engine::Register;

void RegisterComponents() {
    // The names by which templates know this folder's components.
    Register<GameDataUI>("GameDataUI");
    Register<GameDataUI2D>("GameDataUI2D");
    Register<GameOverPanelUI>("GameOverPanelUI");
    Register<HealthBar>("HealthBar");
    Register<PausePanel>("PausePanel");
    Register<RevivePanel>("RevivePanel");
    Register<RewardPanel>("RewardPanel");
}

}  // namespace hud
