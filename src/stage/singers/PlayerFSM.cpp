/*
 * Poses the two singers of the player's side. Lane events raise and lower flags that tell whether
 * a note is being played. In each frame a chooser first turns raised miss flags into miss states,
 * then lets Sing follow the request code while some lane flag is up. Leaving a miss state lowers
 * the miss flags it stands for, so transitions also do the cleaning up.
 */
#include "stage/singers/PlayerFSM.h"

#include "core/EventManager.h"
#include "engine/scene/Binder.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/LaneNotices.h"
#include "play/duel/NoteObj2D.h"

namespace stage {

using namespace core;
using namespace engine;
using play::GamePlayController2D;
using play::NoteObj2D;

namespace {

constexpr Isstate Note_idle_Dance{"BF_NOTE_Idle"};
constexpr Isstate Note_Up_State{"BF_NOTE_Up"};
constexpr Isstate Note_Down_State{"BF_NOTE_Down"};
constexpr Isstate Note_Left_State{"BF_NOTE_Left"};
constexpr Isstate Note_Right_State{"BF_NOTE_Right"};
constexpr Isstate Note_Died_State{"BF_dies"};
constexpr Isstate BF_NOTE_Up_Miss{"BF_NOTE_Up_Miss", 1 << play::Up};
constexpr Isstate BF_NOTE_Right_Miss{"BF_NOTE_Right_Miss", 1 << play::Right};
constexpr Isstate BF_NOTE_Left_Miss{"BF_NOTE_Left_Miss", 1 << play::Left};
constexpr Isstate BF_NOTE_Down_Miss{"BF_NOTE_Down_Miss", 1 << play::Down};
// One pose stands for all lanes, so its mask has all four bits set and leaving it lowers every
// miss flag.
constexpr Isstate BF_NOTE_Miss{"BF_NOTE_Miss", 0b1111};

/// By `BFStateType`.
constexpr Isstate kPlayerStates[] = {Note_idle_Dance,   Note_Up_State,     Note_Down_State, Note_Left_State,
                                     Note_Right_State,  Note_Died_State,   BF_NOTE_Up_Miss, BF_NOTE_Right_Miss,
                                     BF_NOTE_Left_Miss, BF_NOTE_Down_Miss, BF_NOTE_Miss};

}  // namespace

PlayerSinger::PlayerSinger() : Singer(kPlayerStates) {}

void PlayerSinger::Bind(Binder& bind) { bind.Field("SelfContro", SelfContro); }

void PlayerSinger::OnCreate() {
    Singer::OnCreate();
    for (int lane = 0; lane < play::kLaneCount; ++lane) {
        SceneBus::AddListener(play::kLanePressed[lane], this, [this, lane] { LaneFlag(lane) = true; });
        // A release only schedules the fall of the flag; a press raises it at once.
        SceneBus::AddListener(play::kLaneReleased[lane], this, [this, lane] { WaitSomeTime(lane); });
    }
}

void PlayerSinger::OnEnable() {
    // A lane held when the object was last disabled does not count as held now.
    Left_btn = Down_btn = Up_btn = Right_btn = false;
    if (!SelfContro.empty()) IndexByName(SelfContro, SuffixLength(), SelfController);
}

// The check covers states 6 to 9, the four lane misses, and leaves Note_Miss, 10, alone. An
// emptied state is still entered and left, so its miss flag is lowered as usual.
void PlayerSinger::OnFirstFrame() {
    // A look without miss poses keeps none, whichever controller an event gives it later.
    for (int state = Note_Up_Miss; state <= Note_Down_Miss; ++state)
        if (!parameter.animator->HasState(States[state].animation)) States[state].animation = {};
    Singer::OnFirstFrame();
}

void PlayerSinger::OnUpdate() {
    Singer::OnUpdate();
    PaceIdleDance();
}

// With several flags up, the last test wins. If Down and Up are both missed, Down is entered
// first, then the move to Up lowers Down's flag. Up's own flag falls when that state is next left,
// even if only to be entered again.
void PlayerSinger::ReactToMisses() {
    if (NoteObj2D::IsMiss_Down) TransitionState(Note_Down_Miss);
    if (NoteObj2D::IsMiss_Left) TransitionState(Note_Left_Miss);
    if (NoteObj2D::IsMiss_Right) TransitionState(Note_Right_Miss);
    if (NoteObj2D::IsMiss_Up) TransitionState(Note_Up_Miss);
}

void PlayerSinger::Sing(int code) {
    // Without a lane in play the code is ignored, and the controller brings the pose back to idle
    // by itself.
    if (!Left_btn && !Down_btn && !Up_btn && !Right_btn) return;
    if (code == kPlayerIdle) TransitionState(idle_Dance);
    SingLane(code);
}

void BF_Anmition::PlayAnim(PlayerFSM& machine) {
    const bool missed =
        NoteObj2D::IsMiss_Left || NoteObj2D::IsMiss_Down || NoteObj2D::IsMiss_Up || NoteObj2D::IsMiss_Right;
    // That stage has one miss pose for all lanes.
    if (missed && Singer::IsStage("scene8_bunzo"))
        machine.TransitionState(PlayerFSM::Note_Miss);
    else
        machine.ReactToMisses();
    // This comes after the misses, so a requested pose replaces a miss pose entered in the same
    // frame. Misses themselves do not wait for isBF1.
    if (GamePlayController2D::instance && GamePlayController2D::instance->isBF1) machine.Sing(Self_AnmiType);
}

void BF2_Anmition::PlayAnim(PlayerFSM1& machine) {
    // Unlike the first singer, this one ignores misses too until its turn comes.
    if (!GamePlayController2D::instance || !GamePlayController2D::instance->isBF2) return;
    machine.ReactToMisses();
    machine.Sing(Self2_AnmiType);
}

}  // namespace stage
