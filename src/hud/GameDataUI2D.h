#pragma once

#include <array>
#include <optional>

#include "hud/HealthBar.h"
#include "hud/SongHud.h"

namespace engine {
class Image;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace hud {

/// The HUD of the 2D mode, with its lane buttons, overlays and cutscene.
class GameDataUI2D : public SongHud {
public:
    static inline engine::PerRun<float> NowHpMax;
    /// The opponent's share of the health bar as it is drawn, 0 to 1.
    static inline engine::PerRun<float> otherValue;

    // These leave the icon as it is when there is no such sheet, or it is empty.
    static void SpecialChangeSelfHead(std::string_view key);
    static void OnlineSpecialChangeHead(const Faces& faces, bool active);
    static void OnlineSpecialChangeSelfHead(const Faces& faces);

    void Bind(engine::Binder& bind) override;

    void skipsong() { EndWithCoins(); }
    void TestOffRank();
    /// Skips the cutscene.
    void Skip();
    /// Saves the count if it is the best yet for the current song and difficulty.
    void Stars(int count);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void InitData() override;
    void OnSong() override;
    float MaxHp() const override { return NowHpMax; }
    int Coins() const override;
    void OnResult() override;
    void OnRevived() override;
    void OnNoOpponent() override;

    void ListenToNotes();
    void ListenToStage();
    void OnHit(float health);
    void OnMiss();
    void Die();
    void RunEndClock();
    void ShowCombo();
    void ReadShortcuts();
    void PlayVideo(std::shared_ptr<engine::VideoClip> clip);
    void EndVideo();

    engine::Ref<engine::Text> GameTimeText, GameHpText;
    /// Ones, tens, hundreds.
    std::array<engine::Ref<engine::Image>, 3> comboDigits;
    std::array<std::shared_ptr<engine::Sprite>, 10> digitSprites;
    engine::Ref<engine::Image> Combo_Img, Mask;
    engine::Ref<engine::Object> NoramlMode, RankMode, laneButtons, VideoObj;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    /// Whole seconds on the end clock, once it runs.
    std::optional<int> secondsLeft;
    bool IsVideoPlay = false;
    /// The next cutscene to end is the opening one.
    bool isFirstTalk = true;
};

}  // namespace hud
