/*
 * Runs the 2D mode's HUD: it turns judged notes into score, health and combo digits, counts the
 * song down in whole seconds and plays cutscenes. OnCreate joins the note, scene and video buses,
 * whose handlers change the state that OnUpdate then reads to check for death, draw the bar and
 * end a finished video. Empty health does not end the song here; Die posts a Revive event, and
 * OnRevived fills the health again. The end clock and EndVideo both lead to EndNormally, but most
 * opening cutscenes post LoginNote instead.
 */
#include "hud/GameDataUI2D.h"

#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "hud/Rules.h"
#include "hud/SongIcons.h"
#include "play/duel/NoteObj2D.h"
#include "stage/CameraSetting.h"
#include "toolkit/OurGameAnalysis.h"

namespace hud {

using namespace core;
using namespace engine;

namespace {

constexpr float kPerfectHealth = 0.9f;
/// By level.
constexpr float kMissDamage[] = {2, 3, 4};
/// Seconds from the end of the song, or of its closing cutscene, to the record.
constexpr float kEndDelay = 1;
/// A cutscene counts as ended this many seconds before its length.
constexpr double kVideoEndMargin = 0.05;
/// The song whose tracks wait for its cutscene, and the one whose cutscene is followed by nothing.
constexpr std::string_view kWaitingSong = "1087", kUnmaskedSong = "1091";

// May be null, as the static head changes can be asked for while no 2D HUD exists; they then do
// nothing.
GameDataUI2D* Live() { return GameManager::Instance().GameDataUI2D; }

/// Four columns across the whole canvas, kept under the receptors on a taller screen.
void LayOutLanes(Object& row) {
    constexpr float kBottom = -350;
    const float width = Canvas::Size().x / 4;
    const float mult = stage::CameraSetting::CameraMult;
    const Vec2 at = row.AnchoredPosition();
    // At a CameraMult of 1 the row stays where it is. At 0.8, a row at -400 and 200 high goes to
    // -500 + 20 = -480.
    row.SetAnchoredPosition({at.x, at.y / mult + row.Size().y * (1 - mult) * 0.5f});

    // The centre of the first of four columns. On a canvas 1080 wide the centres are -405, -135,
    // 135 and 405.
    float x = -1.5f * width;
    for (Object* button : row.Children()) {
        button->SetSize({width, button->Size().y + GameConfig::TouchBtn});
        // Only the bottom edge is moved here; the left offset is passed back as it was.
        button->rect->SetOffsetMin({button->rect->OffsetMin().x, kBottom});
        button->rect->position.x = x;
        x += width;
    }
}

}  // namespace

void GameDataUI2D::SpecialChangeSelfHead(std::string_view key) { OnlineSpecialChangeSelfHead(FacesOf(key)); }

void GameDataUI2D::OnlineSpecialChangeHead(const Faces& faces, bool active) {
    if (Live()) Live()->bar->SetOpponent(faces, active);
}

void GameDataUI2D::OnlineSpecialChangeSelfHead(const Faces& faces) {
    if (Live()) Live()->bar->self.Show(faces);
}

void GameDataUI2D::Bind(Binder& bind) {
    SongHud::Bind(bind);
    bind.Field("GameTimeText", GameTimeText);
    bind.Field("GameHpText", GameHpText);
    bind.Field("comboDigits", comboDigits);
    bind.Field("Combo_Img", Combo_Img);
    bind.Field("Mask", Mask);
    bind.Field("NoramlMode", NoramlMode);
    bind.Field("RankMode", RankMode);
    bind.Field("laneButtons", laneButtons);
    bind.Field("VideoObj", VideoObj);
    bind.Field("videoPlayer", videoPlayer);
    bind.Action("skipsong", this, &GameDataUI2D::skipsong);
    bind.Action("TestOffRank", this, &GameDataUI2D::TestOffRank);
    bind.Action("Skip", this, &GameDataUI2D::Skip);
}

void GameDataUI2D::OnCreate() {
    GameManager::Instance().GameDataUI2D = this;
    SongHud::OnCreate();
    // Each sprite sits at the index of the digit it shows, which ShowCombo relies on.
    for (size_t digit = 0; digit < digitSprites.size(); ++digit)
        digitSprites[digit] = Resources().Load<Sprite>(fmt::format("Font/num{}", digit));
    ListenToNotes();
    ListenToStage();
}

void GameDataUI2D::ListenToNotes() {
    using enum GameSceneEvent;
    Note2DBus::AddListener(NotePerfect, this, [this] {
        ++tally->Sick_num;
        OnHit(LevelOf(SongData) ? kPerfectHealth : 0);
    });
    // A cool hit scores as much as a perfect one but gives no health.
    Note2DBus::AddListener(NoteCool, this, [this] {
        ++tally->Good_num;
        OnHit(0);
    });
    Note2DBus::AddListener(NoteMiss, this, &GameDataUI2D::OnMiss);
    // The health is not held at zero here as it is in OnMiss, which is how it can come to be below
    // it.
    Note2DBus::AddListener(NoteOtherTrigger, this, [](const play::NoteObj2D& note) {
        if (!note.IsFirstRound) *NowHp_Value -= GameConfig::loseHp;
    });
}

void GameDataUI2D::ListenToStage() {
    using enum GameSceneEvent;
    // The closing event of a ranked song takes the same way out as the skip button.
    SceneBus::AddListener(RankOver, this, [this] { EndWithCoins(); });
    SceneFloatBus::AddListener(HudFade, this,
                               [this](float alpha) { tween::Fade(Self().Need<CanvasGroup>(), alpha, 0.7f); });
    SceneBus::AddListener(ReactorBeep, this, [this] {
        tween::Sequence(*Mask).Append(tween::Fade(*Mask, 0.4f, 0.1f)).Append(tween::Fade(*Mask, 0, 0.1f));
    });
    SceneFloatBus::AddListener(RedToBlack, this, [this] {
        tween::Sequence(*Mask).Append(tween::ColorTo(*Mask, kRed, 0.1f)).Append(tween::ColorTo(*Mask, kBlack, 2));
    });
    VideoBus::AddListener(GameSceneEvent::PlayVideo, this, &GameDataUI2D::PlayVideo);
}

void GameDataUI2D::InitData() {
    const SaveData& save = SaveData::Instance();
    // Flat bonuses are added before the shares multiply: 10 on an InitHp of 100, with shares of
    // 0.1 and 0.2, makes 110 * 1.3 = 143. It is set before the base class's set-up because MaxHp
    // returns it.
    NowHpMax = (save.skin_hp_Int_sum + GameConfig::InitHp) * (save.hpper + 1 + save.skin_hp_Per_sum);
    SongHud::InitData();
    GameEnd = false;
}

void GameDataUI2D::OnFirstFrame() { LayOutLanes(*laneButtons); }

void GameDataUI2D::OnSong() {
    const SongIcons icons = IconsOf(SongData);
    // An empty name leaves the head as it is.
    if (!icons.opponent.empty()) SpecialChangeHead(icons.opponent, true);
    if (!icons.player.empty()) SpecialChangeSelfHead(icons.player);
    NoramlMode->SetActive(true);
    RankMode->SetActive(false);
}

void GameDataUI2D::OnUpdate() {
    if (!GameEnd) RunEndClock();
    // Below zero, where only the opponent's notes can take it, the health neither kills nor changes the faces.
    if (GameConfig::LoginNote && NowHp_Value >= 0 && !isspecial) {
        // Given the test above, this is met at exactly zero, the floor at which OnMiss stops.
        if (NowHp_Value <= 0 && GameManager::IsPlay) Die();
        bar->ShowFaces(NowHp_Value, NowHpMax);
    }
    // A clock that has not started is not equal to zero, so this stays false until the track has
    // run down.
    ShowHpValue(secondsLeft == 0);
    if (GameConfig::LoginNote) {
        bar->Follow(NowHp_Value, NowHpMax);
        // Taken after Follow, so that it is the share just drawn.
        otherValue = bar->OpponentShare();
    }
    if (!App().host.IsAndroid()) ReadShortcuts();
    if (IsVideoPlay && videoPlayer->Position() >= videoPlayer->Clip()->Length() - kVideoEndMargin) EndVideo();
}

void GameDataUI2D::RunEndClock() {
    const AudioSource* track = GameSong();
    if (!track) return;
    // Both fractions are dropped: at 3.2 s into a track of 125.7 s, 125 - 3.2 gives 121, shown as
    // 02:01. Zero is reached once the position passes 124 s.
    const int left = static_cast<int>(std::trunc(track->Clip()->Length()) - track->Position());
    // The rest runs only when the second changes, so the text is not rebuilt each frame and the
    // end is not asked for again while the clock stands at zero.
    if (secondsLeft == left) return;
    secondsLeft = left;
    GameTimeText->text = fmt::format("{:02}:{:02}", left / 60, left % 60);
    if (left == 0) EndNormally(kEndDelay);
}

void GameDataUI2D::ReadShortcuts() {
    if (Input::WasPressed(Key::F1)) Die();
    if (Input::WasPressed(Key::Back)) {
        tally->Score_Sum = 99999;
        EndWithCoins();
    }
}

void GameDataUI2D::OnHit(float health) {
    const SaveData& save = SaveData::Instance();
    // The two bonuses are added together before they multiply: 0.25 and 0.5 give 1.75 times
    // Sick_Score, with any fraction dropped.
    CountHit(static_cast<int>((save.scoreper + 1 + save.skin_score_sum) * GameConfig::Sick_Score), health);
    ShowCombo();
    Object& digits = *comboDigits[0]->Self().Parent();
    // With quick hits the last pop may still be shrinking, so it is stopped before the digits jump
    // to 1.2 again.
    KillTweens(digits);
    digits.scale = Vec3(1.2f);
    tween::Scale(digits, 1, 0.15f);
}

void GameDataUI2D::OnMiss() {
    ++tally->Bad_num;
    const auto level = LevelOf(SongData);
    // A miss in a song without a level costs nothing. The floor also works upwards: a health of -5
    // comes out as zero, where OnUpdate can see a death.
    NowHp_Value = std::max(NowHp_Value - (level ? kMissDamage[*level] : 0), 0.0f);
    Combo_num = 0;
    ShowCombo();
}

void GameDataUI2D::ShowCombo() {
    constexpr int kLeastShown = 2;
    Combo_Img->color.a = Combo_num >= kLeastShown;
    int place = 1;
    for (Image* digit : comboDigits) {
        // Dividing by the place and taking the remainder picks one digit: 123 gives 3, 2 and 1.
        // Above 999 only the last three digits show, so 1234 reads 234.
        digit->sprite = digitSprites[Combo_num / place % 10];
        // A digit is hidden until the combo reaches its place, so there are no leading zeros, and
        // a combo of 1 shows nothing.
        digit->color.a = Combo_num >= std::max(place, kLeastShown);
        place *= 10;
    }
}

void GameDataUI2D::Die() {
    SoundManager::instance->StopBgSound();
    // Fades the notes out behind the revive prompt. The health stays as it is until OnRevived.
    SceneFloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 0);
    SceneBus::PostNotification(GameSceneEvent::Revive, this);
}

