#pragma once

#include "core/SongData.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace stage {

class DadFSM;
class PlayerFSM;

/// Builds the song's 2D stage below its object and runs the effects that belong to single songs. Whatever the stage
/// is to do later is a routine of this component, so that a death or a restart cancels it all at once.
/// Its own child "Mask" is the red warning light. docs/stages.md tells how a stage is laid out.
class BGManager2D : public engine::Component {
public:
    /// 101 points around the Y axis, the last on the first.
    static std::vector<engine::Vec3> CreateEllipsePath(float semiMajorAxis, float semiMinorAxis);

    void InitBG();
    // Nothing is left for these to do.
    void RankShowName() {}
    void RankNamePos() {}
    void Rankskinbranch() {}
    void gfskinbranch() {}

    core::SongData songData;
    /// The stage, and those of its children that the events use; any of them may be missing.
    engine::Ref<engine::Object> ParentObj;
    engine::Ref<engine::Object> SelfObj, OtherObj, OtherObj1, GfObj, BgObj, CanvasObj, Ball;
    engine::Ref<engine::Object> Mask, Mask1, Mask2, Mask3, Mask4, Mask5, word, word2;
    /// The machines of "ot", "ot1" and "bf".
    engine::Ref<DadFSM> dadfsm, dadfsm1;
    engine::Ref<stage::PlayerFSM> PlayerFSM;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowTime = false; }
    void OnLateUpdate() override;

private:
    void Build(const core::SongData& song);
    void PlaceCamera();
    void PlaceStage();
    void bfskinbranch();
    /// Looks up the stage's children.
    void NewEventShow();
    void ChooseFirstLooks();
    void FitLaneBackdrop();
    void ChangeBg2Camera();
    void ScenePre();
    /// Starts the idle motions.
    void SceneObjMove();
    void SetSingerSpeed(float speed);

    void SinkOpponent();
    void DarkenWindows();
    void FlashRedLight();
    void PulseBall();
    /// Cancels what is pending, and ends the looping effect so that it starts anew when the song goes on.
    void Interrupt();

    /// The red light or the ball's pulse.
    engine::Tween loop;
    /// It may start.
    bool StartRedLight = true;
    /// A timed darkening is running.
    bool ShowTime = false;
    /// The opponent's share of the health bar that last moved the sinking opponent.
    std::optional<float> nowvalue;
};

}  // namespace stage
