/*
 * Starting a song runs in a fixed order: the chart is taken first, then the clock is reset and
 * ToGame is posted, and last the bar length is cached. JungeBpm divides the music position by that
 * cached length, while JungeBpmCamera works the length out afresh at each call. The remaining code
 * counts real time down to the next midnight and asks the network for the time when the count runs
 * out.
 */
#include "stage/duel/PlayController.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "play/GamePlayController.h"
#include "play/chart/JsonSong.h"
#include "toolkit/net/NetworkTool.h"

namespace stage {

using namespace core;
using namespace engine;
using namespace std::chrono;

namespace {

/// In seconds; 0 while the current song's chart is unread.
float BarLength() {
    const SongData* chart = DataManager::FindChart(CurSong().SongJsonName);
    // At 60 beats a minute a beat lasts one second, so a bar of four lasts 4 seconds.
    return chart ? 60 / chart->SongBPM * PlayController::bpmnum : 0;
}

float MusicSeconds() { return static_cast<float>(SoundManager::instance->BgmAudio->Position()); }

}  // namespace

void PlayController::Bind(Binder& bind) { bind.Field("IsSelfController", IsSelfController); }

bool PlayController::InitGame(SongPtr songData) {
    if (!Announce(*songData)) return false;
    play::GamePlayController::MarkPlayed(*songData);
    FSMAnimBPM = BarLength();
    return true;
}

bool PlayController::Announce(const SongData& songData) {
    if (!play::JsonSong::instance->UseChart(songData)) return false;
    play::JsonSong::instance->OnPlayJsonSongNmae(songData.SongJsonName);
    play::GamePlayController::ResetClock();
    SongBus::PostNotification(MainSceneEvent::ToGame, this, songData);
    return true;
}

bool PlayController::CheckEvent() { return play::JsonSong::CheckEvent(play::JsonSong::kLeastEventSong2D); }

bool PlayController::JungeBpm() const {
    // The tolerance is a share of a bar on either side of the line: 10 ms for a 2-second bar.
    // While FSMAnimBPM is 0 the difference comes out as NaN, so the answer is false.
    const double bars = MusicSeconds() / FSMAnimBPM;
    return std::abs(bars - std::round(bars)) <= 0.005;
}

double PlayController::JungeBpmCamera() const {
    const float bar = BarLength();
    return bar > 0 ? std::floor(MusicSeconds() / bar) : 0;
}

void PlayController::InitRankGame(SongPtr songData) {
    RankInitData();
    Announce(*songData);
}

void PlayController::RestIntime() {
    RestInTime = TimeDis - duration_cast<milliseconds>(duration<double>(Time::RealNow() - DayGameTime));
    if (RestInTime >= 0ms) return;
    ContinTime = false;
    RestInTime = 0ms;
    StartRoutine(BrevantTools::NetworkTool::GetNetDateTime([this](LocalTime now) {
        FirstGameNetTime = now;
        ContinTime = true;
        DayGameTime = Time::RealNow();
        // The new day is fully set before DataRefresh goes out, so listeners read the new values.
        GameTime();
        DataBus::PostNotification(DataEvent::DataRefresh, this);
    }));
}

// At 21:30 this gives 2.5 hours, and at midnight exactly 24 hours rather than 0.
milliseconds PlayController::GameTime() { return TimeDis = floor<days>(FirstGameNetTime) + days(1) - FirstGameNetTime; }

bool PlayController::checkNet() { return play::GamePlayController::checkNet(); }

bool PlayController::CheckTalk() {
    const Assets* music = DataManager::MusicArchive(CurSong());
    return CurSong().SongID != kTutorialSongId && music && music->HasText("dialogue");
}

}  // namespace stage
