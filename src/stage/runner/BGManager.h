#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"

namespace stage {

/// The 3D background: the scrolling road and its flashing lines, the lamps rushing past, and the stage lights of each
/// singer's turn. It freezes the song while the runner is down. Fields: those below, up to OtherLight4.
class BGManager : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// Puts the road back at its start.
    void initDo();
    void showBgAnim();
    void pauseBgAnim();
    void rePlayBgAnim();
    /// Flashes the road's lines.
    void RoadLine();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void RunLampRow(int row);
    void OnOpponentTurn();
    void OnPlayerTurn();
    void LightOpponent(bool on);
    void OnBomb();
    void OnDeadEnd();

    std::shared_ptr<engine::Material> groundMaterial, RoadLineMaterial;
    /// The flash's colour, and the seconds of each of its halves.
    engine::Color newcolor{1};
    float time = 0.1f;
    /// Two pairs, whose rows leap-frog over each other.
    std::array<engine::Ref<engine::Object>, 4> lampTsArray;
    /// `OtherLight2` shines in the player's turn, the others in the opponent's.
    engine::Ref<engine::Object> OtherLight, OtherLight2;
    std::vector<engine::Ref<engine::Object>> OtherLight3;
    engine::Ref<engine::Animator> OtherLight4;

    const engine::Color oldcolor = engine::Rgb(0x00FFC1);
    float lampLength = 0;
    bool freezeDue = false;
};

}  // namespace stage
