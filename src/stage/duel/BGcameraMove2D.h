#pragma once

#include "core/SongData.h"
#include "engine/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace stage {

/// The 2D stage camera. It pans to whoever has the turn, and zooms, moves and shakes on the stage events' notices.
class BGcameraMove2D : public engine::Component {
public:
    /// The camera pans between the singers.
    static inline engine::PerRun<bool> IsLeftRightMove{true};
    /// Where it looks on the player's turn.
    static inline engine::PerRun<int> belongselfX{1};
    /// It is the player's turn.
    static inline engine::PerRun<bool> belongself;

    void InitCamera();
    void CameraSpecialSceneNear() { SizeTo(9); }
    void CameraSpecialSceneFar() { SizeTo(13); }
    void CameraMoveInit() { MoveTo(engine::tween::X, 0); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void ListenToTurns();
    void ListenToZooms();
    void ListenToMoves();
    void SetUp(const core::SongData& song);
    void SaveView();
    void Focus(bool onPlayer);
    void Nudge(int lane);

    // These take a second unless told.
    void MoveTo(engine::tween::Axis axis, float to, float seconds = 1);
    void SizeTo(float size);
    engine::Tween FieldTo(float degrees, float seconds = 1);
    void FieldBy(float degrees, float seconds) { FieldTo(cam->fieldOfView + degrees, seconds); }
    /// Zooms in by so many degrees and out again, taking that long each way.
    void Pulse(float degrees, float seconds);
    /// Eases the field of view and jumps to that height.
    void Return(float degrees, float height);

    engine::Ref<engine::Camera> cam;
    /// Every note asks for these again, so each replaces the one before. The moves are by axis.
    engine::Tween moves[2], sizing;
    int songId = 0;
    std::string scene;
    /// The orthographic size while a singer has the focus.
    float View = 6.4f;
    /// The field of view and the position at the song's start.
    float Opoint = 0;
    engine::Vec3 Opos{0};
    /// The depth of the quick zoom, in degrees.
    float cameraddlenth = 1;

    /// The game time at which the shake ends.
    double shakeEnd = 0;
    /// The shake's offset, and how much of it the position holds now.
    engine::Vec3 shakepos{0}, appliedShake{0};
};

/// An older stage camera, which no scene uses.
class BGcameraMove : public engine::Component {
public:
    void Focus(bool onPlayer);
    void CameraSpecialSceneNear() { SizeTo(6.5f); }
    void CameraSpecialSceneFar() { SizeTo(9); }
    void CameraMoveInit() { engine::tween::Move(Self(), engine::tween::X, 0, 1); }

private:
    void SizeTo(float size);
};

}  // namespace stage
