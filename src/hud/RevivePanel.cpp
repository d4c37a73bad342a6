/*
 * Runs the offer that follows a death. OnEnable raises IsRevive, resets the controls and starts
 * Offer, which brings in the revive button and, later, the one for giving up. A revive passes from
 * onReviveBtn through Grant to ReviveGame, which only posts events: SongHud resumes the play and
 * lowers IsRevive. Restarting goes through AbandonPlay, and giving up goes to SongHud for the
 * results.
 */
#include "hud/RevivePanel.h"

#include "core/AudioManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "engine/MainThread.h"
#include "engine/ui/Controls.h"
#include "hud/Restart.h"
#include "hud/SongHud.h"
#include "toolkit/ads/AdController.h"

namespace hud {

using namespace core;
using namespace engine;
using BrevantTools::AdController;
using BrevantTools::AdType;

void RevivePanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("Bg", Bg);
    bind.Field("Freerevirebtn", Freerevirebtn);
    bind.Field("adButton", adButton);
    bind.Field("Clossbtn", Clossbtn);
    bind.Action("onReviveBtn", this, &RevivePanel::onReviveBtn);
    bind.Action("AgainGameBtn", this, &RevivePanel::AgainGameBtn);
    bind.Action("ClossPevivePanel", this, &RevivePanel::ClossPevivePanel);
    bind.Action("DoOutAnimi", this, &RevivePanel::DoOutAnimi);
}

void RevivePanel::OnEnable() {
    IsRevive = true;
    isBusy = false;
    PlaySound(MusicName::zav_loss_sfx);

    // The pulse that Offer starts loops forever, so one left from an earlier showing would fight
    // the reset of place and scale.
    KillTweens(*Freerevirebtn);
    Freerevirebtn->SetLocalPosition({800, 0, 0});
    Freerevirebtn->scale = Vec3(1);
    Clossbtn->SetActive(false);
    adButton->interactable = true;
    KillTweens(*Bg);
    Bg->color = kClear;
    tween::Fade(*Bg, 0.75f, 0.3f);
    StartRoutine(Offer());
}

// With ads, the way to give up appears after 2 + 1 + 1.5 = 4.5 seconds, not counting what the ad
// itself may take; without them, after 1.5 + 1.5 = 3.
Routine RevivePanel::Offer() {
    const bool withAds = !SaveData::Instance().IsRemoveAd;
    if (withAds) {
        co_await Seconds(2);
        AdController::Instance()._ShowInterstitialAd();
    }
    const float slideSeconds = withAds ? 1 : 1.5f;
    tween::LocalMove(*Freerevirebtn, tween::X, 0, slideSeconds);
    co_await Seconds(slideSeconds);
    if (withAds) tween::Scale(*Freerevirebtn, 1.1f, 1).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
    co_await Seconds(1.5);
    Clossbtn->SetActive(true);
}

void RevivePanel::onReviveBtn() {
    if (isBusy) return;
    adButton->interactable = false;
    // A video that fails or is refused grants nothing, so the button has to come back for another
    // try.
    After(this, 2, [this] { adButton->interactable = true; });
    if (!App().host.IsAndroid()) return Grant();

    const auto onAnswer = [panel = Ref(this)](bool success, AdType) {
        if (!success) return;
        // The panel is checked inside the posted call, since it may be gone by the time the main
        // thread gets there.
        RunOnMainThread([panel] {
            if (panel) panel->Grant();
        });
    };
    AdController::Instance()._ShowRewardAd(onAnswer, "ReviveVideo");
}

void RevivePanel::Grant() {
    // The answer may come after the player has left by another button.
    if (!IsLive() || isBusy) return;
    ReviveGame();
    ui::UIManager::Instance().HidePanel(PanelType, false);
}

void RevivePanel::ReviveGame() {
    // The pause look comes first; in 3D the pause panel then opens too, and the player continues
    // from there.
    SceneBus::PostNotification(GameSceneEvent::GamePause, this);
    if (SaveData::Instance().Is3DMode) ui::UIManager::Instance().ShowPanel(ui::UIType::PAUSE, false);
    SceneBus::PostNotification(GameSceneEvent::ReviveSuccess, this);
}

void RevivePanel::AgainGameBtn() {
    // Being busy also makes Grant refuse a video's late answer, so a revive cannot cut into the
    // restart.
    if (std::exchange(isBusy, true)) return;
    // Ends Offer, so that its ad does not come up during the restart.
    StopAllRoutines();
    SceneFloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 1);
    AbandonPlay(*this);
    After(this, 0.1, PlayCurrentSong);
}

void RevivePanel::ClossPevivePanel() {
    if (SongHud* hud = SongHud::Current()) hud->OverGameBtn();
}

void RevivePanel::DoOutAnimi() {
    tween::Fade(*Bg, 0.8f, 1).OnComplete([this] { ClossPevivePanel(); });
}

}  // namespace hud
