#pragma once

#include <vector>

#include "core/SongData.h"
#include "play/duel/NoteObj2D.h"
#include "playtest/Player.h"

inline play::NoteData Yours(float ms, int lane = 0, float holdMs = 0) {
    return {.Note_Continued = holdMs, .Note_Type = lane, .Note_Reach = ms, .Note_Who = true};
}
inline play::NoteData Theirs(float ms, int lane = 0, float holdMs = 0) {
    return {.Note_Continued = holdMs, .Note_Type = lane, .Note_Reach = ms};
}

/// The real game in its 2D scene, on the first song's stage and music but with a chart of the test's own. It is
/// handed over as the music starts.
class Duel {
public:
    struct Options {
        /// 0 easy to 2 hard.
        int difficulty = 1;
        int calibrationMs = 0;
        bool firstPlay = false;
        std::string songId = "1002";
        /// From one key of the note table to the next.
        int keyStep = 1;
        /// The song's stage events.
        std::vector<core::SongData> events = {};
        /// The song's pack, if not the first song's.
        std::string tag = {};
        host::Headless::Options host = {};
    };

    Duel(const std::vector<play::NoteData>& notes, Options options);
    explicit Duel(const std::vector<play::NoteData>& notes) : Duel(notes, Options{}) {}

    /// To the first frame that is at or past this point of the music.
    void PlayTo(double ms);
    /// Presses the lane's button so that it counts within half a frame of that time, and keeps it down.
    void Press(double ms, int lane = 0);
    void Tap(double ms, int lane = 0);
    /// Loses all health, and plays on after a revive.
    static void DieAndRevive(playtest::Player& game);
    void DieAndRevive() { DieAndRevive(game); }

    /// The arrow in play for the note of that time, or null.
    static play::NoteObj2D* Arrow(float ms);
    static engine::Object& Stage();

    playtest::Player game;
    /// A letter for each judgement so far: Perfect, Cool or Miss.
    std::string judged;
};
