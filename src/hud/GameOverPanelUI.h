#pragma once

#include <array>

#include "hud/SongResult.h"
#include "ui/UIBase.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace hud {

/// The results of a 3D song: the figures, the stars, the coins and their multiplier, and where to go next.
class GameOverPanelUI : public ui::UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    /// Fills the panel and pays the coins; once after each show.
    void ShowText(const SongResult& result);

    void GoToMain();
    /// Plays the song again; after a normal end, one difficulty higher.
    void AgainGameBtn();
    void onNextBtn();
    void onGetCoinBtn_x3();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void initGameOver();
    void InitStar(int stars);
    /// Saves the count if it is the best yet for the current song and difficulty.
    static void Stars(int count);
    void NextDiffShow();
    static void NextDiffBtn();
    void LayOut(bool win);
    void initSongList();
    void Settle();
    void CountUp(engine::Text& text, int to);

    void PoninterAnmi();
    void CheckPoniterAnmi();
    void ShowClaimed(bool claimed);
    void PayMultiplied();

    void PlayNextSong();
    void OnClikPlay();

    engine::Ref<engine::Text> Song_txt, Score_txt, Sick_txt, Bad_txt, Gold_txt, Again_txt, coinTxt;
    engine::Ref<engine::Image> diffImg, BGImg;
    engine::Ref<engine::Object> StartObj, Get_Gold, Get_Movie, Again_Tex, maskObj, homeBtn, againBtn;
    /// The three awards of each difficulty: stars, crowns and trophies.
    std::array<engine::Ref<engine::Animator>, 3> Diffstart;
    engine::Ref<engine::Object> ScrollObj, songScroll, songContent;
    engine::Ref<engine::Button> adButton_Next, adButton_coin;
    /// Where every count starts.
    int StartValue = 0;

    // The multiplier.
    engine::Ref<engine::Object> MoveXGold, Pointer;
    engine::Ref<engine::Text> GoldNum;
    engine::RoutineId buttonTimer = 0, sweepTimer = 0;
    /// Where the pointer stood when the video was asked for.
    float Gold_Pos_x = 0;
    /// The coins times the factor under the pointer.
    int xGold = 0;
    bool isGetCoinSuccess = false;
};

}  // namespace hud
