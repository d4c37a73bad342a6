/*
 * Takes the game from launch into a 2D duel on a chart supplied by a test, then plays it by the
 * music's clock. The constructor swaps in the song and chart, starts play and returns once music
 * sounds. Later calls step frames until a given position, so their times must ascend. Listeners
 * add a letter for each judgement meanwhile.
 */
#include "support/Duel.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/ui/Input.h"
#include "hud/GameDataUI2D.h"
#include "play/GamePlayController.h"
#include "play/chart/JsonSong.h"
#include "play/duel/BtnOnClick.h"
#include "play/duel/NoteEntrance2D.h"

using namespace core;
using namespace engine;

Duel::Duel(const std::vector<play::NoteData>& notes, Options options) : game(options.host) {
    game.Set("isAcceptProctol", "1");
    game.Set("IsRemoveAd", "1");
    game.Run("until panels has MAIN");

    SaveData& save = SaveData::Instance();
    save.Is3DMode = false;
    save.caliBrateValue = options.calibrationMs;
    save.songDiff[options.songId].DiffValu = options.difficulty;
    // A copy, so the ID and tag set below leave the song list's own entry alone.
    GameManager::Instance().curSong = std::make_shared<SongData>(*DataManager::SongDataList->at(1002));
    CurSong().SongID = options.songId;
    if (!options.tag.empty()) CurSong().tag = options.tag;

    const auto chart = std::make_shared<SongData>();
    chart->SongBPM = 100;
    // The exchange hands out the old key and then advances it: three notes with a step of 2 get
    // keys 0, 2 and 4. A step of 0 would keep just the last note.
    for (int key = 0; const play::NoteData& note : notes)
        chart->SongDic[std::exchange(key, key + options.keyStep)] = note;
    DataManager::SongMainDic()[CurSong().SongName + SaveData::Diff(options.difficulty)] = chart;
    play::JsonSong::instance->eventdatadic()[options.songId] = options.events;
    play::GamePlayController::OnPlay2D();
    if (!game.WaitUntil([] { return *SoundManager::IsPlaying; }, 60)) throw Error("the song did not start");
    // Startup runs with the terms accepted whatever the options say; a first play takes effect
    // only from here.
    save.isAcceptProctol = !options.firstPlay;

    using enum GameSceneEvent;
    // The listeners hold this object's address, so it must stay where it was built.
    for (const auto& [event, letter] : {std::pair{NotePerfect, 'P'}, {NoteCool, 'C'}, {NoteMiss, 'M'}})
        Note2DBus::AddListener(event, &**SoundManager::instance, [this, letter = letter] { judged += letter; });
}

void Duel::PlayTo(double ms) {
    if (!game.WaitUntil([ms] { return SoundManager::MusicMs() >= ms; }, ms / 1000 + 5))
        throw Error("the music stopped at {} ms, short of {}", SoundManager::MusicMs(), ms);
}

void Duel::Press(double ms, int lane) {
    constexpr double kFrameMs = 1000.0 / 120;
    // At 120 frames a second this stops 1.5 to 0.5 frames early, and the step below adds one. A
    // press for 3000 ms thus lands between about 2995.8 and 3004.2.
    PlayTo(ms - 1.5 * kFrameMs);
    game.Press(Input::ScreenPoint(play::BtnOnClick::instance->Self().Child(lane)));
    game.Step();
}

void Duel::Tap(double ms, int lane) {
    Press(ms, lane);
    game.Lift();
    game.Step();
}

void Duel::DieAndRevive(playtest::Player& game) {
    hud::GameDataUI2D::NowHp_Value = 0;
    game.Run("until panels has REVIVE within 1 \n tap onReviveBtn \n until health > 0 within 60");
}

play::NoteObj2D* Duel::Arrow(float ms) {
    for (const auto& arrow : *play::NoteEntrance2D::NoteList)
        if (arrow->OutPool && arrow->Note_Reach == ms) return arrow;
    return nullptr;
}

Object& Duel::Stage() { return *GameManager::Instance().CurModeScene; }
