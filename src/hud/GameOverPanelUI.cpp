/*
 * Shows the result of a song, pays its coins and leads on to a retry, the next song or the menu.
 * OnEnable readies the panel; ShowText then pays the coins and saves the stars before it fills in
 * the texts, stars and song list, and may ask for an ad. A mask covers the buttons until Settle
 * lifts it a second later. On a win a pointer sweeps over a bar of multipliers, and claiming with
 * an ad pays the multiple at which it was stopped. Answers to ads may come late, so their
 * callbacks check that the panel still exists.
 */
#include "hud/GameOverPanelUI.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LetterCase.h"
#include "core/SoundManager.h"
#include "engine/MainThread.h"
#include "engine/anim/Animator.h"
#include "hud/GameDataUI.h"
#include "hud/RevivePanel.h"
#include "hud/Rules.h"
#include "play/GamePlayController.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/ads/AdController.h"
#include "toolkit/ads/AdmobManager.h"
#include "ui/Coins.h"
#include "ui/dialogs/RatePanel.h"
#include "ui/home/SongItem.h"
#include "ui/loading/LoadPanel.h"

namespace hud {

using namespace BrevantTools;
using namespace core;
using namespace engine;
using ui::UIManager;
using ui::UIType;

namespace {

/// By level.
constexpr const char* kCaptions[] = {"home_ui_txt_easy", "home_ui_txt_normal", "home_ui_txt_hard"};
// HarderLevel takes the length of this array as the count of levels, so it has to stay in step
// with kCaptions and the star groups in Diffstart.
constexpr const char* kLevelNames[] = {"Easy", "Normal", "Hard"};
/// By the count of stars, from one.
constexpr const char* kStarSounds[] = {MusicName::start1, MusicName::start2, MusicName::start3};

// Where the buttons, list and score go, since a loss leaves out the prizes and gives the list more
// room.
struct Layout {
    float buttonsY, listTop, listBottom, scoreX;
};
constexpr Layout kWinLayout{160, -810, 300, 22}, kLoseLayout{185, -540, 350, 121};
constexpr float kRowPitch = 156;

// The left end of the pointer's sweep, to which each new sweep returns it.
constexpr float kPointerStart = -15;
/// How long a button that asks for an ad stays off, since no answer may come.
constexpr float kAdButtonRest = 2;

std::chrono::day DayOfMonth(LocalTime time) {
    // The time is floored to whole days first, so one minute before midnight and one after it give
    // different days.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time)).day();
}

/// The level of a retry, if it is to be a harder one.
std::optional<int> HarderLevel() {
    const auto level = LevelOf(CurSong());
    // Only a song played to its end leads higher: level 0 gives 1 and level 1 gives 2, but 2 is
    // the last and gives nothing.
    if (!GameDataUI::NormalEnd || !level || *level + 1 == std::ssize(kLevelNames)) return {};
    return *level + 1;
}

/// The player has had this screen's ad.
void NoAdDue(Component& sender) {
    // OnEnable sets this flag for each showing, and GoToMain reads it.
    GameManager::Instance().isShowInter_GameOver = false;
    MenuBus::PostNotification(GameEvent::HideGameOverInter, &sender);
}

void SaveAndRefresh(Component& sender) {
    DataManager::SaveGameDataToJson();
    DataBus::PostNotification(DataEvent::DataRefresh, &sender);
}

}  // namespace

void GameOverPanelUI::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("Song_txt", Song_txt);
    bind.Field("Score_txt", Score_txt);
    bind.Field("Sick_txt", Sick_txt);
    bind.Field("Bad_txt", Bad_txt);
    bind.Field("Gold_txt", Gold_txt);
    bind.Field("Again_txt", Again_txt);
    bind.Field("coinTxt", coinTxt);
    bind.Field("diffImg", diffImg);
    bind.Field("BGImg", BGImg);
    bind.Field("StartObj", StartObj);
    bind.Field("Get_Gold", Get_Gold);
    bind.Field("Get_Movie", Get_Movie);
    bind.Field("Again_Tex", Again_Tex);
    bind.Field("maskObj", maskObj);
    bind.Field("homeBtn", homeBtn);
    bind.Field("againBtn", againBtn);
    bind.Field("Diffstart", Diffstart);
    bind.Field("ScrollObj", ScrollObj);
    bind.Field("songScroll", songScroll);
    bind.Field("songContent", songContent);
    bind.Field("adButton_Next", adButton_Next);
    bind.Field("adButton_coin", adButton_coin);
    bind.Field("StartValue", StartValue);
    bind.Field("MoveXGold", MoveXGold);
    bind.Field("Pointer", Pointer);
    bind.Field("GoldNum", GoldNum);
    bind.Action("GoToMain", this, &GameOverPanelUI::GoToMain);
    bind.Action("AgainGameBtn", this, &GameOverPanelUI::AgainGameBtn);
    bind.Action("onNextBtn", this, &GameOverPanelUI::onNextBtn);
    bind.Action("onGetCoinBtn_x3", this, &GameOverPanelUI::onGetCoinBtn_x3);
}

