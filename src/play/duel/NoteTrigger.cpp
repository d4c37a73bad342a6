#include "play/duel/NoteTrigger.h"

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "play/duel/BigBox2D.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/NoteObj2D.h"
#include "stage/duel/BgMove.h"
#include "stage/duel/PlayController.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"

namespace play {

using namespace core;
using namespace engine;
using namespace stage;

namespace {

/// After a longer hold the opponent stops singing at once; after anything shorter, a moment later.
constexpr float kLongHoldMs = 250;
constexpr double kIdleDelay = 0.1;

void SendOpponentToIdle() {
    (PlayController::instance->IsSelfController ? Dad_Anmition::Other_AnmiType : BF_Anmition::Self_AnmiType) =
        kOpponentIdle;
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
        Self().Need<BoxCollider>().center.y = -BigBox2D::CaliBrateValue / 1000 * GameConfig::ConfigSpeed;
    });
    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [] {
        GamePlayController2D::instance->BoxTriggerInit();
        SendOpponentToIdle();
    });
}

void NoteTrigger::OnUpdate() {
    if (!idleTime || Time::Now() < *idleTime) return;
    idleTime.reset();
    SendOpponentToIdle();
}

void NoteTrigger::OnTriggerEnter(BoxCollider& part) {
    NoteObj2D* note = part.Self().GetInParents<NoteObj2D>();
    if (!note) return;
    AnnounceTurn(*note);
    if (!note->Note_Who) {
        FlashBackdrop(note->Note_Type);
    } else if (part.Self().name == "Head") {
        note->IsTrigger = true;
        GamePlayController2D::instance->AddArrowQue(note->Note_Type, *note);
    }
    SceneBus::PostNotification(
        note->Note_SpecialScene ? GameSceneEvent::SpecialSceneNear : GameSceneEvent::SpecialSceneFar, this);
    if (!note->Note_Who && note->Note_End && part.Self().name == "End" && note->Note_Continued > kLongHoldMs)
        SendOpponentToIdle();
}

void NoteTrigger::OnTriggerExit(BoxCollider& part) {
    NoteObj2D* note = part.Self().GetInParents<NoteObj2D>();
    if (!note) return;
    const std::string& name = part.Self().name;
    if (note->Note_Who) {
        if (name == "Head") note->LetPass();
    } else if (note->Note_End && name == (note->NoteType == NoteObj2D::kTap ? "Head" : "End")) {
        if (note->Note_Continued < kLongHoldMs)
            idleTime = Time::Now() + kIdleDelay;
        else
            SendOpponentToIdle();
    }
}

void NoteTrigger::AnnounceTurn(const NoteObj2D& note) {
    const int song = CurSong().Id();
    if (song == 1001 || song == 1109 || song == 1127) return;
    const bool duet = song == 1126 && note.Note_Who;
    if (duet) GamePlayController2D::instance->SetSinger(note.SceondBfNote);
    if (note.Note_Who != note.mustHitSection) return;

    if (duet && note.SceondBfNote)
        SceneFloatBus::PostNotification(GameSceneEvent::Camera_MOVEX, this, 0);
    else
        SceneBus::PostNotification(note.Note_Who ? GameSceneEvent::Note_Belong_Self : GameSceneEvent::Note_Belong_Other,
                                   this);
}

void NoteManager::OnCreate() {
    // The last song may have ended on a miss or an alternate note.
    for (int lane = 0; lane < kLaneCount; ++lane) NoteObj2D::IsMiss(lane) = false;
    NoteObj2D::Is_Alt = false;

    Note2DBus::AddListener(GameSceneEvent::NoteMiss, this, [](NoteObj2D& note) {
        if (note.Note_Who) NoteObj2D::IsMiss(note.Note_Type) = true;
    });
    Note2DBus::AddListener(GameSceneEvent::NoteTrigger, this, [](NoteObj2D& note) { note.Trigger(); });
    Note2DBus::AddListener(GameSceneEvent::Note_Btn_Up, this, [](NoteObj2D& note) { note.IsKeepDown = false; });
}

}  // namespace play
