#pragma once

#include "support/Duel.h"

/// The real game in its 3D scene, on the first song's stage and music but with a chart, and stage events, of the test's
/// own. It is handed over as the countdown begins, with the runner between the middle lanes.
class Runner {
public:
    struct Options {
        /// 0 easy to 2 hard.
        int difficulty = 1;
        int calibrationMs = 0;
        std::string songId = "1002";
        std::vector<core::SongData> events = {};
        host::Headless::Options host = {};
    };

    Runner(const std::vector<play::NoteData>& notes, Options options);
    explicit Runner(const std::vector<play::NoteData>& notes) : Runner(notes, Options{}) {}

    /// To the first frame that is at or past this point of the music.
    void PlayTo(double ms);
    /// Drags the runner into the lane.
    void Steer(int lane);
    /// From a death until the song runs again.
    void Revive();

    static engine::Object& Find(std::string_view path);

    playtest::Player game;
    /// A letter for each judgement so far (Hit, Miss, Bomb), and the music's position at it.
    std::string judged;
    std::vector<double> judgedAt;
};
