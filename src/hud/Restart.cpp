/*
 * Splits a restart into stopping the old play and loading the new one, so that a caller can leave
 * a pause between them.
 */
#include "hud/Restart.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "hud/RevivePanel.h"
#include "play/GamePlayController.h"

namespace hud {

using namespace core;

void AbandonPlay(engine::Component& sender) {
    RevivePanel::revivenum = GameConfig::ReviveNum;
    GameManager::IsPlay = false;
    SoundManager::instance->ClearClips();
    // SongHud answers this by marking the play as settled, so no results open for a song that was
    // abandoned.
    SceneBus::PostNotification(GameSceneEvent::AgainGame, &sender);
    PlaySound(MusicName::tap);
    AudioManager::Instance().StopBGM();
}

void PlayCurrentSong() {
    if (SaveData::Instance().Is3DMode)
        play::GamePlayController::OnPlay(CurSong());
    else
        play::GamePlayController::OnPlay2D();
}

}  // namespace hud
