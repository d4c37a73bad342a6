#pragma once

#include <chrono>
#include <memory>

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace core {
struct SongData;
}

namespace stage {

/// Starts the song of a 2D play scene and keeps its bar clock.
class PlayController : public engine::Component {
public:
    enum class PlayerType { self, other };

    static inline engine::PerRun<engine::Ref<PlayController>> instance;

    void Bind(engine::Binder& bind) override;

    /// Announces the song to the scene. False, with nothing started, when the chart is unreadable or has no notes.
    bool InitGame(std::shared_ptr<core::SongData> songData);
    /// Whether the current song's stage events come from its music archive. It needs no 2D scene.
    static bool CheckEvent();
    /// Whether the music is on a bar line.
    bool JungeBpm() const;
    /// How many whole bars have been played.
    double JungeBpmCamera() const;

    /// Beats a bar.
    static constexpr int bpmnum = 4;
    /// False swaps the sides: the player's notes move the opponent's singer.
    bool IsSelfController = true;
    /// One bar, in seconds.
    float FSMAnimBPM = 0;

    // The remains of a battle mode that nothing enters.
    void InitRankGame(std::shared_ptr<core::SongData> songData);
    void RankInitData() { Other_sick = Other_good = Other_bad = 0; }
    /// Counts down to midnight, then begins a new day on network time.
    void RestIntime();
    std::chrono::milliseconds GameTime();
    static bool CheckTalk();
    static bool CheckRankUI() { return false; }
    static bool StoryModel() { return false; }
    static bool CheckVideo() { return false; }
    static bool checkNet();
    static void SkinattSum() {}

    int Other_sick = 0, Other_good = 0, Other_bad = 0;
    engine::LocalTime FirstGameNetTime{};
    std::chrono::milliseconds TimeDis{0}, RestInTime{0};
    bool ContinTime = true;
    /// Real seconds from the launch to the start of the battle day.
    double DayGameTime = 0;

protected:
    void OnCreate() override { instance = this; }

private:
    bool Announce(const core::SongData& songData);
};

}  // namespace stage
