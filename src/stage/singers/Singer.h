#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

namespace stage {

/// The values of a request code beyond 0 to 3, which ask for the pose of that lane.
enum RequestCode { kOpponentIdle = 4, kOpponentStart = 5, kOpponentShow = 6, kKeepPose = 8, kPlayerIdle = 9 };

/// The setting that names the last 2D stage built, as "SCENE_PLAYER2".
inline constexpr std::string_view kStageSetting = "NowPrefab";

using Controllers = std::vector<std::shared_ptr<engine::AnimatorController>>;
using ControllersByName = std::map<std::string, std::shared_ptr<engine::AnimatorController>, std::less<>>;

/// One state of a singer's machine.
struct Isstate {
    void OnEnter(engine::Animator& animator) const { animator.Play(animation, Layer); }
    /// Clears the miss flags that this state shows.
    void OnExit() const;

    /// Empty for a state that plays nothing.
    std::string_view animation;
    /// One bit a lane.
    unsigned missedLanes = 0;
    /// The controller layer that it plays on.
    int Layer = engine::Animator::kAnyLayer;
};

/// The machine that poses a singer: a table of states, and a chooser that reads a request code in every frame.
/// Its object carries an `Animator`, whose controller takes each pose back to idle by itself.
class Singer : public engine::Component {
public:
    struct Parameter {
        engine::Ref<engine::Animator> animator;
    };

    /// Leaves the current state, even for the same one, and enters this one.
    void TransitionState(int state);
    /// The same without entering.
    void TransitionExitTimeState(int state);

    /// Lowers a lane's flag once game time has moved on, so that a tap is seen although it is over at once.
    void WaitSomeTime(int lane);

    static bool IsStage(std::string_view key);

    Parameter parameter;
    /// A value of the machine's state enumeration; -1 before the first frame.
    int currentState = -1;
    /// A note of that lane is being played. Only the player's side raises them.
    bool Left_btn = false, Down_btn = false, Up_btn = false, Right_btn = false;

protected:
    explicit Singer(std::span<const Isstate> states) : States(states.begin(), states.end()) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// The current state's step in each frame.
    virtual void OnStay() = 0;

    bool& LaneFlag(int lane) { return *std::array{&Left_btn, &Down_btn, &Up_btn, &Right_btn}.at(lane); }
    /// Enters the singing state of a request code from 0 to 3; any other changes nothing.
    void SingLane(int code);
    /// On the newer 2D songs, stretches the idle dance to one bar and starts it on a bar line.
    void PaceIdleDance();

    /// Enters each controller under its name less the suffix. A name too short for that is entered whole, and of two
    /// alike the first stays.
    static void IndexByName(const Controllers& controllers, size_t suffixLength, ControllersByName& index);
    /// The length of the suffix on the current song's controller names.
    static size_t SongSuffixLength();
    static constexpr size_t kOldSuffixLength = 14, kNewSuffixLength = 7;

    /// Every machine's first five are idle, Up, Down, Left and Right.
    std::vector<Isstate> States;

private:
    /// By lane: the game time at which its flag is to fall.
    std::array<std::optional<double>, 4> releaseTimes;
    /// Seconds into the idle cycle, and of the idle clip.
    float time = 0, cliplenth = 0;
    /// The idle cycle has been put on a bar line.
    bool iscurIdlebmp = false;
};

}  // namespace stage
