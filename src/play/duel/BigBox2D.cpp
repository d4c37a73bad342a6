/*
 * Moves the 2D note carrier and switches the camera between the sides on empty sections. Each
 * frame the carrier advances if allowed, and the camera check runs separately while a song other
 * than the tutorial is played. Disabling it also resets the spawn state that NoteEntrance2D
 * shares, so the next song starts from key 0.
 */
#include "play/duel/BigBox2D.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "play/chart/JsonSong.h"
#include "play/duel/NoteEntrance2D.h"
#include "stage/duel/PlayController.h"

namespace play {

using namespace core;
using stage::PlayController;

void BigBox2D::OnEnable() {
    NoteCarrier::OnEnable();
    targetPosition = {0, -20000, 0};
}

void BigBox2D::OnUpdate() {
    if (NotesRun() && ISMOVE) Advance();
    if (GameManager::IsPlay && CurSong().SongID != kTutorialSongId) GameCamera();
}

void BigBox2D::OnDisable() {
    NoteCarrier::OnDisable();
    NoteEntrance2D::index = 0;
    NoteEntrance2D::NoteList->clear();
}

void BigBox2D::GameCamera() {
    if (!DataManager::FindChart(CurSong().SongJsonName)) return;
    const double bpmmnum = PlayController::instance->JungeBpmCamera();
    const auto& sections = JsonSong::instance->bPMDatas;
    // Stops one section early, which also bounds the index below: with 10 sections, bar is at most
    // 8.
    if (bpmmnum + 1 >= static_cast<double>(sections.size())) return;
    const int bar = static_cast<int>(bpmmnum);
    // This runs every frame, so curbpm keeps a bar from toggling the camera twice.
    if (bar == curbpm || !sections[bar].isBpmNull || bar % PlayController::bpmnum != 0) return;

    curbpm = bar;
    IsOpenCamera = !IsOpenCamera;
    SceneBus::PostNotification(IsOpenCamera ? GameSceneEvent::Note_Belong_Other : GameSceneEvent::Note_Belong_Self,
                               this);
}

}  // namespace play
