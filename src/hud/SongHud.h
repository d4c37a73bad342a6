#pragma once

#include <string_view>

#include "core/SongData.h"
#include "engine/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace hud {

class HealthBar;

/// The counts of the play under way, or of the last one.
struct Tally {
    int Score_Sum = 0;
    /// Perfect hits (every hit in 3D), Cool hits and misses.
    int Sick_num = 0, Good_num = 0, Bad_num = 0;
    int stars = 0;
};

/// What the HUDs of both modes share: the health pool, the counts, the stars, the revive and the end of the song.
/// Only one play scene exists at a time, so they share their class-level state too.
class SongHud : public engine::Component {
public:
    static inline engine::PerRun<Tally> tally;
    static inline engine::PerRun<float> NowHp_Value;
    static inline engine::PerRun<int> Combo_num;
    /// The song is over and the end checks have stopped.
    static inline engine::PerRun<bool> GameEnd;
    /// It ended by reaching its end or by a skip, so coins are due.
    static inline engine::PerRun<bool> NormalEnd;
    /// The opponent has no icon, and the player cannot lose.
    static inline engine::PerRun<bool> isspecial;

    /// The play scene's HUD; null outside play.
    static SongHud* Current() { return *current; }
    /// Shows the icon of that character for the opponent, or hides it. A key without a sheet changes nothing.
    static void SpecialChangeHead(std::string_view key, bool active);

    void Bind(engine::Binder& bind) override;

    /// Shows the opponent of the song with that id.
    void ChangeHead(int songId);
    void PauseGameBtn();
    void ReviveGame();
    /// Ends the song at once.
    void OverGameBtn();
    /// Ends the song and posts its record a little later.
    void OverGame();
    /// Posts the record, once in a play.
    void ShowGameOverPanel();

protected:
    void OnCreate() override;

    /// The reset at the HUD's creation; an override sets its maximum health first and then calls this.
    virtual void InitData();
    virtual void OnSong() = 0;
    virtual float MaxHp() const = 0;
    /// What a normal end is worth.
    virtual int Coins() const = 0;
    /// Just before the record is built.
    virtual void OnResult() {}
    virtual void OnRevived() {}
    virtual void OnNoOpponent() {}

    /// Counts a hit towards the combo and the score, and gives health up to the maximum.
    void CountHit(int points, float health);
    /// Marks a normal end and posts the record after that much game time.
    void EndNormally(float delay);
    /// Ends the song at once as if it had been played through.
    void EndWithCoins();
    /// The instrumental, while it has a clip.
    static const engine::AudioSource* GameSong();
    /// Follows the track with the stars.
    void ShowHpValue(bool atEnd);
    void ShowPauseLook(bool paused);
    bool IsTutorial() const { return SongData.SongID == core::kTutorialSongId; }

    core::SongData SongData;
    engine::Ref<HealthBar> bar;
    engine::Ref<engine::Object> Skipobj;

private:
    void OnToGame(const core::SongData& song);
    engine::Routine WaitOverTime();

    static inline engine::PerRun<engine::Ref<SongHud>> current;

    engine::Ref<engine::Text> ScoreText, GameProText;
    engine::Ref<engine::Object> PauseOn, PauseOff;
    /// The burst on the difficulty's badge.
    engine::Ref<engine::Object> diffstarEf;
    engine::Tween scoreCount;
    int star_num = 0;
    /// The record is posted, or the play was abandoned for a restart.
    bool settled = false;
};

}  // namespace hud
