/*
 * Carries one arrow through a life in the pool. Activation resets it, BodySelf shapes it, and
 * OnUpdate then acts on it while OutPool is set, until LeavePlay hands it back. A player's arrow
 * waits for NoteTrigger to set IsTrigger and queue it, then takes a press through Hit and is
 * rated. An opponent's arrow plays itself when the music reaches it. Both meet in Trigger, which
 * consumes the head, while AdvanceHold uses up a hold's body. Lane presses and queues live in
 * GamePlayController2D, and results go out on the event buses.
 */
#include "play/duel/NoteObj2D.h"

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/IsAnyOf.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/time/Time.h"
#include "play/duel/BigBox2D.h"
#include "play/duel/ButtonEffect2D.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/LaneNotices.h"
#include "play/duel/NotePool2D.h"
#include "stage/CameraSetting.h"
#include "stage/duel/PlayController.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"

namespace play {

using namespace core;
using namespace engine;
using namespace stage;

namespace {

// Milliseconds on either side of a note's calibrated time.
constexpr float kPerfectWindow = 50, kArrivalWindow = 20;
/// A hold is done once its body has shrunk to this scale.
constexpr float kSpentBody = 0.6f;
/// How far below the receptors an arrow's end goes before it leaves play, in world units.
constexpr float kRunOut = 4.5f;
/// After a revive the player has this long before the next arrow.
constexpr float kReviveGraceMs = 1000;
constexpr int kLastTaughtRound = 9;

/// Runs or stops the state machine of one of the stage's singers. One that stops is sent back to idle.
void SetSinging(std::string_view child, bool singing) {
    // A missing stage, child or singer leaves everything as it was, so a scene without the named
    // singer is fine.
    Object* stage = GameManager::Instance().CurModeScene;
    Object* object = stage ? stage->Find(child) : nullptr;
    Singer* singer = object ? object->Get<Singer>() : nullptr;
    if (!singer) return;
    singer->SetEnabled(singing);
    if (singing) return;
    singer->parameter.animator->speed = 1;
    singer->parameter.animator->Play("Other_Idle", 0);
}

}  // namespace

// The order of the flags is the lane numbering: 0 left, 1 down, 2 up, 3 right. Any other lane
// makes at() throw.
bool& NoteObj2D::IsMiss(int lane) {
    const std::array flags{&*IsMiss_Left, &*IsMiss_Down, &*IsMiss_Up, &*IsMiss_Right};
    return *flags.at(lane);
}

// When IsSelfController is false the sides swap: the player's notes then drive Dad_Anmition, and
// the opponent's drive BF_Anmition.
int& NoteObj2D::RequestCodeOf(bool playersNote) {
    return playersNote == PlayController::instance->IsSelfController ? *BF_Anmition::Self_AnmiType
                                                                     : *Dad_Anmition::Other_AnmiType;
}

void NoteObj2D::OnCreate() {
    NoteHead = Self().At("Head");
    NoteBody = Self().At("Body");
    NoteEnd = Self().At("End");
    HeadImg = NoteHead->Need<SpriteRenderer>();
    BodyImg = NoteBody->Need<SpriteRenderer>();
    EndImg = NoteEnd->Need<SpriteRenderer>();
    NoteTap = Self().At("Tap");
    NoteClickTap = Self().At("click");

    const float fit = CameraSetting::CameraMult;
    BodySize = BodyImg->sprite->size.y / 100 * fit;
    EndSize = EndImg->sprite->size.y / 100 * fit;
    Self().scale = {fit, fit, 0};

    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, &NoteObj2D::OnRevived);
    SceneFloatBus::AddListener(GameSceneEvent::HudFade, this, &NoteObj2D::FadeTail);
    SceneFloatBus::AddListener(GameSceneEvent::HudFadeNote, this, &NoteObj2D::SetAlpha);
}

void NoteObj2D::OnEnable() {
    // Clears what the last use left behind. OutPool goes false too, so whoever takes the arrow
    // must set it after activation or OnUpdate does nothing. concealed has to be cleared before
    // SetAlpha, which returns early while it is set.
    OutPool = IsTrigger = IsKeepDown = IsOtherTrigger = isDestorHead = isDestorAll = false;
    concealed = OnceStay = OnceEnter = false;
    for (SpriteRenderer* part : Images()) part->SetEnabled(true);
    SetAlpha(GameManager::Instance().isbgmask ? 0 : 1);
    NoteTap->SetActive(false);
    NoteClickTap->SetActive(false);
}

void NoteObj2D::BodySelf(float length, float holdMs) {
    // The comparisons are exact: 0 gives a tap and 150 an end cap without a body, while 149 or 151
    // gives a full hold.
    NoteType = holdMs == 0 ? kTap : holdMs == 150 ? kCapOnlyHold : kHold;
    NoteEnd->SetActive(NoteType != kTap);
    NoteBody->SetActive(NoteType == kHold);
    if (NoteType != kTap) DrawBodySelf(length);
}

