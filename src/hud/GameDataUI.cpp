/*
 * Turns the 3D mode's note events into score, combo, health and rating popups, and ends the song
 * when its track runs out. OnCreate joins the event buses and fills the popup pools. From then on
 * the handlers change the tally, combo and health that come with SongHud, and OnUpdate passes the
 * health to the bar each frame. A skin's health bonus, read in InitData, runs through it all: it
 * raises the maximum and the gain from a hit, and lowers the drain from the opponent.
 */
#include "hud/GameDataUI.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "hud/HealthBar.h"
#include "hud/Rules.h"
#include "play/runner/GradeEffect.h"
#include "play/runner/NoteObj.h"
#include "stage/CameraSetting.h"

namespace hud {

using namespace core;
using namespace engine;

namespace {

constexpr float kHitHealth = 0.5f;
/// The track counts as ended this many seconds before its length.
constexpr double kEndMargin = 0.02;
/// As many of each popup as a busy second shows.
constexpr int kPopups = 8;

void Flash(Image& image, float peak, float fallSeconds) {
    // A flash still running would fight the new one over the same alpha.
    KillTweens(image);
    tween::Sequence(image).Append(tween::Fade(image, peak, 0.2f)).Append(tween::Fade(image, 0, fallSeconds));
}

play::GradeEffect& TakePopup(PoolObjectEnum kind, Object& anchor, Vec2 position) {
    Object& popup = PoolManager::Instance().getObjectInPool(kind, anchor.WorldPosition(), &anchor);
    // A popup from the pool may still carry what its last use left, so its order, position and
    // colour are set anew.
    popup.MakeLastSibling();
    popup.SetAnchoredPosition(position);
    popup.Need<Image>().color = kWhite;
    return popup.Need<play::GradeEffect>();
}

}  // namespace

void GameDataUI::Bind(Binder& bind) {
    SongHud::Bind(bind);
    bind.Field("Combo_txt", Combo_txt);
    bind.Field("Combo_ani", Combo_ani);
    bind.Field("Combo50ASE", Combo50ASE);
    bind.Field("Combolight", Combolight);
    bind.Field("ratedSick", ratedSick);
    bind.Field("ratedMiss", ratedMiss);
    bind.Field("MissMask", MissMask);
    bind.Field("TriggerLine", TriggerLine);
    bind.Action("SkipSong", this, &GameDataUI::SkipSong);
}

void GameDataUI::OnCreate() {
    // Set before the base class starts, so that whatever it sets off can already find this HUD.
    GameManager::Instance().GameDataUI = this;
    SongHud::OnCreate();
    NoteBus::AddListener(GameSceneEvent::NoteTrigger, this, &GameDataUI::OnHit);
    NoteBus::AddListener(GameSceneEvent::NoteMiss, this, &GameDataUI::OnMiss);
    NoteBus::AddListener(GameSceneEvent::NoteOtherTrigger, this, &GameDataUI::OnOpponentNote);
    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [this] { NowHp_Value = MaxHp(); });

    AudioManager::Instance().Source(MusicName::missnote);
    PoolManager::Instance().initPool(kPopups, PoolObjectEnum::RatedSick, {}, ratedSick);
    PoolManager::Instance().initPool(kPopups, PoolObjectEnum::RatedMiss, {}, ratedMiss);
}

void GameDataUI::InitData() {
    // Read before the base class's set-up, because MaxHp depends on it.
    Skin_Hp_Effect = SkinBonus(SkinData::kMoreHealth);
    SongHud::InitData();
    // The skip button is there only until the first result screen has set isAcceptProctol.
    Skipobj->SetActive(!SaveData::Instance().isAcceptProctol);
}

void GameDataUI::OnSong() { SetPreviewLight(false); }

void GameDataUI::SetPreviewLight(bool on) {
    // The light is looked up as a sibling of the model, and there may be no model.
    if (Object* model = GameManager::Instance().previewObj) model->At("../Directional Light").SetActive(on);
}

