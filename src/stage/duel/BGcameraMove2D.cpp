/*
 * Turns the stage's notices into tweens and jumps of one camera. SetUp chooses the projection, the
 * field of view and whether the camera pans for the song, and SaveView records the result, once
 * there and again when the sound starts. During play Focus pans to the side that has the turn and
 * Nudge leans a little towards each note's lane, both through MoveTo, where a new move replaces
 * the last one on its axis. The shake is a separate offset, added late in the frame and removed in
 * the next update.
 */
#include "stage/duel/BGcameraMove2D.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/IsAnyOf.h"
#include "engine/time/Time.h"

namespace stage {

using namespace core;
using namespace engine;
using enum GameSceneEvent;
using tween::X;
using tween::Y;

namespace {

/// The stages whose singers do not stand left and right of the middle.
struct FocusMove {
    std::string_view scene;
    tween::Axis axis;
    // Both are local positions on `axis`, not distances: in "scene37" the camera goes to x = -0.3
    // for the opponent and to 1.2 for the player.
    float opponent, player;
};
constexpr FocusMove kFocusMoves[] = {
    {"scene8", Y, -0.65f, -1}, {"scene11", Y, -0.65f, -1},  {"scene127", Y, -0.65f, 0.65f},
    {"scene36", X, 1, -1},     {"scene37", X, -0.3f, 1.2f},
};

/// Its camera never pans, but draws back for the dense sections.
constexpr int kNearAndFarSong = 1034;
/// It has a second singer on the player's side, on whom the camera closes in.
constexpr int kDuetSong = 1126;

}  // namespace

void BGcameraMove2D::OnCreate() {
    // The camera has to be found before the listeners are added, since their handlers use it
    // without a check.
    cam = Self().Need<Camera>();
    SongBus::AddListener(MainSceneEvent::ToGame, this, &BGcameraMove2D::SetUp);
    SceneBus::AddListener(SoundStart, this, &BGcameraMove2D::SaveView);
    ListenToTurns();
    ListenToZooms();
    ListenToMoves();
}

void BGcameraMove2D::ListenToTurns() {
    SceneBus::AddListener(Note_Belong_Other, this, [this] { Focus(false); });
    SceneBus::AddListener(Note_Belong_Self, this, [this] { Focus(true); });
    SceneBus::AddListener(SpecialSceneNear, this, [this] {
        // A larger orthographic size shows more of the stage, so 13 draws back and 9 closes in.
        if (songId == kNearAndFarSong) SizeTo(13);
    });
    SceneBus::AddListener(SpecialSceneFar, this, [this] {
        if (songId == kNearAndFarSong) SizeTo(9);
    });
    SceneIntBus::AddListener(note_type, this, &BGcameraMove2D::Nudge);
}

void BGcameraMove2D::ListenToZooms() {
    // A smaller field of view zooms in, hence the minus sign. The value of this notice and the
    // next is in degrees; for the four after them it is the duration in seconds.
    SceneFloatBus::AddListener(Note_Belong_Focusother, this, [this](float degrees) { FieldBy(-degrees, 0.5f); });
    SceneFloatBus::AddListener(Camera_Deep, this, [this](float degrees) { FieldBy(degrees, 1); });
    SceneFloatBus::AddListener(Camera_Add, this, [this](float seconds) { FieldBy(-1, seconds); });
    SceneFloatBus::AddListener(Camera_Extra, this, [this](float seconds) { FieldBy(1, seconds); });
    SceneFloatBus::AddListener(Camera_Add_null, this, [this](float seconds) { Pulse(cameraddlenth, seconds); });
    SceneFloatBus::AddListener(Camera_Add_null_cat, this, [this](float seconds) { Pulse(3, seconds); });
    SceneBus::AddListener(ReactorBeep, this, [this] { Pulse(1, 0.1f); });
    SceneBus::AddListener(Camera_Add_box, this, [this] { FieldBy(-1, 0.1f); });
    SceneBus::AddListener(Camera_Return, this, [this] { Return(songId > 1127 ? 70 : 65, -2.7f); });
    SceneBus::AddListener(Camera_Return_box, this, [this] { Return(65, -3.2f); });
}

void BGcameraMove2D::ListenToMoves() {
    // A second shake before the first is over moves the end to 0.7 seconds from now; the times do
    // not add up.
    SceneBus::AddListener(Shake, this, [this] { shakeEnd = Time::Now() + 0.7; });
    SceneBus::AddListener(Note_Belong_O, this, [this] {
        cam->fieldOfView = Opoint;
        Self().SetLocalPosition(Opos);
    });
    SceneFloatBus::AddListener(Camera_MOVEX, this, [this](float x) {
        MoveTo(X, x);
        if (songId != kDuetSong) return;
        // Closes in on the singer; the next Focus takes this back with a field of 65 and a height
        // of -2.7.
        FieldTo(55);
        MoveTo(Y, -2.3f);
    });
    SceneFloatBus::AddListener(Camera_MoveToIn, this, [this](float x) {
        const Vec3 at = Self().LocalPosition();
        Self().SetLocalPosition({x, at.y, at.z});
    });
    SceneFloatBus::AddListener(CameraThing, this, [this](float degrees) {
        // These songs jump to the given field of view. Song 1113 ignores the value and eases to a
        // fixed close view in the middle instead.
        if (IsAnyOf(songId, {1109, 1127})) cam->fieldOfView = degrees;
        if (songId != 1113) return;
        MoveTo(X, 0);
        MoveTo(Y, -3);
        FieldTo(30);
    });
}

void BGcameraMove2D::SetUp(const SongData& song) {
    songId = song.Id();
    scene = song.SongScene;
    belongselfX = 1;
    IsLeftRightMove = !IsAnyOf(songId, {1127, 1140, 1141, 1142, 1143, 1144, 1145, 1161, 1163, 1176});
    cameraddlenth = songId >= 1180 && songId <= 1183 ? 0.3f : 1;

    const bool perspectivePack = IsAnyOf<std::string_view>(song.tag, {"mc", "rainbowfriends", "garcello"});
    // Orthographic are the songs up to 1084, except 1081, 1083 and the three tagged packs. So 1080
    // without such a tag is orthographic, and 1085 is in perspective.
    cam->orthographic = !perspectivePack && !IsAnyOf(songId, {1081, 1083}) && songId <= 1084;
    if (IsAnyOf(songId, {1095, 1098, 1110, 1111, 1176}))
        cam->fieldOfView = 100;
    else if (songId == 1083 || songId > 1084)
        cam->fieldOfView = 65;
    // This must precede the next line, which takes its height and depth from `Opos`.
    SaveView();
    if (songId == 1113) Self().SetLocalPosition({4, Opos.y, Opos.z});
}

void BGcameraMove2D::SaveView() {
    Opoint = cam->fieldOfView;
    Opos = Self().LocalPosition();
}

void BGcameraMove2D::InitCamera() { View = GameConfig::BGCameraSize; }

void BGcameraMove2D::Focus(bool onPlayer) {
    // The turn is recorded before any return, because Nudge needs it to know on which side the
    // camera stands.
    belongself = onPlayer;
    View = scene == "scene8" ? 7 : GameConfig::BGCameraSize;
    if (songId == kNearAndFarSong) return;
    if (IsLeftRightMove) {
        const auto* move = std::ranges::find(kFocusMoves, scene, &FocusMove::scene);
        if (move == std::end(kFocusMoves))
            MoveTo(X, onPlayer ? static_cast<float>(*belongselfX) : -1);
        else
            MoveTo(move->axis, onPlayer ? move->player : move->opponent);
        SizeTo(View);
    }
    if (songId == kDuetSong) {
        FieldTo(65);
        MoveTo(Y, -2.7f);
    }
}

void BGcameraMove2D::Nudge(int lane) {
    if (!IsLeftRightMove || songId == 1001) return;
    const auto x = static_cast<float>(*belongselfX);
    switch (lane) {
        // With `x` at 1 the player's focus is 1, so left goes to 0.9 and right to 1.1; the
        // opponent's is -1, with -1.1 and -0.9. The targets are absolute, so a run of notes in one
        // lane does not carry the camera away.
        case play::Left: MoveTo(X, x * (belongself ? 0.9f : -1.1f), 0.1f); break;
        case play::Down: MoveTo(Y, -2.9f, 0.1f); break;
        case play::Up: MoveTo(Y, -2.5f, 0.1f); break;
        case play::Right: MoveTo(X, x * (belongself ? 1.1f : -0.9f), 0.1f); break;
    }
}

void BGcameraMove2D::MoveTo(tween::Axis axis, float to, float seconds) {
    // Only the tween on the same axis is stopped, so a sideways and an upward move can run
    // together. `moves` has two places, so the axis must be X or Y.
    moves[axis].Kill();
    moves[axis] = tween::LocalMove(Self(), axis, to, seconds);
}

void BGcameraMove2D::SizeTo(float size) {
    sizing.Kill();
    sizing = tween::Member(*cam, cam->orthographicSize, size, 1);
}

Tween BGcameraMove2D::FieldTo(float degrees, float seconds) {
    return tween::Member(*cam, cam->fieldOfView, degrees, seconds);
}

void BGcameraMove2D::Pulse(float degrees, float seconds) {
    // From a field of 65, a pulse of 3 goes to 62 and back to 65. The way back adds to the field
    // found when the first half ends, so another zoom in between is not undone.
    FieldTo(cam->fieldOfView - degrees, seconds).OnComplete([this, degrees, seconds] { FieldBy(degrees, seconds); });
}

void BGcameraMove2D::Return(float degrees, float height) {
    FieldTo(degrees);
    Self().SetLocalPosition({Self().LocalPosition().x, height, -10});
}

// Each step draws a new offset of at most 0.2 in any direction, depth included. After the end it
// is zero, so the camera comes to rest where the moves have put it.
void BGcameraMove2D::OnPhysicsStep() { shakepos = Time::Now() < shakeEnd ? RandomInUnitSphere() / 5.0f : Vec3(0); }

// The offset is off the position while events and tweens move it, so that a pan and a shake do not disturb each other.
void BGcameraMove2D::OnUpdate() { Self().SetLocalPosition(Self().LocalPosition() - std::exchange(appliedShake, {})); }

void BGcameraMove2D::OnLateUpdate() {
    // The amount is kept apart because `shakepos` may change before the next OnUpdate, which must
    // take off exactly what was added here.
    appliedShake = shakepos;
    Self().SetLocalPosition(Self().LocalPosition() + appliedShake);
}

// Only these two scenes pan up and down, the opponent's side at -0.35 and the player's at -1; the
// others pan sideways.
void BGcameraMove::Focus(bool onPlayer) {
    if (IsAnyOf<std::string_view>(CurSong().SongScene, {"scene8", "scene11"}))
        tween::Move(Self(), Y, onPlayer ? -1 : -0.35f, 1);
    else
        tween::Move(Self(), X, onPlayer ? 1 : -1, 1);
}

void BGcameraMove::SizeTo(float size) {
    Camera& camera = Self().Need<Camera>();
    tween::Member(camera, camera.orthographicSize, size, 1);
}

}  // namespace stage
