/*
 * Scrolls the road and the lamp rows with repeating tweens, flashes the road's lines on AtkShake
 * and moves the light and the opponent's scale as the turns change. OnEnable starts the motion
 * from a reset state. When DeadShake finds the runner beaten, the sound and the scrolling stop at
 * once, while GameManager::IsPlay falls later in the frame, through freezeDue. DeadEnd sets all
 * three going again, so whatever is added to the freeze needs its counterpart there.
 */
#include "stage/runner/BGManager.h"

#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "stage/runner/BossChange.h"
#include "stage/runner/PlayerController.h"

namespace stage {

using namespace core;
using namespace engine;

namespace {

constexpr float lampEndPoint = -200, lampSpeed = 200;

void ScaleOpponent(float to) { tween::Scale(GameManager::Instance().BossChange->Self(), to, 0.2f); }

}  // namespace

void BGManager::Bind(Binder& bind) {
    bind.Field("groundMaterial", groundMaterial);
    bind.Field("RoadLineMaterial", RoadLineMaterial);
    bind.Field("newcolor", newcolor);
    bind.Field("time", time);
    bind.Field("lampTsArray", lampTsArray);
    bind.Field("OtherLight", OtherLight);
    bind.Field("OtherLight2", OtherLight2);
    bind.Field("OtherLight3", OtherLight3);
    bind.Field("OtherLight4", OtherLight4);
}

void BGManager::OnCreate() {
    GameManager::Instance().BGManager = this;
    SceneBus::AddListener(GameSceneEvent::AtkShake, this, &BGManager::RoadLine);
    SceneBus::AddListener(GameSceneEvent::Note_Belong_Self, this, &BGManager::OnPlayerTurn);
    SceneBus::AddListener(GameSceneEvent::Note_Belong_Other, this, &BGManager::OnOpponentTurn);
    SceneBus::AddListener(GameSceneEvent::DeadShake, this, &BGManager::OnBomb);
    SceneBus::AddListener(GameSceneEvent::DeadEnd, this, &BGManager::OnDeadEnd);
}

void BGManager::OnEnable() {
    // OnDisable can kill a flash halfway, which leaves the material between its two colours.
    RoadLineMaterial->color = oldcolor;
    initDo();
    showBgAnim();
}

void BGManager::OnDisable() {
    // The materials outlive the scene, and so would their tweens.
    KillTweens(*groundMaterial);
    KillTweens(*RoadLineMaterial);
}

void BGManager::initDo() {
    KillTweens(*groundMaterial);
    groundMaterial->textureOffset = Vec2(0);
}

// With a ConfigSpeed of 30 the texture shifts by 2 in 10 seconds: 2 * 150 = 300 units of road, or
// 30 a second. Incremental loops add the next shift to the last, so the road does not jump back.
void BGManager::showBgAnim() {
    // At the notes' pace, for a texture that covers 150 units of road.
    tween::Offset(*groundMaterial, {0, GameConfig::ConfigSpeed / 15}, 10)
        .SetEase(Ease::Linear)
        .Loops(kForever, Loop::Incremental);

    const MeshRenderer& lamps = lampTsArray[0]->Need<MeshRenderer>("Upper_lamp2");
    // The mesh bounds are unscaled, hence the factor. The first row's length serves for every row.
    lampLength = lamps.mesh->boundsSize.z * lamps.Self().WorldScale().z;
    for (int row = 0; row < std::ssize(lampTsArray); ++row) RunLampRow(row);
}

void BGManager::RunLampRow(int row) {
    // Being speed-based, the tween takes 200 as units per second: from z = 100 it covers 300 units
    // in 1.5 seconds.
    tween::LocalMove(*lampTsArray[row], tween::Z, lampEndPoint, lampSpeed)
        .SpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this, row] {
            Vec3 position = lampTsArray[row]->LocalPosition();
            // The xor pairs row 0 with 1 and row 2 with 3. A row that reaches the end goes one
            // length behind its partner, wherever that is now, so the pair stays joined.
            position.z = lampTsArray[row ^ 1]->LocalPosition().z + lampLength;
            lampTsArray[row]->SetLocalPosition(position);
            RunLampRow(row);
        });
}

void BGManager::pauseBgAnim() {
    PauseTweens(*groundMaterial);
    for (const auto& row : lampTsArray) PauseTweens(*row);
}

void BGManager::rePlayBgAnim() {
    ResumeTweens(*groundMaterial);
    for (const auto& row : lampTsArray) ResumeTweens(*row);
}

void BGManager::RoadLine() {
    tween::ColorTo(*RoadLineMaterial, newcolor, time).SetEase(Ease::Linear).OnComplete([this] {
        tween::ColorTo(*RoadLineMaterial, oldcolor, time).SetEase(Ease::Linear);
    });
}

void BGManager::OnOpponentTurn() {
    LightOpponent(true);
    ScaleOpponent(4.8f);
}

void BGManager::OnPlayerTurn() {
    ScaleOpponent(4.314f);
    After(this, 0.5, [this] { LightOpponent(false); });
}

void BGManager::LightOpponent(bool on) {
    OtherLight2->SetActive(!on);
    OtherLight->SetActive(on);
    for (const auto& light : OtherLight3) light->SetActive(on);
    OtherLight4->Play(on ? "scene_stage" : "empty");
}

void BGManager::OnBomb() {
    // PlayerController::TakeBomb lowers the health on this same event, and must have run for the
    // fatal hit to show here.
    if (!IsRunnerBeaten()) return;
    freezeDue = true;
    SoundManager::instance->StopBgSound();
    pauseBgAnim();
}

void BGManager::OnLateUpdate() {
    // Only after the updates: the tracks have played this frame, so the notes and the clock must have it too.
    if (std::exchange(freezeDue, false)) GameManager::IsPlay = false;
}

void BGManager::OnDeadEnd() {
    GameManager::IsPlay = true;
    SoundManager::instance->ResumeBgSound();
    rePlayBgAnim();
}

}  // namespace stage
