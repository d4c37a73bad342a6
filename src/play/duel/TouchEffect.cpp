/*
 * Spreads the four receptors across the camera's width when created, and publishes their
 * size-to-gap ratio. Afterwards it reacts to events: one song scene swaps the sprites, HUD fades
 * carry over to the receptors, and the start of the sound stretches the hit zone. Press lights a
 * lane's glow on demand.
 */
#include "play/duel/TouchEffect.h"

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/SongData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "stage/CameraSetting.h"

namespace play {

using namespace core;
using namespace engine;
using stage::CameraSetting;

void TouchEffect::Bind(Binder& bind) {
    bind.Field("Note", Note);
    bind.Field("NoteImg", NoteImg);
}

void TouchEffect::OnCreate() {
    instance = this;
    // Has to come before LayOut, which measures the first base.
    for (int lane = 0; lane < kLaneCount; ++lane) Notebase[lane] = Note[lane]->Self().Need<SpriteRenderer>("base");
    LayOut();
    SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
        if (song.SongScene == "scene8") Restyle();
    });
    SceneFloatBus::AddListener(GameSceneEvent::HudFade, this, &TouchEffect::Fade);
    // The scene sizes the zone for a note speed of 6; it is to last as long at any other.
    SceneBus::AddListener(GameSceneEvent::SoundStart, this,
                          [this] { Self().Need<BoxCollider>().size.y *= GameConfig::ConfigSpeed / 6; });
}

void TouchEffect::LayOut() {
    NoteSize = Notebase[Left]->sprite->size.y / 100;
    // Four receptors leave five gaps, counting both edges: a width of 10 and a size of 1 give (10
    // - 4) / 5 = 1.2.
    NoteWidth = (CameraSetting::CameraWidth - kLaneCount * NoteSize) / (kLaneCount + 1);
    NoteSizemult = NoteSize / NoteWidth;

    const float height = Note[Left]->Self().WorldPosition().y, fit = CameraSetting::CameraMult;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Object& receptor = Note[lane]->Self();
        // Centres the row on x = 0. With a gap of 1.2 and a size of 1 the lanes stand at -3.3,
        // -1.1, 1.1 and 3.3.
        receptor.SetWorldPosition({(lane - 1.5f) * (NoteWidth + NoteSize), height, 0});
        receptor.scale = {fit, fit, 0};
    }
}

void TouchEffect::Restyle() {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Note[lane]->sprite = NoteImg[lane];
        Notebase[lane]->Self().SetActive(false);
    }
}

void TouchEffect::Fade(float alpha) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        tween::Fade(*Note[lane], alpha, 0.7f);
        tween::Fade(*Notebase[lane], alpha, 0.7f);
    }
}

void TouchEffect::Press(int lane, bool down) {
    SpriteRenderer& glow = Note.at(lane)->Self().Need<SpriteRenderer>("press");
    // Otherwise the fade of an earlier release would go on dimming a new press.
    KillTweens(glow);
    if (down)
        glow.color.a = 0.8f;
    else
        tween::Fade(glow, 0, 0.2f);
}

}  // namespace play
