/*
 * Reacts to arrow parts crossing the receptor row. A player's head entering marks and queues its
 * note for NoteObj2D to judge, and the head leaving lets the note pass. An opponent's parts flash
 * the backdrop, and the last note of a run returns the singer to idle, either at once or through
 * idleTime, which OnUpdate watches. Head, body and end have their own colliders, so one hold can
 * cause several entries and exits.
 */
#include "play/duel/NoteTrigger.h"

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/IsAnyOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "play/duel/BigBox2D.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/NoteObj2D.h"
#include "stage/duel/BgMove.h"
#include "stage/singers/DadFSM.h"

namespace play {

using namespace core;
using namespace engine;
using namespace stage;

namespace {

/// After a longer hold the opponent stops singing at once; after anything shorter, a moment later.
constexpr float kLongHoldMs = 250;
constexpr double kIdleDelay = 0.1;

void SendOpponentToIdle() {
    // Goes through RequestCodeOf, so it reaches whichever singer has the opponent's notes when the
    // sides are swapped.
    NoteObj2D::RequestCodeOf(false) = kOpponentIdle;
    Dad_Anmition1::Other_AnmiType1 = kOpponentIdle;
}

void FlashBackdrop(int lane) {
    const GameManager& game = GameManager::Instance();
    if (!game.isbgmask || !game.bgaskObj) return;
    if (BgMaskArray2D* backdrop = game.bgaskObj->Get<BgMaskArray2D>()) backdrop->Show(lane);
}

}  // namespace

void NoteTrigger::OnCreate() {
    // The arrows fall, so a later calibration lies lower.
    SceneBus::AddListener(GameSceneEvent::SoundStart, this, [this] {
        // A calibration of 100 ms at speed 6 lowers the zone by 0.6 units.
        Self().Need<BoxCollider>().center.y = -BigBox2D::CaliBrateValue / 1000 * GameConfig::ConfigSpeed;
    });
    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [] {
        GamePlayController2D::instance->BoxTriggerInit();
        SendOpponentToIdle();
    });
}

void NoteTrigger::OnUpdate() {
    if (!idleTime || Time::Now() < *idleTime) return;
    // Cleared so that the delay fires once; a later note end simply sets it anew.
    idleTime.reset();
    SendOpponentToIdle();
}

void NoteTrigger::OnTriggerEnter(BoxCollider& part) {
    NoteObj2D* note = part.Self().GetInParents<NoteObj2D>();
    if (!note) return;
    AnnounceTurn(*note);
    if (!note->Note_Who) {
        FlashBackdrop(note->Note_Type);
    } else if (note->NoteHead == &part.Self()) {
        // Done for the head alone, so a hold is queued once, and the queue follows the order of
        // arrival.
        note->IsTrigger = true;
        GamePlayController2D::instance->AddArrowQue(note->Note_Type, *note);
    }
    SceneBus::PostNotification(
        note->Note_SpecialScene ? GameSceneEvent::SpecialSceneNear : GameSceneEvent::SpecialSceneFar, this);
    // A long hold ends the singing as its cap arrives, without waiting for the cap to leave.
    if (!note->Note_Who && note->Note_End && note->NoteEnd == &part.Self() && note->Note_Continued > kLongHoldMs)
        SendOpponentToIdle();
}

void NoteTrigger::OnTriggerExit(BoxCollider& part) {
    NoteObj2D* note = part.Self().GetInParents<NoteObj2D>();
    if (!note) return;
    const bool isHead = note->NoteHead == &part.Self(), isEnd = note->NoteEnd == &part.Self();
    // The part that counts as last is the head for a tap and the cap for a hold. A length of
    // exactly 250 misses the early stop on entry but goes to idle here without delay.
    if (note->Note_Who) {
        if (isHead) note->LetPass();
    } else if (note->Note_End && (note->NoteType == NoteObj2D::kTap ? isHead : isEnd)) {
        if (note->Note_Continued < kLongHoldMs)
            idleTime = Time::Now() + kIdleDelay;
        else
            SendOpponentToIdle();
    }
}

void NoteTrigger::AnnounceTurn(const NoteObj2D& note) {
    const int song = CurSong().Id();
    if (IsAnyOf(song, {1001, 1109, 1127})) return;
    const bool duet = song == 1126 && note.Note_Who;
    // Chosen before the section check, so the right singer is set even when the camera stays put.
    if (duet) GamePlayController2D::instance->SetSinger(note.SceondBfNote);
    // Only a note of the side whose section it is turns the camera.
    if (note.Note_Who != note.mustHitSection) return;

    if (duet && note.SceondBfNote)
        SceneFloatBus::PostNotification(GameSceneEvent::Camera_MOVEX, this, 0);
    else
        SceneBus::PostNotification(note.Note_Who ? GameSceneEvent::Note_Belong_Self : GameSceneEvent::Note_Belong_Other,
                                   this);
}

}  // namespace play
