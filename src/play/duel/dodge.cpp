/*
 * Runs a timed prompt in two variants. With bfobj set, running out of time stops the music and
 * posts Revive; a tap plays the dodge and the attack, then hides the prompt. The warning variant
 * can be closed through its action once it has been up for two seconds. OnEnable rearms the
 * prompt, so one object can be shown repeatedly.
 */
#include "play/duel/dodge.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "play/duel/BigBox2D.h"
#include "stage/singers/DadFSM.h"

namespace play {

using namespace core;
using namespace engine;

namespace {

constexpr double kDodgeSeconds = 1.5, kWarningSeconds = 2;

/// In this song a tap does not restart the timer, which then runs out harmlessly.
bool IsTimedFromShow() { return CurSong().SongID == "1193"; }

void PlayState(Object* object, std::string_view state) {
    if (Animator* animator = object ? object->Get<Animator>() : nullptr) animator->Play(state);
}

}  // namespace

void dodge::Bind(Binder& bind) {
    bind.Field("bfobj", bfobj);
    bind.Field("otobj", otobj);
    bind.Field("iswarning", iswarning);
    bind.Action("OnClickBtn", this, &dodge::OnClickBtn);
    bind.Action("warning", this, &dodge::warning);
}

void dodge::OnCreate() {
    // Left up under the revive offer, it would kill the player a second time.
    SceneBus::AddListener(GameSceneEvent::Revive, this, [this] { Self().SetActive(false); });
}

void dodge::OnEnable() {
    isclick = istouch = false;
    times = 0;
    // An earlier tap may have left the speed at 2.
    if (Animator* own = Self().Get<Animator>()) own->speed = 1;
}

void dodge::OnUpdate() {
    if (!bfobj && !iswarning) return;
    times += Time::Delta();
    if (iswarning && times >= kWarningSeconds) istouch = true;
    // While the notes stand still the time keeps counting, but the loss waits until they move
    // again.
    if (!bfobj || times < kDodgeSeconds || !BigBox2D::ISMOVE) return;

    Self().SetActive(false);
    if (isclick && IsTimedFromShow()) return;
    SoundManager::instance->StopBgSound();
    SceneBus::PostNotification(GameSceneEvent::Revive, this);
}

void dodge::OnClickBtn() {
    // Further taps during the same showing are ignored.
    if (std::exchange(isclick, true)) return;
    // Gives the "dodged" state a fresh 1.5 seconds to finish and hide the prompt. If it took
    // longer, OnUpdate would still end in Revive.
    if (!IsTimedFromShow()) times = 0;
    PlayState(bfobj, "dodge");
    stage::Dad_Anmition::Other_AnmiType = stage::kKeepPose;
    PlayState(otobj, "attack");
    if (AudioSource* sound = otobj ? otobj->Get<AudioSource>() : nullptr) sound->Play();

    Animator* own = Self().Get<Animator>();
    if (!own) return;
    if (IsTimedFromShow()) own->speed = 2;
    own->Restart("dodged", 0, [this] { Self().SetActive(false); });
}

void dodge::warning() {
    if (!istouch) return;
    SceneBus::PostNotification(GameSceneEvent::GameWarning, this);
    Self().SetActive(false);
}

}  // namespace play
