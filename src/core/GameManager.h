#pragma once

#include "core/SongData.h"
#include "engine/PerRun.h"
#include "engine/scene/Object.h"

// clang-format off
namespace hud { class GameDataUI; class GameDataUI2D; }
namespace stage { class BGManager; class BlackMask; class BossChange; }
// clang-format on

namespace core {

/// The blackboard of the run. Main thread only.
struct GameManager {
    static GameManager& Instance();

    /// Sets the note speed from the song's difficulty and the current mode.
    static void DiffGame(const SongData& song);
    static void GameStop() { IsPlay = false; }
    static void GameResume() { IsPlay = true; }

    /// The song is running. The song clock and the notes stand still while it is false.
    static inline engine::PerRun<bool> IsPlay;

    /// Never null: an empty record until a song is chosen.
    SongPtr curSong = std::make_shared<SongData>();
    SongPtr nextSong = std::make_shared<SongData>();
    /// Of the last result.
    int CurCoin = 0, Score = 0;

    // The current play scene's pieces, each set by itself when it is created.
    engine::Ref<stage::BGManager> BGManager;
    engine::Ref<stage::BlackMask> BlackMask;
    engine::Ref<stage::BossChange> BossChange;
    engine::Ref<hud::GameDataUI> GameDataUI;
    engine::Ref<hud::GameDataUI2D> GameDataUI2D;

    /// The runner, whether it is down, and whether a steering touch is held.
    engine::Ref<engine::Object> playerObj;
    bool isDead = false;
    bool isTouch = false;

    /// The menu's skin model and the index of the skin that it shows.
    engine::Ref<engine::Object> previewObj;
    int curPreviewSkinId = 0;

    /// True until the terms are accepted.
    bool isFirstGame = true;
    /// An interstitial is due on the results panel.
    bool isShowInter_GameOver = false;
    bool isGetNetTime = false;
    /// Seconds until the free spin.
    int spinFreeTime = 0;

    /// The built 2D stage, and its lane-flash backdrop if it has one.
    engine::Ref<engine::Object> CurModeScene;
    bool isbgmask = false;
    engine::Ref<engine::Object> bgaskObj;
};

/// The song being loaded or played.
inline SongData& CurSong() { return *GameManager::Instance().curSong; }

}  // namespace core
