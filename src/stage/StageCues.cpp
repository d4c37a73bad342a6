/*
 * Runs actions at set times of a song, given in milliseconds. Arm starts a wait for each cue, and
 * Rearm replaces the waits of those still ahead when the clock has shifted.
 */
#include "stage/StageCues.h"

#include "core/DelayToInvoke.h"
#include "play/chart/JsonSong.h"

namespace stage {

void StageCues::AddNamedEvents(const core::SongData& song, bool fromArchive,
                               const std::function<void(const core::SongData&)>& run) {
    using play::JsonSong;
    if (!fromArchive && !JsonSong::NeedJsonEventSong(song) && song.Id() < 1172) return;
    // The cue refers to the event without copying it, so the song's events must outlive the cue.
    for (const core::SongData& event : JsonSong::instance->EventsOf(song))
        Add(event.startTime, [run, &event] { run(event); });
}

void StageCues::Arm() {
    for (Cue& cue : cues) Start(cue, cue.time);
}

void StageCues::Rearm(double now, double late) {
    // With time 5000, lead 200, now 4000 and late 100 the new wait is 900 ms.
    for (Cue& cue : cues)
        if (cue.time > now) Start(cue, cue.time - cue.lead - now + late);
}

void StageCues::Start(Cue& cue, double wait) {
    if (cue.fired) return;
    // Without this the old wait would run on beside the new one and the action could happen twice.
    if (cue.waiting) owner.StopRoutine(cue.waiting);
    // The callback holds a reference to the cue, so cues must not move in memory while one is
    // waiting.
    cue.waiting = core::After(&owner, wait / 1000, [&cue] {
        // Set before the action, so that a Rearm from within it cannot start this cue again.
        cue.fired = true;
        cue.action();
    });
}

}  // namespace stage
