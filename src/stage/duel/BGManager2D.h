#pragma once

#include "core/SongData.h"
#include "engine/render/Sprite.h"
#include "stage/Piece.h"
#include "stage/StageCues.h"

namespace engine {
class AudioClip;
}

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

    /// Reads "#RRGGBB"; anything else is logged and gives white.
    static engine::Color HexToColor(std::string_view hex);

    /// Takes this object as the stage and looks up its children.
    void NewEventShow(engine::Object& stage);
    /// Plays a named event with its two values. An unknown name does nothing.
    void StoryEvents(std::string_view name, std::string_view value1, std::string_view value2);
    /// Plays the start of a numbered record.
    void RunRecord(const core::SongData& record);

    // For the events: a child of the stage, and the singers' other looks by name.
    Piece operator[](std::string_view path) const { return ParentObj[path]; }
    void DressPlayer(std::string_view look) const;
    void DressOpponent(std::string_view look) const;
    void DressThirdSinger(std::string_view look) const;

    void InitBG();
    // Nothing is left for these to do.
    void RankShowName() {}
    void RankNamePos() {}
    void Rankskinbranch() {}
    void gfskinbranch() {}

    core::SongData songData;
    /// The stage, and those of its children that the events use; any of them may be missing.
    Piece ParentObj;
    Piece SelfObj, OtherObj, OtherObj1, GfObj, BgObj, CanvasObj, Ball;
    Piece Mask, Mask1, Mask2, Mask3, Mask4, Mask5, word, word2, vignette;
    /// The machines of "ot", "ot1" and "bf".
    engine::Ref<DadFSM> dadfsm, dadfsm1;
    engine::Ref<stage::PlayerFSM> PlayerFSM;
    engine::RoutineId lyricTimer = 0;
    /// The one sound that an event may play from the music archive, decoded before the song.
    std::shared_ptr<engine::AudioClip> blast;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowTime = false; }
    void OnLateUpdate() override;

private:
    void Build(const core::SongData& song);
    void PlaceCamera();
    void PlaceStage();
    void bfskinbranch();
    void ChooseFirstLooks();
    void FitLaneBackdrop();
    void ChangeBg2Camera();
    void ScenePre();
    /// Starts the idle motions.
    void SceneObjMove();
    void SetSingerSpeed(float speed);

    // Arming. The numbered records count from the stage build, the named events from the music's start.
    void AwakeEvents();
    void ChangeOhterColltor();
    void ChangeOhterColltorRevive();
    void delyTime();
    void delyTimeRevieve();
    void RunEvent();
    void RunEventRevive();

    // What the numbered records do.
    void ChangeStartEvent(std::string_view player2);
    void OtherPostion();
    void ChangeBfcontro(std::string_view bfname);
    void ChangeGfcontro(std::string_view bfname);
    void ChangeBgEvent() const { Mask.Fade(0.6f, 0.3f).ThenFade(0, 0.1f); }
    void ChangeBgMaskEvent();
    void ChangeBgReturnMaskEvent() const { Mask.Fade(0, 0.3f); }
    void changeBackgroundEvent(std::string_view bgname);
    void changeAddgroundEvent(std::string_view Objname) const { ParentObj[Objname].Show(); }
    void MoreBfShow(std::string_view Objname) const { ParentObj[Objname].Show(); }
    void ChangeBfAnimator(std::string_view animatorname) const { SelfObj.Enter(animatorname); }
    void ChangeOTAnimator(std::string_view animatorname) const { OtherObj.Enter(animatorname); }
    void ChangeCamer();
    void CamerConllor(std::string_view name);

    // The look swap of song 1033.
    struct Look {
        std::shared_ptr<engine::Sprite> sprite;
        std::shared_ptr<engine::AnimatorController> controller;
    };
    void EventShow(engine::Assets& archive);
    void Startevent() { SwapLooks(afterOther, afterSelf, engine::kBlack, 0.5f); }
    void Enedevent() { SwapLooks(initOther, initSelf, engine::kBlack * 0.3f, 10); }
    void Awakeevent() const { vignette.ColorTo(engine::kBlack, 0.3f); }
    void SwapLooks(const Look& other, const Look& self, engine::Color mask, float tinySkinScale);

    // The effects of single songs.
    void SinkOpponent();
    void DarkenWindows();
    void FlashRedLight();
    void PulseBall();
    /// Cancels what is pending, and ends the looping effect so that it starts anew when the song goes on.
    void Interrupt();

    StageCues records{*this}, namedEvents{*this};
    Look initOther, initSelf, afterOther, afterSelf;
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