void NoteObj2D::DrawBodySelf(float length) {
    // The shared sizes include the screen fit, so dividing by the arrow's own scale turns them
    // into local units. With BodySize 0.5, EndSize 0.4, scale 1 and length 4, the body is 2 high
    // and centred at 1, and the cap is centred at 2.2, right on top of it.
    const float body = BodySize / Self().scale.y * length, end = EndSize / Self().scale.y;
    NoteBody->scale.y = length;
    NoteBody->SetLocalPosition({0, body / 2, 0});
    NoteEnd->SetLocalPosition({0, body + end / 2, 0});
}

void NoteObj2D::OnUpdate() {
    if (!OutPool) return;
    // At speed 9 the run-out takes 4.5 / 9 * 1000 = 500 ms, so a note at 10000 with a hold of 400
    // leaves after 10900.
    const double leavingMs = Note_Reach + Note_Continued + kRunOut / GameConfig::ConfigSpeed * 1000;
    if (GameConfig::LoginNote && GameManager::IsPlay && SoundManager::MusicMs() > leavingMs) {
        // With a late calibration the hit zone reaches further down than an arrow goes.
        if (IsTrigger) LetPass();
        LeavePlay();
        return;
    }

    // A player's hold advances while it is held and still triggered; an opponent's does so from
    // the moment it has played.
    const bool sounding = Note_Who ? IsKeepDown && IsTrigger && NoteType != kTap : IsOtherTrigger;
    if (sounding && !isDestorAll) AdvanceHold();
    if (!Note_Who) {
        if (!IsOtherTrigger && BigBox2D::ISMOVE && IsWithin(kArrivalWindow)) PlayOpponent();
        return;
    }
    // Hit runs again in each frame of a hold. It comes before the halt and the rating, so that a
    // tap just played no longer stops the song and is rated in the frame of its press.
    if (IsTrigger && Judge() && JugeQue()) Hit();
    if (IsTrigger && IsFirstPlayLesson()) HaltOnFirstPlay();
    if (isDestorHead && !OnceStay) Rate();
}

bool NoteObj2D::IsWithin(float windowMs) const {
    // The bound is exclusive. With a note at 10000, a calibration of 30 and a window of 50, 10079
    // is inside and 10080 is not.
    return std::abs(SoundManager::MusicMs() - (Note_Reach + BigBox2D::CaliBrateValue)) < windowMs;
}

bool NoteObj2D::IsFirstPlayLesson() const {
    return !SaveData::Instance().isAcceptProctol && roudnum <= kLastTaughtRound;
}

bool NoteObj2D::Judge() const { return GamePlayController2D::instance->Held(Note_Type); }

// Of several arrows waiting in one lane, the front one alone may take the press.
bool NoteObj2D::JugeQue() const { return GamePlayController2D::instance->FirstArrow(Note_Type) == this; }

void NoteObj2D::AdvanceHold() {
    Object& body = *NoteBody;
    // A cap-only hold has no body to use up, so it skips this branch and finishes at once.
    if (NoteType == kHold && body.scale.y > kSpentBody) {
        // The distance fallen in this frame, in units of body scale: 0.02 s at speed 6 with
        // BodySize 0.5 takes off 0.24. The cap keeps the scale from going below zero.
        const float used = std::min<float>(Time::Delta() * GameConfig::ConfigSpeed / BodySize, body.scale.y);
        body.scale.y -= used;
        // Raising the centre by half the loss keeps the top against the end cap, so the body is
        // eaten from below.
        body.SetLocalPosition(body.LocalPosition() + Vec3(0, used * BodySize / Self().scale.y / 2, 0));
        // Letting go clears IsTrigger, so the rest of the hold can't be picked up again.
        if (!Judge()) btn_false();
        return;
    }
    // The parts stay active, so that the hit zone still sees them go.
    btn_false();
    BodyImg->SetEnabled(false);
    EndImg->SetEnabled(false);
    isDestorAll = true;
    if (!PlayController::instance->IsSelfController) Dad_Anmition::Other_AnmiType = kOpponentIdle;
}

void NoteObj2D::Hit() {
    // Read before Trigger, which sets isDestorHead. It limits a held shadow note to one miss.
    const bool first = !isDestorHead;
    IsKeepDown = true;
    Trigger();
    // Playing a shadow note counts as a miss, and the early return keeps the singer from singing
    // it.
    if (ShadowNote) {
        if (first) Note2DBus::PostNotification(GameSceneEvent::NoteMiss, this, *this);
        return;
    }
    SceneBus::PostNotification(kLanePressed[Note_Type], this);
    int& requestCode = SceondBfNote ? *BF2_Anmition::Self2_AnmiType : RequestCodeOf(true);
    requestCode = Note_Type;
    GamePlayController2D::instance->SetSinger(SceondBfNote);
}

