#pragma once

#include <array>
#include <vector>

#include "engine/PerRun.h"
#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "play/chart/NoteData.h"

namespace play {

class NoteObj2D;

/// Which lanes are held, and which of the player's arrows wait in the hit zone.
class GamePlayController2D : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<GamePlayController2D>> instance;

    void Bind(engine::Binder& bind) override;

    /// The lane's held flag.
    bool& Held(int lane);
    /// The arrow that a press would play, or null.
    NoteObj2D* FirstArrow(int lane) const;
    void AddArrowQue(int lane, NoteObj2D& arrow);
    /// Drops the lane's first arrow, if any.
    void DequeArrowQue(int lane);
    /// Lets go of every lane and empties the queues.
    void BoxTriggerInit();
    /// Says which of the player's two singers has the turn.
    void SetSinger(bool second) {
        isBF1 = !second;
        isBF2 = second;
    }

    // Lane visuals that a scene may supply; the game calls none of them.
    void Btn_Model(int lane, bool shown);
    void OnBtn_Onclick(int lane) { PlayIfSet(clickEffects, lane); }
    void OnBtn_Loop(int lane) { PlayIfSet(loopEffects, lane); }
    void OnBtn_Combo(int lane) { PlayIfSet(comboEffects, lane); }
    void Road_Line_Anim();

    bool isLeft = false, isDown = false, isUp = false, isRight = false;
    bool isBF1 = false, isBF2 = false;

protected:
    void OnCreate() override;

private:
    using LaneEffects = std::array<engine::Ref<engine::ParticleSystem>, kLaneCount>;
    static void PlayIfSet(const LaneEffects& effects, int lane);

    /// By lane, oldest first.
    std::array<std::vector<engine::Ref<NoteObj2D>>, kLaneCount> Que;
    std::array<engine::Ref<engine::Object>, kLaneCount> models;
    LaneEffects clickEffects, loopEffects, comboEffects;
    engine::Ref<engine::Animator> Road_Line;
};

}  // namespace play