void GameDataUI2D::OnRevived() {
    NowHp_Value = *NowHpMax;
    ShowCombo();
}

void GameDataUI2D::OnNoOpponent() { GameHpText->text = "∞"; }

void GameDataUI2D::TestOffRank() {
    tally->Score_Sum = -100;
    EndWithCoins();
}

int GameDataUI2D::Coins() const {
    const SaveData& save = SaveData::Instance();
    // Worked out like the maximum health: a flat 5 on a Gold of 50, with shares of 0.25 twice,
    // gives 55 * 1.5 = 82.5, paid as 82.
    return static_cast<int>((save.skin_coin_Int_sum + GameConfig::Gold) * (save.coinper + 1 + save.skin_coin_Per_sum));
}

void GameDataUI2D::OnResult() { Stars(tally->stars); }

// The flag tells SaveBestStars which mode's record to use; GameOverPanelUI passes true.
void GameDataUI2D::Stars(int count) { SaveBestStars(false, count); }

void GameDataUI2D::PlayVideo(std::shared_ptr<VideoClip> clip) {
    // Without a clip nothing changes, and a video that is already playing goes on.
    if (!clip) return;
    videoPlayer->ReleaseTexture();
    VideoObj->SetActive(true);
    videoPlayer->SetClip(std::move(clip));
    videoPlayer->Rewind();
    videoPlayer->Play();
    IsVideoPlay = true;
    if (CurSong().SongID == kWaitingSong) {
        SoundManager::instance->StopBgSound();
        ShowPauseLook(false);
    }
}

