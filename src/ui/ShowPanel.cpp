/*
 * Turns events of a play scene into the next screen. PlayRelay listens for the song's end and for
 * the revive event, and passes the first to the virtual OnOverGame, so that each mode has its own
 * ending: ShowPanel opens the results panel, while ShowPanel2D resets the state that outlives the
 * song, opens the loading panel and pays the coins.
 */
#include "ui/ShowPanel.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/ui/Input.h"
#include "hud/GameOverPanelUI.h"
#include "hud/RevivePanel.h"
#include "play/GamePlayController.h"
#include "stage/duel/PlayController.h"
#include "ui/loading/LoadPanel.h"
#include "ui/loading/LoadScene.h"

namespace ui {

using namespace engine;
using namespace core;

void PlayRelay::OnCreate() {
    ResultBus::AddListener(GameSceneEvent::OverGame, this, &PlayRelay::OnOverGame);
    SceneBus::AddListener(GameSceneEvent::Revive, this, [] {
        GameManager::IsPlay = false;
        UIManager::Instance().ShowPanel(UIType::REVIVE, false);
    });
}

void ShowPanel::InitGame(const SongData& song) { play::GamePlayController::InitGame(song); }

void ShowPanel::OnOverGame(const hud::SongResult& result) {
    DataBus::PostNotification(DataEvent::DataRefresh, this);
    UIManager::Instance().HideAllPanel(false);
    UIManager::Instance().ShowPanel<hud::GameOverPanelUI>(UIType::GAMEOVER, false).ShowText(result);
}

void ShowPanel2D::OnOverGame(const hud::SongResult& result) {
    SaveData& saved = SaveData::Instance();
    // First, because a closing pause panel sets the song running again.
    UIManager::Instance().HideAllPanel(false);
    GameManager::IsPlay = false;
    hud::RevivePanel::revivenum = 1;
    Input::SetMultiTouch(false);
    SoundManager::instance->ClearClips();
    saved.Other_IsOffNet = saved.IsBattleMode = false;

    UIManager::Instance().UseMenuCamera();
    LoadPanel::Open(LoadType::MainScene, true);
    if (result.Gold_num > 0) saved.AddCoins(GameConfig::Gold);
    // Saving comes last, so that the coins and the two cleared flags are included.
    DataManager::SaveGameDataToJson();
}

Routine ShowPanel2D::DownLoadScene(SongPtr song) {
    // The wait comes before the test, so InitGame is never reached in the same step as the call,
    // even if the list is already there.
    do co_await EndOfFrame();
    while (!LoadScene::IsLoadSonglistOnline);
    stage::PlayController::instance->InitGame(song);
}

}  // namespace ui
