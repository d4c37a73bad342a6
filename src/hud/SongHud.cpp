/*
 * Keeps a song's score, combo, health and stars, and turns them into one result at the end.
 * OnCreate resets the tally and subscribes to the scene's events; OnToGame then fits the badge and
 * the icons to the song. During play CountHit raises the figures and ShowHpValue derives the stars
 * from the track's position. The ways of ending meet in ShowGameOverPanel, where `settled` lets
 * just one result out. A revive comes in as an event and ends in ReviveGame, which sets the play
 * going again.
 */
#include "hud/SongHud.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Prefab.h"
#include "hud/HealthBar.h"
#include "hud/RevivePanel.h"
#include "hud/Rules.h"
#include "hud/SongResult.h"
#include "play/chart/JsonSong.h"

namespace hud {

using namespace core;
using namespace engine;

namespace {

constexpr int kAllStars = 3;
/// The shares of the track beyond which the first and second star are earned.
constexpr double kOneStar = 0.32, kTwoStars = 0.65;
constexpr float kReviveSeconds = 0.5f;
/// By level.
constexpr const char* kBadges[] = {"Pro/Pro_Bg/Pro_Star", "Pro/Pro_Bg/Pro_crown", "Pro/Pro_Bg/Pro_trophy"};

/// Reads and decodes what the panels that open over a song need, so that none holds up the frame that shows it.
void PreloadInterruptions() {
    // Below an inactive object they run no hook.
    Object& unseen = Object::Create("preloaded");
    // Has to come before the panels are created below it, or their hooks would run and, for
    // instance, PausePanel would stop time.
    unseen.SetActive(false);
    for (ui::UIType panel : {ui::UIType::PAUSE, ui::UIType::REVIVE, ui::UIType::GAMEOVER})
        Instantiate(ui::TemplateOf(panel), &unseen);
    // The copies are not needed themselves; making them was enough to load what they use.
    unseen.Destroy();
    for (const char* sound : {MusicName::goal, MusicName::swipeIn, MusicName::swipeOut, MusicName::popIn,
                              MusicName::popOut, MusicName::tap, MusicName::zav_loss_sfx})
        AudioManager::Instance().Source(sound);
}

}  // namespace

void SongHud::Bind(Binder& bind) {
    bind.Field("ScoreText", ScoreText);
    bind.Field("PauseOn", PauseOn);
    bind.Field("PauseOff", PauseOff);
    bind.Field("Skipobj", Skipobj);
    bind.Action("PauseGameBtn", this, &SongHud::PauseGameBtn);
    bind.Action("OverGame", this, &SongHud::OverGame);
}

void SongHud::OnCreate() {
    // The static functions and the other panels reach the HUD through this.
    current = this;
    bar = Self().Need<HealthBar>("GameProgress");
    GameProText = Self().Need<Text>("Pro/Pro_Bg/Pro_Text");
    PreloadInterruptions();
    InitData();

    using enum GameSceneEvent;
    SongBus::AddListener(MainSceneEvent::ToGame, this, &SongHud::OnToGame);
    SceneBus::AddListener(GamePause, this, [this] { ShowPauseLook(true); });
    SceneBus::AddListener(GameResume, this, [this] { ShowPauseLook(false); });
    SceneBus::AddListener(FinaleOtherHead, this, [this] { bar->ShowFinale(); });
    // A restarted play is over without a result, so an ending still on its timer must not open the
    // results.
    SceneBus::AddListener(AgainGame, this, [this] { settled = true; });
    SceneBus::AddListener(ReviveSuccess, this, [this] { After(this, kReviveSeconds, [this] { ReviveGame(); }); });
}

void SongHud::InitData() {
    tally = Tally{};
    // Starts in the middle, so the bar begins evenly split.
    NowHp_Value = MaxHp() * 0.5f;
    Combo_num = 0;
    NormalEnd = false;
    isspecial = false;
}

void SongHud::OnToGame(const core::SongData& song) {
    SongData = song;
    // A song of any other difficulty gets no badge, and `diffstarEf` is then not set here.
    if (const auto level = LevelOf(song)) {
        Object& badge = Self().At(kBadges[*level]);
        badge.SetActive(true);
        diffstarEf = badge.At("burst");
    }

    bar->self.Show(FacesOf(song.SongScene == "scene29" || song.SongScene == "scene30" ? "spidey" : "bf"));
    // This song's stage events bring its opponents in one by one.
    const bool noneYet = song.SongID == "1063";
    bar->other.Show(FacesOf(noneYet ? "dad" : song.Player2));
    // Hides the icon only after it was given faces, so the image already has a sprite when an
    // event shows it.
    if (noneYet) bar->SetOpponent({}, false);
    // Looked up now, the icons that they may ask for cost play nothing.
    for (const core::SongData& event : play::JsonSong::instance->EventsOf(song))
        for (const std::string& key : {event.PlayerEnemy, event.PlayerBF, event.targetname}) FacesOf(key);
    OnSong();
}

// An unknown key changes nothing while `active` is true, because SetOpponent ignores an empty set;
// with `active` false the icon is hidden whatever the key.
void SongHud::SpecialChangeHead(std::string_view key, bool active) {
    if (SongHud* hud = Current()) hud->bar->SetOpponent(FacesOf(key), active);
}

void SongHud::ChangeHead(int songId) {
    // The tutorial is recognised before the lookup and never reaches the song list.
    const bool tutorial = std::to_string(songId) == kTutorialSongId;
    const std::string opponent = tutorial ? "gf" : DataManager::SongDataList->at(songId)->Player2;
    if (opponent != "gf") return bar->SetOpponent(FacesOf(opponent), true);
    // Against "gf" there is no contest to draw, so the whole bar goes.
    bar->Self().SetActive(false);
    NowHp_Value = 999;
    isspecial = true;
    OnNoOpponent();
}

void SongHud::CountHit(int points, float health) {
    ++*Combo_num;
    // Capped at the full health, so a run of good hits stores no reserve beyond it.
    NowHp_Value = std::min(NowHp_Value + health, MaxHp());

    const int before = std::exchange(tally->Score_Sum, tally->Score_Sum + points);
    // The total is already raised; only the text lags. Two hits of 50 from 100 count 100 to 150,
    // and if the second comes early, the first count is dropped and the text goes on from 150 to
    // 200. Without the kill both would write to it.
    scoreCount.Kill();
    scoreCount = tween::Count(*ScoreText, before, tally->Score_Sum, 0.5f,
                              [this](int score) { ScoreText->text = std::to_string(score); });
}

const AudioSource* SongHud::GameSong() {
    const AudioSource& track = *SoundManager::instance->BgmAudio;
    // Without a clip there is no length to measure progress by, so callers get null.
    return track.Clip() ? &track : nullptr;
}

void SongHud::ShowHpValue(bool atEnd) {
    const AudioSource* track = GameSong();
    // Stars stand still before the first song's hint is done, while play is stopped and when no
    // track is loaded.
    if (!GameConfig::LoginNote || !GameManager::IsPlay || !track) return;
    const double ProValue = track->Position() / track->Clip()->Length();
    if (atEnd)
        tally->stars = kAllStars;
    else if (!IsTutorial() && ProValue > 0)
        tally->stars = (ProValue > kOneStar) + (ProValue > kTwoStars);

    // Lets the sound, the text and the burst run only when the number changes, though the check
    // may be repeated often.
    if (tally->stars == star_num) return;
    star_num = tally->stars;
    PlaySound(MusicName::goal);
    GameProText->text = fmt::format("{}/{}", star_num, kAllStars);
    if (diffstarEf) {
        // Switching it off first makes the burst start again if it is still active from the star
        // before.
        diffstarEf->SetActive(false);
        diffstarEf->SetActive(true);
    }
}

void SongHud::ShowPauseLook(bool paused) {
    PauseOn->SetActive(!paused);
    PauseOff->SetActive(paused);
}

void SongHud::PauseGameBtn() {
    // Closing that pause would start the music again over a dead player.
    if (RevivePanel::IsRevive) return;
    SceneBus::PostNotification(GameSceneEvent::GamePause, this);
    ui::UIManager::Instance().ShowPanel(ui::UIType::PAUSE, false);
}

// Runs half a second after ReviveSuccess. IsRevive falls last, so PauseGameBtn stays blocked until
// play and music are running again.
void SongHud::ReviveGame() {
    Combo_num = 0;
    OnRevived();
    GameManager::IsPlay = true;
    SoundManager::instance->ResumeBgSound();
    --*RevivePanel::revivenum;
    RevivePanel::IsRevive = false;
}

// GameEnd is set at once, while the results wait for the delay. NormalEnd is what lets the coins
// count.
void SongHud::EndNormally(float delay) {
    GameEnd = true;
    NormalEnd = true;
    After(this, delay, [this] { OverGameBtn(); });
}

void SongHud::EndWithCoins() {
    NormalEnd = true;
    OverGameBtn();
}

void SongHud::OverGameBtn() {
    ShowGameOverPanel();
    GameEnd = true;
}

// Leaves NormalEnd as it is, so a song that ends only this way pays no coins.
void SongHud::OverGame() {
    GameEnd = true;
    StartRoutine(WaitOverTime());
}

Routine SongHud::WaitOverTime() {
    co_await Seconds(GameConfig::OverTime);
    ShowGameOverPanel();
}

void SongHud::ShowGameOverPanel() {
    // A button, a timer and an event may each ask for the results; only the first gets through.
    if (std::exchange(settled, true)) return;
    // Comes before the result is built, so whatever it changes in the tally is still included.
    OnResult();
    const SongResult result{.Score_num = tally->Score_Sum,
                            .Good_num = tally->Good_num,
                            .Sick_num = tally->Sick_num,
                            .Bad_num = tally->Bad_num,
                            .stars = tally->stars,
                            .Songname = IsTutorial() ? "tutorial" : SongData.SongName,
                            .Gold_num = NormalEnd && !IsTutorial() ? Coins() : 0};
    ResultBus::PostNotification(GameSceneEvent::OverGame, this, result);
}

}  // namespace hud