void GameOverPanelUI::OnEnable() {
    EventManager<GameEventForAds>::PostNotification(GameEventForAds::OnGameFinished, this);
    GameManager::Instance().isShowInter_GameOver = true;
    // With this off, an empty health bar in GameDataUI2D no longer starts a death behind the
    // panel.
    GameManager::IsPlay = false;
    PlaySound(MusicName::popIn);
    if (SaveData::Instance().isAcceptProctol) UIManager::Instance().HidePanel(UIType::MAIN, false);
    AudioManager::Instance().PlayBGM();
    DataBus::AddListener(DataEvent::DataRefresh, this, &GameOverPanelUI::RefreshUI);
    // An earlier showing may have left the buttons off and the claim taken.
    adButton_Next->interactable = adButton_coin->interactable = true;
    isGetCoinSuccess = false;
    if (AdmobManager::Instance().IsBannerLoaded()) MenuBus::PostNotification(GameEvent::BannerShow, this);
}

void GameOverPanelUI::OnDisable() {
    // The sweep loops forever and has to be stopped by hand.
    KillTweens(*Pointer);
    NoAdDue(*this);
    // Undoes the listener added in OnEnable, which would otherwise be added again with each
    // showing.
    DataBus::RemoveListener(this);
}

void GameOverPanelUI::RefreshUI() { ui::ShowBalance(*coinTxt); }

void GameOverPanelUI::ShowText(const SongResult& result) {
    // Closes the finished song first, so that the HUD stops moving its bar while the result is put
    // together.
    initGameOver();
    GameManager& game = GameManager::Instance();
    SaveData& save = SaveData::Instance();

    // A half goes to the even neighbour.
    game.CurCoin = static_cast<int>(std::nearbyint(result.Gold_num * (1 + SkinBonus(SkinData::kMoreCoins))));
    game.Score = result.Score_num;
    save.AddCoins(game.CurCoin);
    // Saved with the coins, before any ad: the player may never come back from one.
    Stars(result.stars);
    PlaySound(MusicName::coins);

    Song_txt->text = UpperCase(result.Songname);
    // A count from an earlier claim may still be writing to this text.
    KillTweens(*Gold_txt);
    Gold_txt->text = fmt::format("+{}", game.CurCoin);
    CountUp(*Score_txt, result.Score_num);
    CountUp(*Sick_txt, result.Sick_num);
    CountUp(*Bad_txt, result.Bad_num);
    InitStar(result.stars);
    NextDiffShow();
    // Coins decide what counts as a win, so a song left without any is laid out and reported as a
    // loss.
    const bool win = game.CurCoin != 0;
    OurGameAnalysis::Event("song_" + CurSong().SongName, win ? "win" : "lose");
    LayOut(win);
    initSongList();
    RefreshUI();

    // Blocks the buttons until Settle, so that a hasty tap does not leave the screen before it has
    // filled in.
    maskObj->SetActive(true);
    After(this, 1, [this] { Settle(); });
    // Asked for last, when the coins and stars are already recorded.
    if (!save.IsRemoveAd && GameDataUI::NormalEnd) AdController::Instance()._ShowInterstitialAd();
}

