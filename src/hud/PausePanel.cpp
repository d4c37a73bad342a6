#include "hud/PausePanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "hud/Restart.h"
#include "hud/RevivePanel.h"
#include "hud/SongHud.h"
#include "toolkit/ads/AdController.h"

namespace hud {

using namespace core;
using namespace engine;

namespace {

/// The first song is set up, and waits for this panel to close before it counts down.
bool FirstSongWaits() { return !SaveData::Instance().isAcceptProctol && !GameConfig::LoginNote; }

}  // namespace

void PausePanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("Icon", Icon);
    bind.Field("steering", steering);
    bind.Field("tapping", tapping);
    bind.Field("title", title);
    bind.Action("ContinueGame", this, &PausePanel::ContinueGame);
    bind.Action("AgainGameBtn", this, &PausePanel::AgainGameBtn);
    bind.Action("ClossPevivePanel", this, &PausePanel::ClossPevivePanel);
}

// Not `OnEnable`: a show may come while the panel is still fading out.
void PausePanel::OnShow(bool animation) {
    UIBase::OnShow(animation);
    const bool is3D = SaveData::Instance().Is3DMode;
    title->text = FirstSongWaits() ? "HOW TO PLAY" : "PAUSED";
    steering->SetActive(is3D);
    tapping->SetActive(!is3D);
    auto& sway = Icon->Need<Animator>();
    sway.Reset();
    sway.SetEnabled(is3D);

    holding = true;
    Time::SetScale(0);
    GameManager::IsPlay = false;
    SoundManager::instance->StopBgSound();
}

void PausePanel::OnDisable() {
    isBusy = false;
    if (!holding) return;
    Release();
    if (FirstSongWaits()) SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
}

void PausePanel::Release() {
    holding = false;
    // A revive opens this panel over tracks that were already still, so the notes have nothing to catch up on.
    if (RevivePanel::IsRevive) Time::WaiveFrozenFrame();
    Time::SetScale(1);
    SoundManager::instance->ResumeBgSound();
    GameManager::IsPlay = true;
}

void PausePanel::ContinueGame() {
    if (isBusy) return;
    SceneBus::PostNotification(GameSceneEvent::GameResume, this);
    ui::UIManager::Instance().HidePanel(PanelType, true);
}

void PausePanel::AgainGameBtn() {
    if (isBusy) return;
    // Now, because the fade may outlast this scene.
    Release();
    ui::UIManager::Instance().HidePanel(PanelType, true);
    AbandonPlay(*this);
    PlayCurrentSong();
}

void PausePanel::ClossPevivePanel() {
    if (!std::exchange(isBusy, true)) StartRoutine(Quit());
}

Routine PausePanel::Quit() {
    BrevantTools::AdController::Instance()._ShowInterstitialAd();
    co_await RealSeconds(0.5);
    Release();
    ui::UIManager::Instance().HidePanel(PanelType, true);
    PlaySound(MusicName::popOut);
    if (SongHud* hud = SongHud::Current()) hud->OverGameBtn();
}

}  // namespace hud