void GameDataUI2D::Skip() {
    // A tap with no video on must not reach EndVideo, which could end the song.
    if (!IsVideoPlay) return;
    if (isFirstTalk) BrevantTools::OurGameAnalysis::Event("Skip", CurSong().SongName);
    EndVideo();
}

void GameDataUI2D::EndVideo() {
    // A video rests at its end, so left on, the opening one would be taken for the closing one a frame later.
    IsVideoPlay = false;
    videoPlayer->Pause();
    videoPlayer->ReleaseTexture();
    VideoObj->SetActive(false);

    const AudioSource* track = GameSong();
    const bool pastHalf = track && track->Position() > track->Clip()->Length() / 2;
    // The flag is read and cleared in one step, so only the first video to end counts as the
    // opening one.
    const bool opening = std::exchange(isFirstTalk, false);
    // There are three ways on. The opening of kUnmaskedSong only clears the mask, and other
    // openings post LoginNote. A later video ends the song, as does the opening of kWaitingSong
    // once its track is past half, which is 60 s into one of 120 s.
    if (opening && SongData.SongID == kUnmaskedSong)
        Mask->color.a = 0;
    else if (opening && !(CurSong().SongID == kWaitingSong && pastHalf))
        SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
    else
        EndNormally(kEndDelay);
}

}  // namespace hud
