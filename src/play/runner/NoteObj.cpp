#include "play/runner/NoteObj.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/SaveData.h"
#include "core/TimeReady.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "hud/SongHud.h"
#include "play/runner/BigBox.h"
#include "play/runner/Note.h"
#include "stage/runner/PlayerController.h"
#include "stage/singers/DadFSM.h"

namespace play {

using namespace core;
using namespace engine;

namespace {

/// The arrow's turn about Z, by lane.
constexpr float kArrowAngles[kLaneCount] = {-90, 180, 0, 90};
constexpr float kHintHeight = 6.5f;
/// Out of the stage's gate a block swells to `kFarSize` times its size. It has its own again before it can be touched.
constexpr float kFarSize = 1.9f, kGateZ = 228, kFarZ = 205, kNearZ = 45;

/// A hold body's length at a depth scale of 1, and the scale at which it is used up.
constexpr float kBodyLength = 5.066f * 4.6f, kSpentScale = 0.2f;
constexpr float kHoldTickSeconds = 0.1f;

// Milliseconds on the song clock.
constexpr float kMissedBefore = 70, kOpponentWindow = 20, kRunEndsAfter = 200, kLeavesAfter = 500;

}  // namespace

void NoteObj::Bind(Binder& bind) {
    bind.Field("holdBodies", holdBodies);
    bind.Field("FlameObj", FlameObj);
    bind.Field("Combo_EF", Combo_EF);
    bind.Field("Self_Hit", Self_Hit);
    bind.Field("Other_Hit", Other_Hit);
    bind.Field("laneLight", laneLight);
}

void NoteObj::OnCreate() { head = Self().Need<MeshRenderer>(); }

void NoteObj::OnEnable() {
    OutPool = true;
    IsFirstRound = IsTrigger = OnceExit = OnceOtherPlay = overdue = false;
    Self().scale = Vec3(1);
    Self().SetLocalPosition(Vec3(0));
    head->SetEnabled(true);
    for (Object* effect : {FlameObj, Combo_EF, Self_Hit, Other_Hit}) effect->SetActive(false);
}

void NoteObj::Show(const NoteData& note, std::shared_ptr<Material> material) {
    Index = note.Index;
    Note_Reach = note.Note_Reach;
    Note_Continued = note.Note_Continued;
    Note_Type = note.Note_Type;
    Note_Who = note.Note_Who;
    Note_End = note.End_Note;
    Note_Overlap = note.Note_Overlap;
    Note_SpecialScene = note.Note_SpecialScene;
    IsFirstRound = note.IsFirstRound;
    Note_Altanmi = !Note_Who && note.Note_Altanmi;
    NoteType = !Note_Who || Note_Continued <= 0 ? 0 : Note_Continued == 150 ? 1 : 2;

    Self().tag = Note_Who ? kPlayerTag : kOpponentTag;
    Self().rotation = {0, 180, kArrowAngles[Note_Type]};
    Self().Need<Note>().arrow_dir = Note_Type;
    head->material = laneLight->material = std::move(material);
    laneLight->SetEnabled(Note_Who);
    height = Self().Parent()->LocalPosition().y;
    FlameObj->SetActive(!Note_Who);
    if (IsHold()) ShowBody();
    if (!SaveData::Instance().isAcceptProctol) {
        Object& hint = Note_Who ? *Self_Hit : *Other_Hit;
        hint.SetLocalPosition({0, kHintHeight, 0});
        hint.SetActive(true);
    }
}

void NoteObj::ShowBody() {
    Object& body = *holdBodies[Note_Type];
    body.SetActive(true);
    LongLock = body.At("lock");
    LongLock->scale.z = Note_Continued / 1000 * GameConfig::ConfigSpeed / kBodyLength;
}

void NoteObj::HideHead() {
    head->SetEnabled(false);
    laneLight->SetEnabled(false);
}

bool NoteObj::AwaitsHit() const { return OutPool && Note_Who && !OnceExit && head->IsEnabled(); }

void NoteObj::ReturnToPool() {
    OutPool = IsTrigger = false;
    PoolManager::Instance().returnObjectInPool(PoolObjectEnum::Note, *Self().Parent());
    if (LongLock) LongLock->Parent()->SetActive(false);
}

void NoteObj::OnUpdate() {
    if (!GameConfig::LoginNote || !GameManager::IsPlay) return;
    const double now = TimeReady::gametime;
    Loom();

    if (!Note_Who) {
        PlayForOpponent(now);
    } else {
        Combo_EF->SetActive(hud::SongHud::Combo_num >= GameConfig::fewCombo && head->IsEnabled());
        if (IsTrigger && IsHold()) RunDownHold();
        // Touches are found before the updates, so the verdict waits a frame: a slow one must not cost a note.
        const bool wasOverdue = std::exchange(overdue, Note_Reach + BigBox::CaliBrateValue < now + kMissedBefore);
        if (wasOverdue && AwaitsHit()) {
            IsTrigger = false;
            OnceExit = true;
            NoteBus::PostNotification(GameSceneEvent::NoteMiss, this, *this);
        }
    }
    if (OutPool && now > Note_Reach + Note_Continued + kLeavesAfter) ReturnToPool();
}

/// Perspective alone would leave a block a speck for most of the second in which it can be seen coming.
void NoteObj::Loom() {
    Object& block = *Self().Parent();
    const float z = block.WorldPosition().z;
    const float swelling = std::min((kGateZ - z) / (kGateZ - kFarZ), (z - kNearZ) / (kFarZ - kNearZ));
    const float size = glm::mix(1.0f, kFarSize, std::max(swelling, 0.0f));
    const Vec3 at = block.LocalPosition();
    block.scale = {size, size, 1};
    block.SetLocalPosition({at.x, height * size, at.z});
}

void NoteObj::RunDownHold() {
    if (LongLock->scale.z <= kSpentScale) {
        stage::PlayerController::EndHold();
        ReturnToPool();
        return;
    }
    // The block moves against the carrier, so that what is left of it stays at the runner.
    const float step = Time::Delta() * GameConfig::ConfigSpeed;
    LongLock->scale.z = std::max(LongLock->scale.z - step / kBodyLength, 0.0f);
    Object& block = *Self().Parent();
    block.SetLocalPosition(block.LocalPosition() + Vec3(0, 0, step));

    CurScale += Time::Delta();
    if (CurScale <= kHoldTickSeconds) return;
    CurScale = 0;
    stage::PlayerController::AnimatorHit();
    NoteBus::PostNotification(GameSceneEvent::Atk_Boss, this, *this);
}

void NoteObj::PlayForOpponent(double now) {
    if (!OnceOtherPlay && std::abs(now - Note_Reach) < kOpponentWindow) {
        Is_Alt = Note_Altanmi;
        SceneBus::PostNotification(GameSceneEvent::Note_Belong_Other, this);
        NoteBus::PostNotification(GameSceneEvent::NoteOtherTrigger, this, *this);
        stage::Dad_Anmition::Other_AnmiType = Note_Type;
        OnceOtherPlay = true;
    }
    if (OnceOtherPlay && Note_End && !OnceExit && now > Note_Reach + Note_Continued + kRunEndsAfter) {
        OnceExit = true;
        SceneBus::PostNotification(GameSceneEvent::Note_Belong_Self, this);
        stage::Dad_Anmition::Other_AnmiType = stage::kOpponentIdle;
    }
}

}  // namespace play
