#pragma once

#include "engine/PerRun.h"
#include "engine/render/Sprite.h"
#include "stage/singers/Singer.h"

namespace stage {

/// What the two opponents share.
class OpponentSinger : public Singer {
public:
    enum DadStateType {
        idle_Dance,
        Note_Up,
        Note_Down,
        Note_Left,
        Note_Right,
        Ohter_Start,
        Other_Show,
        Note_Up_Miss,
        Note_Down_Miss,
        Note_Left_Miss,
        Note_Right_Miss
    };

    /// Enters the state that a request code asks for, if it asks for one.
    void Follow(int code);

protected:
    OpponentSinger();
};

class DadFSM;
class DadFSM1;

/// The opponent's request code and chooser.
struct Dad_Anmition {
    static inline engine::PerRun<int> Other_AnmiType;
    static void PlayAnim(DadFSM& machine);
};

/// The same for the second opponent.
struct Dad_Anmition1 {
    static inline engine::PerRun<int> Other_AnmiType1;
    static void PlayAnim(DadFSM1& machine);
};

/// The opponent, in both modes. Its controller's second layer, if it has one, holds the alternate poses.
/// Fields: OtherEnemys, GFcontro, BgGround.
class DadFSM : public OpponentSinger {
public:
    void Bind(engine::Binder& bind) override;

    // Other looks of the opponent, the third singer and the backdrop, for the stage events.
    Controllers OtherEnemys, GFcontro;
    std::vector<std::shared_ptr<engine::Sprite>> BgGround;
    ControllersByName OtherEnemysController, OtherGFController;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> OtherEnemysBgGround;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStay() override;
    void OnUpdate() override;

private:
    friend struct Dad_Anmition;
};

/// The second opponent.
class DadFSM1 : public OpponentSinger {
public:
    using DadStateType1 = DadStateType;

    DadFSM1();

protected:
    void OnEnable() override { Dad_Anmition1::Other_AnmiType1 = kOpponentIdle; }
    void OnStay() override;
};

}  // namespace stage
