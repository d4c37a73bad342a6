/*
 * Takes a song from the player's choice to a running scene in two stages. `OnPlay` or `OnPlay2D`
 * fixes the chart name and opens the loading panel; once a 3D scene is loaded, `InitGame` gets the
 * chart, resets the shared play state and announces the start.
 */
#include "play/GamePlayController.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "core/TimeReady.h"
#include "hud/GameDataUI.h"
#include "play/chart/JsonSong.h"
#include "play/runner/NoteEntrance.h"
#include "toolkit/OurGameAnalysis.h"
#include "ui/loading/LoadPanel.h"

namespace play {

using namespace core;
using namespace engine;

namespace {

// Changes the caller's song in place, so later readers of it see the chosen difficulty and chart
// name.
void StartSong(SongData& song, const char* logPrefix, const char* eventPrefix) {
    if (ui::LoadPanel::IsLoadingSong()) return;
    Log("{}{}", logPrefix, song.SongJsonName);
    BrevantTools::OurGameAnalysis::Event(eventPrefix + song.SongName, "play");
    GamePlayController::MarkPlayed(song);
    song.Difficulty = SaveData::Diff(SaveData::Instance().songDiff[song.SongID].DiffValu);
    // Needs the difficulty set just above: the name `abc` with `-hard` gives `abc-hard`.
    song.SongJsonName = song.SongName + *song.Difficulty;
    ui::LoadPanel::Open(ui::LoadType::GameScene);
}

}  // namespace

void GamePlayController::OnPlay(SongData& song) { StartSong(song, "", "song_"); }

void GamePlayController::OnPlay2D() { StartSong(CurSong(), "2D_Mode_", "2D_song_"); }

bool GamePlayController::InitGame(const SongData& song) {
    // Comes first so that a failure returns before a flag, the clock or a listener is touched.
    if (!JsonSong::instance->UseChart(song)) return false;
    GameManager::IsPlay = true;
    SceneBus::PostNotification(GameSceneEvent::GameStart, nullptr);
    // The index, clock and `GameEnd` are reset before `ToGame` goes out, so its listeners find
    // them ready.
    NoteEntrance::index = 0;
    ResetClock();
    hud::GameDataUI::GameEnd = false;
    SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, song);
    MarkPlayed(song);
    return true;
}

bool GamePlayController::checkNet() { return App().host.Network() == Reachability::None; }

void GamePlayController::MarkPlayed(const SongData& song) {
    if (song.SongID != kTutorialSongId) SaveData::Instance().songInfo[song.SongID].isPlay = true;
}

void GamePlayController::ResetClock() {
    GameConfig::LoginNote = false;
    TimeReady::gametime = GameConfig::initgametime;
    SoundManager::IsPlaying = false;
}

}  // namespace play
