/*
 * Runs the player's character: it turns collisions with notes into hits and crashes, and keeps the
 * health, the shields and the way from death to revival. Hit and Crash post events that the stage,
 * the camera and the score displays can answer, and a crash comes back to this class as DeadShake,
 * handled by TakeBomb. A fatal bomb posts Revive after a second, and ReviveSuccess leads through
 * PlayerRevive to DeadEnd, which lets the song go on.
 */
#include "stage/runner/PlayerController.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Prefab.h"
#include "hud/GameDataUI.h"
#include "hud/RevivePanel.h"
#include "play/runner/Note.h"
#include "play/runner/NoteObj.h"
#include "stage/singers/DadFSM.h"

namespace stage {

using namespace core;
using namespace engine;
using hud::GameDataUI;
using play::NoteObj;

namespace {

constexpr int kRunLayer = 0, kAttackLayer = 1;
constexpr float kBombDamage = 9.5f, kFirstSongBombDamage = 2;
constexpr double kShieldSeconds = 0.4;

}  // namespace

// The exact comparison relies on TakeBomb stopping the health at 0. While isAcceptProctol is
// unset, the runner cannot be beaten, even with no health left.
bool IsRunnerBeaten() { return GameDataUI::NowHp_Value == 0 && SaveData::Instance().isAcceptProctol; }

void PlayerController::OnCreate() {
    const char* skin = DataManager::skinList.at(SaveData::Instance().skinId);
    playerAC = Instantiate(fmt::format("Prefab/GameScene/{}", skin), &Self()).GetInChildren<Animator>();
    playerAC->Play("run", kRunLayer);
    clickloop = Self().At("ef_hit2_loop");
    GameManager::Instance().playerObj = Self();
    // Decoded now, so that the first touch does not stumble.
    for (const char* sound : {MusicName::hit, MusicName::bomb}) AudioManager::Instance().Source(sound);

    SceneBus::AddListener(GameSceneEvent::DeadShake, this, &PlayerController::TakeBomb);
    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, &PlayerController::PlayerRevive);
    SceneBus::AddListener(GameSceneEvent::PlayerTurn, this, [this] {
        // Turns the runner round: 0 becomes 180, and any other angle goes back to 0.
        Self().rotation = {0, Self().rotation.y == 0 ? 180 : 0, 0};
    });
    SceneBus::AddListener(GameSceneEvent::LoginNote, this, &PlayerController::initGame);
}

void PlayerController::initGame() {
    IsShield = false;
    IsReviveShield = false;
    GameManager::Instance().isDead = false;
    GameManager::Instance().isTouch = true;
}

void PlayerController::OnTriggerEnter(BoxCollider& other) {
    // A dead runner still touches the notes around it, and these must neither score nor hurt.
    if (GameManager::Instance().isDead) return;
    Object& arrow = other.Self();
    if (arrow.tag == NoteObj::kPlayerTag)
        Hit(arrow.Need<NoteObj>());
    else if (arrow.tag == NoteObj::kOpponentTag)
        Crash(arrow.Need<NoteObj>());
}

void PlayerController::OnTriggerExit(BoxCollider& other) {
    if (auto* note = other.Self().Get<NoteObj>()) note->IsTrigger = false;
    // Leaving a note ends the hold's loop effect and frees the attack layer.
    EndHold();
}

void PlayerController::Hit(NoteObj& note) {
    // A note is judged once. A hold that the runner slipped off may still be taken up again.
    const bool counts = note.AwaitsHit();
    if (note.IsMissed()) return;
    SceneBus::PostNotification(GameSceneEvent::AtkShake, this);
    note.Self().Need<play::Note>().initNote();
    note.IsTrigger = true;
    Clicksingle();
    initplayergame(note);
    if (note.IsHold()) {
        note.HideHead();
        // The loop effect stays on until EndHold, which runs when the runner leaves a note or
        // dies.
        Clickloop(true);
    } else {
        // BlackMask answers this with a trail from the note's lane. A hold does not post it here.
        NoteBus::PostNotification(GameSceneEvent::Atk_Boss, this, note);
        AnimatorHit();
        note.ReturnToPool();
    }
    atkAnim(!note.IsHold());
    // A hold taken up again plays its effects but is not judged a second time.
    if (counts) NoteBus::PostNotification(GameSceneEvent::NoteTrigger, this, note);
}

void PlayerController::Crash(NoteObj& note) {
    PlaySound(MusicName::bomb);
    // TakeBomb lowers the health on this event, BGManager checks for the freeze and CameraShake
    // shakes.
    SceneBus::PostNotification(GameSceneEvent::DeadShake, this);
    SceneBus::PostNotification(GameSceneEvent::Note_Belong_Other, this);
    Dad_Anmition::Other_AnmiType = note.Note_Type;
    Self().Need<ParticleSystem>("ef_die").Play();
    NoteBus::PostNotification(GameSceneEvent::NoteMiss, this, note);
    note.ReturnToPool();
    if (note.Note_End) After(this, 0.5, [] { Dad_Anmition::Other_AnmiType = kOpponentIdle; });
}

void PlayerController::Clicksingle() {
    Object& burst = Self().At(GameDataUI::Combo_num >= GameConfig::moreCombo ? "ef_hit2" : "ef_Hit");
    burst.SetActive(true);
    burst.Need<ParticleSystem>().Play();
}

void PlayerController::atkAnim(bool loop) {
    playerAC->Play(!loop ? "parry" : atkState == 0 ? "atk1" : "atk2", kAttackLayer);
    // Taps alternate, so three of them play atk1, atk2, atk1. A hold plays parry and leaves the
    // turn as it was.
    if (loop) atkState = 1 - atkState;
}

void PlayerController::initplayergame(NoteObj& note) { note.Self_Hit->SetActive(false); }

void PlayerController::Clickloop(bool isopen) { clickloop->SetActive(isopen); }

void PlayerController::AnimatorHit() { PlaySound(MusicName::hit); }

void PlayerController::EndHold() {
    // The attack layer lies over the run layer, so emptying it leaves the run going.
    playerAC->Play("empty", kAttackLayer);
    Clickloop(false);
}

void PlayerController::TakeBomb() {
    float& health = GameDataUI::NowHp_Value;
    if (!IsShield && !IsReviveShield)
        health -= SaveData::Instance().isAcceptProctol ? kBombDamage * (1 - GameDataUI::Skin_Hp_Effect)
                                                       : kFirstSongBombDamage;
    health = std::max(health, 0.0f);

    if (IsRunnerBeaten()) {
        hud::RevivePanel::IsRevive = true;
        PlayerDie();
        SoundManager::instance->StopBgSound();
        After(this, 1, [this] { SceneBus::PostNotification(GameSceneEvent::Revive, this); });
    } else {
        // Bombs that follow within 0.4 seconds cost no health.
        IsShield = true;
        After(this, kShieldSeconds, [] { IsShield = false; });
    }
}

void PlayerController::PlayerDie() {
    EndHold();
    playerAC->Play("die");
    GameManager::Instance().isDead = true;
    GameManager::Instance().isTouch = false;
    // Stays up through the revival, until a second after PlayerRevive.
    IsReviveShield = true;
}

void PlayerController::PlayerRevive() {
    playerAC->Play("run", kRunLayer);
    GameManager::Instance().isDead = false;
    // The song is still frozen during this second. The shield drops just before DeadEnd sets the
    // music and the road going.
    After(this, 1, [this] {
        IsReviveShield = false;
        SceneBus::PostNotification(GameSceneEvent::DeadEnd, this);
    });
}

}  // namespace stage