void NoteObj2D::Rate() {
    OnceStay = true;
    if (NoteType == kTap)
        ButtonEffect2D::instance->ShortLight(true, Note_Type);
    else
        ButtonEffect2D::instance->LongLight(true, Note_Type);
    if (ShadowNote) return;
    Utility::Vibrate(SaveData::Instance().vibrateValue);
    const auto rating = IsWithin(kPerfectWindow) ? GameSceneEvent::NotePerfect : GameSceneEvent::NoteCool;
    Note2DBus::PostNotification(rating, this, *this);
}

void NoteObj2D::PlayOpponent() {
    IsOtherTrigger = true;
    Note2DBus::PostNotification(GameSceneEvent::NoteOtherTrigger, this, *this);
    Trigger();
    // After the casting, since a machine that starts to run puts its code back to idle.
    RequestCodeOf(false) = Note_Type;
}

void NoteObj2D::CastOpponents() const {
    const int song = CurSong().Id();
    // Song 1192 leaves Is_Alt alone and switches singers below instead.
    if (song != 1192) Is_Alt = Note_Altanmi;
    if (!IsAnyOf(song, {1169, 1170, 1192})) return;
    // A plain note runs "ot", an alternate one "ot1", and Togethe_Anim runs both.
    SetSinging("ot", !Note_Altanmi || Togethe_Anim);
    SetSinging("ot1", Note_Altanmi || Togethe_Anim);
    if (Note_Altanmi || Togethe_Anim) Dad_Anmition1::Other_AnmiType1 = Note_Type;
}

void NoteObj2D::HaltOnFirstPlay() {
    if (!OnceEnter && IsWithin(kArrivalWindow)) {
        OnceEnter = true;
        NoteClickTap->SetActive(true);
        NoteTap->SetActive(false);
        BigBox2D::ISMOVE = false;
    }
    // Asked in every frame, because closing the pause panel resumes the tracks.
    if (OnceEnter && SoundManager::instance->BgmAudio->IsPlaying()) SoundManager::instance->StopBgSound();
}

// Safe to repeat, as a held note does: the long button effect starts just once, while the head is
// still whole. A tap is finished here, a hold later in AdvanceHold.
void NoteObj2D::Trigger() {
    if (Note_Who && !isDestorHead) ButtonEffect2D::instance->Btn_Long(Note_Type);
    isDestorHead = true;
    HeadImg->SetEnabled(false);
    NoteTap->SetActive(false);
    if (NoteType == kTap) {
        btn_false();
        isDestorAll = true;
    }
    if (!Note_Who) CastOpponents();
}

void NoteObj2D::btn_false() {
    IsTrigger = false;
    if (!Note_Who) return;
    NoteClickTap->SetActive(false);
    // Restarts the song only if this very note stopped it.
    if (std::exchange(OnceEnter, false)) {
        BigBox2D::ISMOVE = true;
        SoundManager::instance->ResumeBgSound();
    }
    ButtonEffect2D::instance->LongLight(false, Note_Type);
    SceneBus::PostNotification(kLaneReleased[Note_Type], this);
    ButtonEffect2D::instance->EndEffect(Note_Type);
    // Moves the lane's next arrow to the front. Clearing Held afterwards uses up the press, so it
    // can't play that arrow as well.
    GamePlayController2D::instance->DequeArrowQue(Note_Type);
    GamePlayController2D::instance->Held(Note_Type) = false;
}

void NoteObj2D::LetPass() {
    // A hold whose head was played stays queued while its body runs. For an unplayed one, clearing
    // IsTrigger below keeps OnUpdate from posting the same miss again.
    if (isDestorHead) return;
    GamePlayController2D::instance->DequeArrowQue(Note_Type);
    IsTrigger = false;
    if (!ShadowNote) Note2DBus::PostNotification(GameSceneEvent::NoteMiss, this, *this);
}

void NoteObj2D::LeavePlay() {
    // A hold still being played must release its lane before the arrow goes back, or its light and
    // queue entry would remain.
    if (IsTrigger) btn_false();
    OutPool = false;
    NotePool2D::instance->ReturnPool(Self());
}

void NoteObj2D::Conceal() {
    // The order matters, since SetAlpha does nothing once concealed is set.
    SetAlpha(0);
    concealed = true;
}

void NoteObj2D::SetAlpha(float alpha) {
    if (concealed) return;
    for (SpriteRenderer* part : Images()) {
        // A fade still running would overwrite the new alpha.
        KillTweens(*part);
        part->color.a = alpha;
    }
}

void NoteObj2D::FadeTail(float alpha) {
    if (!OutPool || concealed) return;
    tween::Fade(*BodyImg, alpha, 0.7f);
    tween::Fade(*EndImg, alpha, 0.7f);
}

void NoteObj2D::OnRevived() {
    if (!OutPool) return;
    // With the music at 20000, a note at 20900 leaves without a miss and one at 21000 stays and is
    // shown again.
    if (Note_Reach < SoundManager::MusicMs() + kReviveGraceMs)
        LeavePlay();
    else
        SetAlpha(1);
}

}  // namespace play
