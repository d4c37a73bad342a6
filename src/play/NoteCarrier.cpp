/*
 * Moves the notes' parent along one axis and resets the shared play state when the scene goes
 * away. `LoginNote` sets the starting offset, and from there `Advance` takes one frame's step per
 * call.
 */
#include "play/NoteCarrier.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/scene/Binder.h"
#include "hud/RevivePanel.h"
#include "hud/SongHud.h"
#include "play/GamePlayController.h"

namespace play {

using namespace core;
using namespace engine;

void NoteCarrier::Bind(Binder& bind) { bind.Field("targetPosition", targetPosition); }

void NoteCarrier::OnCreate() {
    current = this;
    SceneBus::AddListener(GameSceneEvent::LoginNote, this, &NoteCarrier::OnLoginNote);
}

void NoteCarrier::OnEnable() { isMove = false; }

void NoteCarrier::OnDisable() {
    isMove = false;
    GamePlayController::ResetClock();
    hud::SongHud::GameEnd = false;
    hud::RevivePanel::IsRevive = false;
}

bool NoteCarrier::NotesRun() { return GameConfig::LoginNote && GameManager::IsPlay; }

// The calibration is in milliseconds: 50 at a speed of 20 shifts the carrier by 50 * 20 / 1000 = 1
// unit.
void NoteCarrier::OnLoginNote() {
    calibration = SaveData::Instance().caliBrateValue;
    MoveTo(calibration * GameConfig::ConfigSpeed / 1000);
}

// The clamp prevents overshooting: from 2 with a reach of 0.5, a target of 10 gives 2.5 and one of
// 2.2 gives 2.2. The reach must not be negative.
void NoteCarrier::Advance() {
    const double reach = GameConfig::ConfigSpeed * SoundManager::SongDelta();
    MoveTo(std::clamp<double>(targetPosition[axis], offset - reach, offset + reach));
}

// The position on this axis is written from `offset` and never read back, so its rounding does not
// build up.
void NoteCarrier::MoveTo(double to) {
    offset = to;
    Vec3 position = Self().LocalPosition();
    position[axis] = offset;
    Self().SetLocalPosition(position);
}

}  // namespace play