void GameOverPanelUI::initGameOver() {
    SaveData& save = SaveData::Instance();
    save.songInfo[CurSong().SongID].isTrial = false;
    // Gives the next song its full number of revives.
    RevivePanel::revivenum = GameConfig::ReviveNum;
    // Both HUDs draw their health bar only while this is on.
    GameConfig::LoginNote = false;
    SoundManager::instance->ClearClips();
    MenuIntBus::PostNotification(GameEvent::ShowPlayerAnim, this, save.skinId);
}

void GameOverPanelUI::CountUp(Text& text, int to) {
    // Two counts on one text would overwrite each other's numbers.
    KillTweens(text);
    text.text = std::to_string(StartValue);
    tween::Count(text, StartValue, to, 1, [&text](int shown) { text.text = std::to_string(shown); });
}

void GameOverPanelUI::InitStar(int stars) {
    // One star plays the first sound, and more than three play the third. No stars, no sound.
    if (stars > 0) PlaySound(kStarSounds[std::min(stars, 3) - 1]);
    // All the groups go off first, so a song without a level shows none.
    for (Animator* group : Diffstart) group->Self().SetActive(false);
    const auto level = LevelOf(CurSong());
    if (!level) return;

    diffImg->sprite = DataManager::songAtlas->GetSprite(kCaptions[*level]);
    diffImg->SetNativeSize();
    Animator& starAnimator = *Diffstart[*level];
    starAnimator.Self().SetActive(true);
    // The stars start out empty and fill half a second later; with none earned they stay empty.
    starAnimator.Play("empty");
    if (stars > 0) After(this, 0.5, [&starAnimator, stars] { starAnimator.Play(fmt::format("over{}", stars)); });
}

void GameOverPanelUI::Stars(int count) { SaveBestStars(true, count); }

void GameOverPanelUI::NextDiffShow() {
    const auto harder = HarderLevel();
    // The plain retry sign shows after a song that was cut short or was already at the hardest
    // level. After a finished Normal song the button reads Hard instead, and a finished song
    // without a level shows neither.
    Again_Tex->SetActive(!GameDataUI::NormalEnd || (LevelOf(CurSong()) && !harder));
    Again_txt->Self().SetActive(harder.has_value());
    if (harder) Again_txt->text = kLevelNames[*harder];
}

void GameOverPanelUI::NextDiffBtn() {
    if (const auto harder = HarderLevel()) SaveData::Instance().songDiff[CurSong().SongID].DiffValu = *harder;
}

void GameOverPanelUI::LayOut(bool win) {
    const Layout& layout = win ? kWinLayout : kLoseLayout;
    for (Object* button : {homeBtn.Get(), &adButton_Next->Self(), againBtn.Get()})
        button->rect->position.y = layout.buttonsY;
    ScrollObj->rect->SetOffsetMax({0, layout.listTop});
    songScroll->rect->SetOffsetMin({0, layout.listBottom});

    for (Object* prize : {Get_Gold, Get_Movie, MoveXGold}) prize->SetActive(win);
    BGImg->SetEnabled(win);
    Score_txt->Self().Parent()->rect->position.x = layout.scoreX;
    // Only a lost tutorial goes without stars and a difficulty caption.
    const bool rated = win || CurSong().SongID != kTutorialSongId;
    StartObj->SetActive(rated);
    diffImg->color.a = rated;
    // The claim button and the pointer belong to the prizes, which a loss does not show.
    if (!win) return;
    ShowClaimed(false);
    PoninterAnmi();
}

