/*
 * The LoginNote event sets off four timed steps of sound and picture, while the frame update
 * counts `times` down on its own. When that has run out, the update hides the image and asks for
 * SoundStart. The same update moves `gametime` on while the tracks are started and play is on.
 */
#include "core/TimeReady.h"

#include "core/AudioManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "hud/RevivePanel.h"
#include "play/runner/BigBox.h"
#include "ui/UIManager.h"

namespace core {

using namespace engine;

/// Its own stage events bring the arrows into view.
constexpr std::string_view kSongWithHiddenArrows = "1098";

void TimeReady::Bind(Binder& bind) {
    bind.Field("Time3", Time3);
    bind.Field("Time2", Time2);
    bind.Field("Time1", Time1);
}

void TimeReady::OnCreate() {
    ReadtImg = Self().Need<Image>();
    SceneBus::AddListener(GameSceneEvent::LoginNote, this, &TimeReady::ShowReady);
    // Decoded now, so that the countdown does not stumble.
    for (const char* sound : {MusicName::intro3, MusicName::intro2, MusicName::intro1, MusicName::introGo})
        AudioManager::Instance().Source(sound);
}

// The clock is static and outlives this component, so without this a new song would go on from the
// last one's time.
void TimeReady::OnEnable() { gametime = GameConfig::initgametime; }

void TimeReady::ShowReady() {
    GameConfig::LoginNote = true;
    After(this, 0, [this] {
        ReadtImg->color = kWhite;
        ShowStep(MusicName::intro3, Time3);
    });
    // Time3 stays up for the first two sounds, so three pictures serve four steps.
    After(this, 1, [this] { ShowStep(MusicName::intro2, Time3); });
    After(this, 2, [this] {
        ShowStep(MusicName::intro1, Time2);
        if (CurSong().SongID != kSongWithHiddenArrows)
            SceneFloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 1);
    });
    After(this, 3, [this] { ShowStep(MusicName::introGo, Time1); });
}

void TimeReady::ShowStep(const char* sound, const std::shared_ptr<Sprite>& picture) {
    PlaySound(sound);
    ReadtImg->sprite = picture;
    ReadtImg->SetNativeSize();
    Self().scale = Vec3(0.6f);
    tween::Scale(Self(), 1, 0.25f).SetEase(Ease::OutBack);
}

void TimeReady::OnUpdate() {
    if (GameConfig::LoginNote) times -= Time::Delta();
    if (SoundManager::IsPlaying && GameManager::IsPlay) *gametime += SoundManager::SongDelta() * 1000;

    // In 3D mode the start also waits for `BigBox::ISMOVE`. The image doubles as the flag for a
    // start still to come: once it is disabled, later frames return here, and SoundStart is not
    // requested again.
    const bool carrierReady = !SaveData::Instance().Is3DMode || play::BigBox::ISMOVE;
    if (times > 0 || !ReadtImg->IsEnabled() || !carrierReady) return;
    ReadtImg->SetEnabled(false);
    // A pause in between must not let the tracks start under its panel.
    When(
        this, [] { return Time::Scale() > 0; },
        [this] { SceneBus::PostNotification(GameSceneEvent::SoundStart, this); });
}

// Acts on the return, not on leaving. The application lifts the mixer's suspension only after this
// notification, so the pause is posted before sound resumes.
void TimeReady::OnApplicationPause(bool paused) {
    if (paused || !GameConfig::LoginNote || hud::RevivePanel::IsRevive) return;
    // The song has been left, and its scene is about to go.
    if (ui::UIManager::Instance().IsActive(ui::UIType::LOAD)) return;
    SceneBus::PostNotification(GameSceneEvent::GamePause, this);
    ui::UIManager::Instance().ShowPanel(ui::UIType::PAUSE, true);
}

}  // namespace core
