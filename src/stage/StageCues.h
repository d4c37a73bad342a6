#pragma once

#include <deque>
#include <functional>

#include "core/SongData.h"
#include "engine/scene/Component.h"

namespace stage {

/// A song's timed stage actions. They wait as delayed actions of the component that holds this list, so stopping its
/// routines cancels them. Each fires at most once, however often the list is armed.
class StageCues {
public:
    explicit StageCues(engine::Component& owner) : owner(owner) {}

    /// Times are milliseconds. When it is armed again, the action comes `lead` earlier.
    void Add(double time, std::function<void()> action, double lead = 0) {
        cues.push_back({time, lead, std::move(action)});
    }
    /// Adds the song's named events, if it has any. Each mode has its own test of whether they come from the archive.
    void AddNamedEvents(const core::SongData& song, bool fromArchive,
                        const std::function<void(const core::SongData&)>& run);
    /// Starts every wait, with the times counted from now.
    void Arm();
    /// After a revive: starts the waits of the actions that lie beyond `now` on the song's clock, each `late` longer.
    void Rearm(double now, double late = 0);

    /// What `late` is for the named events: the music resumes that long after a revive.
    static constexpr double kNamedEventsLate = 500;

private:
    struct Cue {
        double time, lead;
        std::function<void()> action;
        engine::RoutineId waiting = 0;
        bool fired = false;
    };
    void Start(Cue& cue, double wait);

    engine::Component& owner;
    std::deque<Cue> cues;
};

}  // namespace stage