void GameOverPanelUI::initSongList() {
    const auto songs = RecommendedSongs(DataManager::SongList, CurSong());
    // The rows are those of the template: they are filled again for each result, and the ones left
    // over are switched off.
    for (int index = 0; index < songContent->ChildCount(); ++index) {
        Object& row = songContent->Child(index);
        row.SetActive(index < std::ssize(songs));
        if (!row.IsActive()) continue;
        // The pivot is allowed for, so that the top edges fall on multiples of the pitch. Row 2,
        // 140 high with its pivot in the middle, goes to -312 - 70 = -382.
        row.SetAnchoredPosition({0, -kRowPitch * index - row.Size().y * (1 - row.rect->pivot.y)});
        row.Need<ui::SongItem>().init(index, songs);
        ui::SongScroll::SlideIn(row, 0.25f + 0.05f * index);
    }
    songContent->SetSize({songContent->Size().x, kRowPitch * songs.size()});
    songScroll->Need<ScrollView>().ScrollToStart();
    // The next button plays this song, so it has to be chosen before the mask is lifted.
    GameManager::Instance().nextSong = SongAfter(DataManager::SongList, CurSong());
}

void GameOverPanelUI::Settle() {
    maskObj->SetActive(false);
    SaveData& save = SaveData::Instance();
    // Runs after the first result only: it accepts the terms, starts loading ads and saves, and
    // from then on GameDataUI hides its skip button.
    if (!save.isAcceptProctol) {
        save.isAcceptProctol = save.isAcceptProctolForAd = true;
        AdmobManager::Instance().ToAdmobPreloadAds();
        SaveAndRefresh(*this);
        SceneBus::PostNotification(GameSceneEvent::GameStart, this);
    }
    // No prompt comes once the player has rated, or when the day of rateDate is today's.
    if (!save.isRate && DayOfMonth(save.rateDate) != DayOfMonth(LocalNow()))
        UIManager::Instance().ShowPanel<ui::RatePanel>(UIType::RATE, true).SetIsExit(false);
}

void GameOverPanelUI::PoninterAnmi() {
    KillTweens(*Pointer);
    Pointer->rect->position.x = kPointerStart;
    // Shows the amount for the starting point at once, before the tween's first update.
    CheckPoniterAnmi();
    // The sweep stops 20 short of the image's width: on one 500 wide it runs from -15 to 480 and
    // back, 0.75 s each way.
    const float end = Pointer->Need<Image>("../Image").sprite->size.x - 20;
    tween::AnchoredMove(*Pointer, tween::X, end, 0.75f)
        .SetEase(Ease::Linear)
        .Loops(kForever, Loop::Yoyo)
        .OnUpdate([this] { CheckPoniterAnmi(); });
}

void GameOverPanelUI::CheckPoniterAnmi() {
    // The place of the pointer picks the multiplier, so with 50 coins a multiplier of 3 shows
    // +150. PayMultiplied relies on xGold being brought up to date here.
    xGold = GameManager::Instance().CurCoin * CoinMultiplier(Pointer->rect->position.x);
    GoldNum->text = fmt::format("+{}", xGold);
}

void GameOverPanelUI::ShowClaimed(bool claimed) {
    adButton_coin->interactable = !claimed;
    Object& button = adButton_coin->Self();
    button.At("off").SetActive(claimed);
    button.At("adIcon").SetActive(!claimed);
    button.At("coinIcon").SetActive(!claimed);
    // Without its icons the caption moves to the middle of the button.
    button.At("Text").SetAnchoredPosition({claimed ? 0 : 50, -5.6f});
    button.Need<Text>("Text").text = claimed ? "CLAIMED" : "CLAIM";
}

void GameOverPanelUI::onGetCoinBtn_x3() {
    Self().Need<Animator>("bg").Play("videoUsed");
    // The tapped place is kept because the pointer may be sweeping again by the time the ad is
    // over.
    Gold_Pos_x = Pointer->rect->position.x;
    KillTweens(*Pointer);
    adButton_coin->interactable = false;
    buttonTimer = After(this, kAdButtonRest, [this] { adButton_coin->interactable = true; });
    // If no answer has come within a second, the pointer moves again rather than standing still.
    sweepTimer = After(this, 1, [this] {
        if (!isGetCoinSuccess) PoninterAnmi();
    });

    const auto onAnswer = [panel = Ref(this)](bool success, AdType) {
        // An answer may come after the panel has gone, or a second time after a success; neither
        // may pay.
        if (!panel || panel->isGetCoinSuccess) return;
        // The answer decides about the sweep from here on, so the timer must not restart it as
        // well.
        panel->StopRoutine(panel->sweepTimer);
        if (!success) return panel->PoninterAnmi();
        // Set before the payment is handed to the main thread, so that another answer in between
        // finds the claim taken.
        panel->isGetCoinSuccess = true;
        RunOnMainThread([panel] {
            if (panel) panel->PayMultiplied();
        });
    };
    AdController::Instance()._ShowRewardAd(onAnswer, "GetCoinVideo_x3");
}

