#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "stage/Piece.h"
#include "stage/StageCues.h"

namespace play {
class NoteObj;
}

namespace stage {

class DadFSM;

/// The 3D stage's effects: the blackout, the red warning, the weather, the trail of every hit, and the song's stage
/// events. An event whose piece the stage lacks does nothing. Fields: those below, up to `target`.
class BlackMask : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// Takes the opponent's model.
    void StartEventInit(engine::Object& obj);

    void SceneBlack();
    void ResetSceneBlack();
    void SceneRed() { RedObj->Restart("ef_warn"); }
    void SceneRedLoop() { RedObj->Restart("ef_warn_loop"); }
    /// Flashes the warning after every interval, that many times (-1 for ever).
    void PlayPlotLight(float interval, int contnum);

    // The numbered records.
    void Startevent(int EvenType, std::string_view PlayerEnemy, std::string_view SceneMask);
    void Enedevent(int EvenType);
    void ChangeContro(std::string_view PlayerEnemy);
    void ChangeControRest();
    void ChangeMask(std::string_view SceneMask);
    void ChangeMaskRest() { ResetSceneBlack(); }
    void PhoenShake();
    void OtAnim(std::string_view animatorname);
    static void ChangeHead(std::string_view PlayerEnemy, bool isactive);

    /// A named event, with its two values.
    void StoryEvents(std::string_view name, std::string_view value1, std::string_view value2);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void OnLoginNote();
    void OnRevive();
    void OnRevived();
    /// Rain and smoke.
    void SpecialScene();
    /// Sets two opponents bobbing.
    void SceneObjMove();
    void Light(bool lit);

    // The records count from the start of the countdown, the named events from the start of the music.
    void delyTime();
    void delyTimeRevieve();
    void RunEvent();
    void RunEventRevive();

    /// Gives the opponent the controller of that name, if it has one.
    void Dress(std::string_view look);
    void PlayAnimation(std::string_view state, std::string_view who);

    void NoteTriggerEf(const play::NoteObj& note);
    void EF_Oncomplete(engine::Object& trail);

    /// A blackout hides both lists; only the second comes back.
    std::vector<engine::Ref<engine::Object>> BlackObj, BlackObj2;
    engine::Ref<engine::Animator> RedObj;
    engine::Ref<engine::Image> BlackMaskObj;
    engine::Ref<engine::Object> RainObj, SmokeObj;
    std::shared_ptr<engine::Material> Ground_Block, Scene_Stage, Stage_light2, Stage_light;
    /// The burst on the opponent, and where the trails fly to.
    engine::Ref<engine::ParticleSystem> ComboOtherAttaked;
    engine::Ref<engine::Object> target;

    /// The model's "ot" and "ot1".
    Piece OtherObj, OtherObj1;
    /// What the song brings to the stage besides its singers; it goes out with the lights.
    Piece scenery;
    engine::Ref<DadFSM> dadfsm;
    int songId = 0;
    StageCues records{*this}, namedEvents{*this};
    /// The warning loop has yet to start.
    bool StartPoltLight = true;
    engine::Tween seq;
};

}  // namespace stage
