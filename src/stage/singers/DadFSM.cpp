/*
 * Poses the two opponents from static request codes. In each frame an opponent's chooser hands its
 * code to Follow, which turns codes 0 to 3 into singing states and 4 to 6 into idle, start and
 * show. A code stays in force until something overwrites it, so the same state is entered again
 * frame after frame. The first opponent also picks a controller layer, ends its own start pose and
 * indexes its other looks by name.
 */
#include "stage/singers/DadFSM.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/scene/Binder.h"
#include "play/duel/NoteObj2D.h"
#include "play/runner/NoteObj.h"

namespace stage {

using namespace core;
using namespace engine;

namespace {

constexpr Isstate Dad_Note_idle_Dance{"Other_Idle"};
constexpr Isstate Dad_Note_Up_State{"Other_Up"};
constexpr Isstate Dad_Note_Down_State{"Other_Down"};
constexpr Isstate Dad_Note_Left_State{"Other_Left"};
constexpr Isstate Dad_Note_Right_State{"Other_Right"};
constexpr Isstate Dad_Note_Start{"Other_Start"};
constexpr Isstate Dad_Note_Show{"mudaaa"};
/// The second opponent has no pose for it.
constexpr Isstate Dad_Note_Show1{};
// No request code leads to these.
constexpr Isstate Dad_Note_Up_Miss{"BF_NOTE_Up_Miss", 1 << play::Up};
constexpr Isstate Dad_Note_Down_Miss{"BF_NOTE_Down_Miss", 1 << play::Down};
constexpr Isstate Dad_Note_Left_Miss{"BF_NOTE_Left_Miss", 1 << play::Left};
constexpr Isstate Dad_Note_Right_Miss{"BF_NOTE_Right_Miss", 1 << play::Right};

/// By `DadStateType`.
constexpr Isstate kOpponentStates[] = {Dad_Note_idle_Dance, Dad_Note_Up_State,    Dad_Note_Down_State,
                                       Dad_Note_Left_State, Dad_Note_Right_State, Dad_Note_Start,
                                       Dad_Note_Show,       Dad_Note_Up_Miss,     Dad_Note_Down_Miss,
                                       Dad_Note_Left_Miss,  Dad_Note_Right_Miss};

// Each mode has its own note class, so the flag has to come from the one being played.
bool WantsAlternatePose() { return SaveData::Instance().Is3DMode ? play::NoteObj::Is_Alt : play::NoteObj2D::Is_Alt; }

}  // namespace

OpponentSinger::OpponentSinger() : Singer(kOpponentStates) {
    for (Isstate& state : States) state.Layer = 0;
}

void OpponentSinger::Follow(int code) {
    switch (code) {
        case kOpponentIdle:
            // On this stage an idle request leaves the current state as it is.
            if (!IsStage("scene1_gf")) TransitionState(idle_Dance);
            break;
        case kOpponentStart: TransitionState(Ohter_Start); break;
        case kOpponentShow: TransitionState(Other_Show); break;
        // A code outside 0 to 3, such as kKeepPose, falls through SingLane without effect, so the
        // pose stays.
        default: SingLane(code);
    }
}

void Dad_Anmition::PlayAnim(DadFSM& machine) {
    Animator& animator = *machine.parameter.animator;
    // A look without alternate poses sings those notes with its usual ones.
    const int layer = WantsAlternatePose() && animator.LayerCount() > 1;
    machine.States[machine.currentState].Layer = layer;
    animator.SetLayerWeight(layer, 1);
    // An alternate note leaves layer 1 at full weight, so a usual note has to take that weight
    // back.
    if (layer == 0 && animator.LayerCount() > 1) animator.SetLayerWeight(1, 0);
    machine.Follow(Other_AnmiType);
}

void Dad_Anmition1::PlayAnim(DadFSM1& machine) { machine.Follow(Other_AnmiType1); }

void DadFSM::Bind(Binder& bind) {
    bind.Field("OtherEnemys", OtherEnemys);
    bind.Field("GFcontro", GFcontro);
    bind.Field("BgGround", BgGround);
}

void DadFSM::OnCreate() {
    Singer::OnCreate();
    SceneBus::AddListener(GameSceneEvent::LoginNote, this, [] {
        if (IsStage("scene11_mommyfinal")) Dad_Anmition::Other_AnmiType = kOpponentStart;
    });
}

void DadFSM::OnEnable() {
    // The code is static and outlives any one opponent, so a request left by an earlier one is
    // dropped here.
    Dad_Anmition::Other_AnmiType = kOpponentIdle;
    IndexByName(OtherEnemys, SongSuffixLength(), OtherEnemysController);
    // This suffix length is fixed, while the opponent's own controllers use one that depends on
    // the song.
    IndexByName(GFcontro, kNewSuffixLength, OtherGFController);
    OtherEnemysBgGround.clear();
    for (const auto& sprite : BgGround)
        if (sprite) OtherEnemysBgGround.emplace(sprite->name, sprite);
}

void DadFSM::OnStay() {
    // The show pose is for the rest of the scene.
    if (!parameter.animator->Controller() || currentState == Other_Show) return;
    // NormalizedTime is a fraction of the clip. Past 95 percent the code returns to idle, and
    // PlayAnim below acts on it in the same frame.
    if (currentState == Ohter_Start && parameter.animator->NormalizedTime() > 0.95f)
        Dad_Anmition::Other_AnmiType = kOpponentIdle;
    Dad_Anmition::PlayAnim(*this);
}

void DadFSM::OnUpdate() {
    Singer::OnUpdate();
    if (CurSong().SongID != "1192") PaceIdleDance();
}

// The slot keeps its place so that the table still matches the enumeration; only its clip is gone.
DadFSM1::DadFSM1() { States[Other_Show] = Dad_Note_Show1; }

// Codes are followed from -1 up to Note_Right, 4. Once the state is 5 or more, nothing here leaves
// it.
void DadFSM1::OnStay() {
    // Its start and show states are both final.
    if (parameter.animator->Controller() && currentState < Ohter_Start) Dad_Anmition1::PlayAnim(*this);
}

}  // namespace stage