void GameOverPanelUI::PayMultiplied() {
    // Left running, this timer would switch the claimed button on again.
    StopRoutine(buttonTimer);
    KillTweens(*Pointer);
    Pointer->rect->position.x = Gold_Pos_x;
    // Works xGold out again for the tapped place. With a Gold of 50, a skin bonus that made it 60
    // and a multiplier of 3, xGold is 180; 130 is then added to the 60 already paid.
    CheckPoniterAnmi();
    // The plain coins are paid already; a skin's bonus on them stays on top.
    SaveData::Instance().AddCoins(xGold - GameConfig::Gold);

    ShowClaimed(true);
    PlaySound(MusicName::coins);
    CountUp(*Gold_txt, xGold);
    // The reward ad counts as this screen's ad.
    NoAdDue(*this);
    SaveAndRefresh(*this);
}

void GameOverPanelUI::onNextBtn() {
    // A true answer brings up the offline panel and goes no further.
    if (play::GamePlayController::checkNet()) {
        UIManager::Instance().ShowPanel(UIType::OFFNET, false);
        return;
    }
    adButton_Next->interactable = false;
    After(this, kAdButtonRest, [this] { adButton_Next->interactable = true; });
    if (SaveData::Instance().IsRemoveAd) return PlayNextSong();
    // Only a successful ad leads on. After a failure the player stays here and can tap again once
    // the button is back.
    AdController::Instance()._ShowInterstitialAd([panel = Ref(this)](bool success, AdType) {
        if (success && panel) panel->PlayNextSong();
    });
}

void GameOverPanelUI::PlayNextSong() {
    GameManager& game = GameManager::Instance();
    SongInfo& info = SaveData::Instance().songInfo[game.nextSong->SongID];
    // The song is unlocked and saved even if it is not started below.
    info.isUnlock = info.isPlay = true;
    PlaySound(MusicName::unlock);
    // A house ad pauses nothing, so a song that was tapped just before it may be on its way by now.
    if (IsLive() && !ui::LoadPanel::IsLoadingSong()) {
        // Has to come first, as OnClikPlay starts whatever CurSong returns.
        game.curSong = game.nextSong;
        OnClikPlay();
    }
    NoAdDue(*this);
    SaveAndRefresh(*this);
}

void GameOverPanelUI::AgainGameBtn() {
    // The harder level is stored before the song starts, so that the retry is played at it.
    NextDiffBtn();
    OnClikPlay();
}

void GameOverPanelUI::OnClikPlay() {
    PlaySound(MusicName::tap);
    AudioManager::Instance().StopBGM();
    // No other button may cut in before the loading panel covers this one.
    maskObj->SetActive(true);
    After(this, 0.1, [this] {
        maskObj->SetActive(false);
        play::GamePlayController::OnPlay(CurSong());
    });
}

void GameOverPanelUI::GoToMain() {
    // Undoes what GameDataUI did at the start of the song.
    GameDataUI::SetPreviewLight(true);
    PlaySound(MusicName::tap);
    // The claim and the next song clear this flag and refresh the data themselves, so a refresh is
    // due only if neither was used. OnDisable clears it too, so it is read before the panel is
    // hidden.
    if (GameManager::Instance().isShowInter_GameOver) DataBus::PostNotification(DataEvent::DataRefresh, this);
    ui::LoadPanel::Open(ui::LoadType::MainScene, true);
    UIManager::Instance().HidePanel(PanelType, true);
}

}  // namespace hud
