/*
 * Holds the player at the terms until they are accepted or the game is quit. Accepting starts a
 * fixed song, records the consent, starts the ads and destroys the panel, in that order.
 */
#include "ui/dialogs/ProtocolPanel.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "play/GamePlayController.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/BannerViewController.h"
#include "ui/loading/LoadPanel.h"

namespace ui {

using namespace engine;
using namespace core;

void ProtocolPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("Closs", Closs);
    bind.Action("AcceptTouch", this, &ProtocolPanel::AcceptTouch);
    bind.Action("onClose", this, &ProtocolPanel::onClose);
    bind.Action("PolicyTouch", this, &ProtocolPanel::PolicyTouch);
    bind.Action("TermsTouch", this, &ProtocolPanel::TermsTouch);
}

void ProtocolPanel::OnEnable() {
    // The close button appears only after the panel has been enabled for 3 s.
    After(this, 3, [this] { Closs->SetActive(true); });
}

void ProtocolPanel::AcceptTouch() {
    // Without animation, so that the loading panel is gone at once.
    UIManager::Instance().HidePanel(UIType::LOAD, false);
    GameManager& game = GameManager::Instance();
    // `OnPlay` takes the song from `curSong`, so this must be filled first.
    game.curSong = std::make_shared<SongData>(SongData{.SongID = "1002",
                                                       .SongScene = "scene1",
                                                       .Player1 = "bf",
                                                       .Player2 = "dad",
                                                       .SongName = "bopeebo",
                                                       .SongJsonName = "bopeebo-easy",
                                                       .Difficulty = "easy"});
    play::GamePlayController::OnPlay(*game.curSong);
    game.isFirstGame = false;

    PlaySound(MusicName::tap);
    // Set before the notification and the save, so that listeners and the file both get the new
    // value.
    SaveData::Instance().isAcceptProctolForAd = true;
    DataBus::PostNotification(DataEvent::DataRefresh, this);
    DataManager::SaveGameDataToJson();
    // Banner and preloading wait until the consent is stored.
    BrevantTools::BannerViewController::Instance().SetIsBannerOrigin();
    BrevantTools::AdmobManager::Instance().ToAdmobPreloadAds();
    // Last, because the notification above still passes `this`. Destroyed and not just hidden, so
    // the manager keeps no copy for another show.
    UIManager::Instance().DestroyPanel(UIType::PROTOCOL);
}

void ProtocolPanel::onClose() { App().Quit(); }

void ProtocolPanel::PolicyTouch() { App().host.OpenUrl(Config::Current().privacyPolicyUrl); }

void ProtocolPanel::NewProtocolPanelWay() { LoadPanel::NewProtocolPanelWay(this); }

}  // namespace ui
