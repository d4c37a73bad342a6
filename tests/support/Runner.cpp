/*
 * Takes the game from launch into a 3D run on a test's chart, then steers and plays it by the
 * music's clock. Settings go in before launch, the song and chart before play starts, and the
 * listeners before any note can be judged.
 */
#include "support/Runner.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "play/GamePlayController.h"
#include "play/chart/JsonSong.h"
#include "play/runner/NoteObj.h"
#include "play/runner/TouchControl.h"

using namespace core;
using namespace engine;

Runner::Runner(const std::vector<play::NoteData>& notes, Options options) : game(options.host) {
    for (const char* flag : {"isAcceptProctol", "IsRemoveAd", "isRate"}) game.Set(flag, "1");
    game.Set("caliBrateValue", std::to_string(options.calibrationMs));
    game.Run("until panels has MAIN");

    const auto song = std::make_shared<SongData>(*DataManager::SongDataList->at(1002));
    // The same copy goes into the song list and becomes the current song, so both lead to one
    // object.
    song->SongID = options.songId;
    (*DataManager::SongDataList)[song->Id()] = GameManager::Instance().curSong = song;
    SaveData::Instance().songDiff[song->SongID].DiffValu = options.difficulty;
    play::JsonSong::instance->eventdatadic()[song->SongID] = options.events;
    auto& chart = DataManager::SongMainDic()[song->SongName + SaveData::Diff(options.difficulty)];
    chart = std::make_shared<SongData>();
    // The size before each insertion is the key, which numbers the notes 0, 1, 2 and so on.
    for (const play::NoteData& note : notes) chart->SongDic.emplace(chart->SongDic.size(), note);

    // Letter and time are added together, so equal indexes in the two lists belong to one
    // judgement.
    const auto record = [this](char letter) {
        judged += letter;
        judgedAt.push_back(SoundManager::MusicMs());
    };
    Component* forGood = *SoundManager::instance;
    NoteBus::AddListener(GameSceneEvent::NoteTrigger, forGood, [=] { record('H'); });
    // This event covers two cases: the note's Note_Who tells a miss from a bomb.
    NoteBus::AddListener(GameSceneEvent::NoteMiss, forGood,
                         [=](play::NoteObj& note) { record(note.Note_Who ? 'M' : 'B'); });

    play::GamePlayController::OnPlay(*song);
    if (!game.WaitUntil([] { return *GameConfig::LoginNote; }, 60)) throw Error("the countdown did not start");
}

void Runner::PlayTo(double ms) {
    if (!game.WaitUntil([ms] { return SoundManager::MusicMs() >= ms; }, ms / 1000 + 10))
        throw Error("the music stopped at {} ms, short of {}", SoundManager::MusicMs(), ms);
}

void Runner::Steer(int lane) {
    // Lanes 0 to 3 are centred at -12, -4, 4 and 12. From x = 0 to lane 2 the way is 2 * 8 - 12 -
    // 0 = 4 units, which the drag below turns into pixels.
    const float way = lane * 8 - 12 - GameManager::Instance().playerObj->WorldPosition().x;
    const Vec2 start = ScreenSize() / 2.0f;
    game.Press(start);
    game.MoveTo(start + Vec2(way / play::TouchControl::UnitsPerPixel(), 0));
    game.Lift();
    game.Step();
}

void Runner::Revive() {
    // Off Android a revive needs no video.
    game.host.isAndroid = false;
    game.Run("tap onReviveBtn \n tap ContinueGame \n until playing = true within 2");
}

Object& Runner::Find(std::string_view path) { return World::Root().At(path); }
