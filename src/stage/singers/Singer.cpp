/*
 * Runs the state machine that the singers share. A transition leaves the old state, records the
 * new one and plays its clip. Each update lets the subclass choose a state first and only then
 * lowers the lane flags that are due. The rest fits the idle dance to the song's bars and indexes
 * controllers by shortened name.
 */
#include "stage/singers/Singer.h"

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "play/duel/NoteObj2D.h"
#include "stage/duel/PlayController.h"

namespace stage {

using namespace core;
using namespace engine;

namespace {

/// The songs from here on name their controllers in the short way and pace their idle dances.
constexpr int kFirstNewSong = 1085;

}  // namespace

// Bit n stands for lane n, so a mask of 0b0100 lowers only the flag of lane 2.
void Isstate::OnExit() const {
    for (int lane = 0; lane < play::kLaneCount; ++lane)
        if (missedLanes >> lane & 1) play::NoteObj2D::IsMiss(lane) = false;
}

void Singer::TransitionState(int state) {
    TransitionExitTimeState(state);
    States[state].OnEnter(*parameter.animator);
}

void Singer::TransitionExitTimeState(int state) {
    if (currentState >= 0) States[currentState].OnExit();
    currentState = state;
}

void Singer::OnCreate() { parameter.animator = Self().Need<Animator>(); }

void Singer::OnFirstFrame() {
    TransitionState(0);
    // Measured right after idle is entered, so this is the length of the idle clip.
    cliplenth = parameter.animator->StateLength();
}

void Singer::OnUpdate() {
    // The chooser must run before any flag falls, or a tap that ended between two frames would go
    // unseen.
    OnStay();
    for (int lane = 0; lane < play::kLaneCount; ++lane) {
        if (!releaseTimes[lane] || Time::Now() < *releaseTimes[lane]) continue;
        releaseTimes[lane].reset();
        LaneFlag(lane) = false;
    }
}

void Singer::WaitSomeTime(int lane) { releaseTimes.at(lane) = Time::Now() + 0.001; }

void Singer::SingLane(int code) {
    // Lanes run Left, Down, Up, Right but states run idle, Up, Down, Left, Right, so code 0 leads
    // to state 3.
    constexpr int kStateOfLane[] = {3, 2, 1, 4};
    if (code >= 0 && code < play::kLaneCount) TransitionState(kStateOfLane[code]);
}

void Singer::PaceIdleDance() {
    if (SaveData::Instance().Is3DMode || CurSong().Id() < kFirstNewSong || !PlayController::instance) return;
    Animator& animator = *parameter.animator;
    const std::string_view idle = States[0].animation;
    // Set afresh in each frame, so that a slowed or frozen idle does not hold up the next sung
    // pose.
    animator.speed = 1;
    if (animator.StateName() != idle) {
        time = 0;
        iscurIdlebmp = false;
        return;
    }
    if (!iscurIdlebmp && PlayController::instance->JungeBpm()) {
        iscurIdlebmp = true;
        time = 0;
    }

    // With a clip of 1 s and a bar of 2 s, idle slows to half speed after 0.85 s, freezes from
    // 0.95 s and restarts once 2 s have passed.
    const float bar = PlayController::instance->FSMAnimBPM;
    if (time < bar && time >= 0.95f * cliplenth) {
        animator.speed = 0;
    } else if (time > 0.85f * cliplenth && time < 0.95f * cliplenth) {
        animator.speed = 0.5f;
    } else if (time > bar) {
        time = 0;
        animator.Restart(idle, 0);
        return;
    }
    time += static_cast<float>(Time::Delta());
}

void Singer::IndexByName(const Controllers& controllers, size_t suffixLength, ControllersByName& index) {
    index.clear();
    for (const auto& controller : controllers) {
        if (!controller) continue;
        const std::string& name = controller->name;
        // With a suffix of 7, a name of 12 characters is entered under its first 5.
        index.emplace(name.size() < suffixLength ? name : name.substr(0, name.size() - suffixLength), controller);
    }
}

size_t Singer::SongSuffixLength() { return CurSong().Id() >= kFirstNewSong ? kNewSuffixLength : kOldSuffixLength; }

bool Singer::IsStage(std::string_view key) { return Settings().GetString(kStageSetting) == key; }

}  // namespace stage