float GameDataUI::MaxHp() const { return (1 + Skin_Hp_Effect) * GameConfig::InitHp; }

int GameDataUI::Coins() const { return GameConfig::Gold; }

void GameDataUI::OnUpdate() {
    const AudioSource* track = GameSong();
    const bool trackOver = track && track->Position() >= track->Clip()->Length() - kEndMargin;
    // The track rests at its end for many frames, and GameEnd keeps the song from being ended
    // again on each of them.
    if (trackOver && !GameEnd) EndNormally(GameConfig::OverTime);
    ShowHpValue(trackOver && !IsTutorial());
    if (GameConfig::LoginNote) {
        bar->ShowFaces(NowHp_Value, MaxHp());
        bar->Follow(NowHp_Value, MaxHp());
        Combo50ASE->SetActive(Combo_num >= GameConfig::moreCombo);
    }
    if (!App().host.IsAndroid()) ReadShortcuts();
}

void GameDataUI::ReadShortcuts() {
    if (Input::WasPressed(Key::F1)) OverGameBtn();
    // Each key sets its stars in the tally before the song ends with coins.
    for (const auto& [key, stars] : {std::pair{Key::Back, 3}, {Key::F2, 2}, {Key::F3, 1}}) {
        if (!Input::WasPressed(key)) continue;
        tally->stars = stars;
        EndWithCoins();
    }
}

void GameDataUI::OnHit(const play::NoteObj& note) {
    ++tally->Sick_num;
    // A song without a level gives no health. Otherwise a skin bonus of 0.5 makes a hit worth
    // 0.75.
    CountHit(GameConfig::Sick_Score, LevelOf(SongData) ? (1 + Skin_Hp_Effect) * kHitHealth : 0);

    // The combo is read only after CountHit has dealt with this hit.
    Combo_txt->text = fmt::format("x{}", *Combo_num);
    Combo_ani->Restart("ef_Combo");
    if (Combo_num >= GameConfig::fewCombo) {
        Image& light = *Combolight.at(note.Note_Type);
        // The light starts from clear white, whatever an earlier flash left.
        light.color = Color(1, 1, 1, 0);
        Flash(light, 1, 0.2f);
    }
    TakePopup(PoolObjectEnum::RatedSick, *ratedSick, {0, 0}).floatSickAnim({0, 0});
    Utility::Vibrate(SaveData::Instance().vibrateValue);
}

void GameDataUI::OnMiss(const play::NoteObj& note) {
    Combo_num = 0;
    // This takes nothing away; it only lifts a health below zero back to zero.
    NowHp_Value = std::max(*NowHp_Value, 0.0f);
    // Either kind of note breaks the combo, but only one with Note_Who set counts as bad and shows
    // the rating.
    if (note.Note_Who) {
        ++tally->Bad_num;
        ShowMissRating();
    }
    Utility::Vibrate(2 * SaveData::Instance().vibrateValue);
}

void GameDataUI::ShowMissRating() {
    PlaySound(MusicName::missnote);
    const Vec3 runner = GameManager::Instance().playerObj->WorldPosition();
    // The popup starts at the runner's place across the screen, but at the height of the template.
    const Vec2 start(Utility::WorldToUi(runner, **stage::CameraSetting::camera, *Self().Parent()).x,
                     ratedMiss->WorldPosition().y);
    TakePopup(PoolObjectEnum::RatedMiss, *ratedMiss, start).floatMissAnim(start);
}

void GameDataUI::OnOpponentNote(const play::NoteObj& note) {
    // First-round notes drain nothing. A skin bonus of 0.25 cuts the drain to three quarters of
    // loseHp.
    const float drain = note.IsFirstRound ? 0 : (1 - Skin_Hp_Effect) * GameConfig::loseHp;
    NowHp_Value = std::max(NowHp_Value - drain, 0.0f);
}

void GameDataUI::Missmask() { Flash(*MissMask, 0.7f, 0.2f); }

void GameDataUI::Triggerline() { Flash(*TriggerLine, 1, 0.1f); }

}  // namespace hud
