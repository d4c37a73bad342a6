#pragma once

#include "engine/PerRun.h"
#include "stage/singers/Singer.h"

namespace stage {

/// What the two singers of the player's side share. Field: SelfContro.
class PlayerSinger : public Singer {
public:
    enum BFStateType {
        idle_Dance,
        Note_Up,
        Note_Down,
        Note_Left,
        Note_Right,
        Note_Died,
        Note_Up_Miss,
        Note_Right_Miss,
        Note_Left_Miss,
        Note_Down_Miss,
        Note_Miss
    };

    void Bind(engine::Binder& bind) override;

    void ReactToMisses();
    /// Follows the code while a note is being played.
    void Sing(int code);

    /// Other looks, for the stage events.
    Controllers SelfContro;
    ControllersByName SelfController;

protected:
    PlayerSinger();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    virtual size_t SuffixLength() const = 0;
};

class PlayerFSM;
class PlayerFSM1;

/// The player's request code and chooser. The code keeps its value from song to song.
struct BF_Anmition {
    static inline engine::PerRun<int> Self_AnmiType;
    static void PlayAnim(PlayerFSM& machine);
};

/// The same for the second singer of the player's side.
struct BF2_Anmition {
    static inline engine::PerRun<int> Self2_AnmiType;
    static void PlayAnim(PlayerFSM1& machine);
};

/// The player's singer.
class PlayerFSM : public PlayerSinger {
protected:
    void OnStay() override { BF_Anmition::PlayAnim(*this); }
    size_t SuffixLength() const override { return SongSuffixLength(); }
};

/// The second singer of the player's side.
class PlayerFSM1 : public PlayerSinger {
public:
    using BFStateType2 = BFStateType;

protected:
    void OnStay() override { BF2_Anmition::PlayAnim(*this); }
    size_t SuffixLength() const override { return kOldSuffixLength; }
};

}  // namespace stage
