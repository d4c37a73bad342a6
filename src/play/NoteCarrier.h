#pragma once

#include "engine/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace play {

/// What both modes' carriers share. The notes are its children, and its steady motion along one axis brings each to
/// its lane's button on time. Field: targetPosition.
class NoteCarrier : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// The play scene's carrier.
    static inline engine::PerRun<engine::Ref<NoteCarrier>> current;

    /// Where it is on its axis; more exact than the object's position.
    double Offset() const { return offset; }

protected:
    /// Takes the derived class's own `ISMOVE` and `CaliBrateValue`.
    NoteCarrier(engine::tween::Axis axis, engine::PerRun<bool>& isMove, engine::PerRun<float>& calibration)
        : axis(axis), isMove(isMove), calibration(calibration) {}

    /// Listens for `LoginNote`, on which it takes the saved calibration and shifts itself by it.
    void OnCreate() override;
    void OnEnable() override;
    /// The play scene's teardown. An override adds its own mode's spawner and HUD.
    void OnDisable() override;

    /// The notes are logged in and the song is running.
    static bool NotesRun();
    /// Moves toward `targetPosition` by this frame's distance.
    void Advance();

    engine::Vec3 targetPosition{0};

private:
    void OnLoginNote();
    void MoveTo(double to);

    const engine::tween::Axis axis;
    bool& isMove;
    float& calibration;
    double offset = 0;
};

}  // namespace play
