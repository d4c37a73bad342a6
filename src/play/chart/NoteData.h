#pragma once

#include <string>

namespace play {

/// The lanes. They are used as numbers throughout.
enum NoteType { Left, Down, Up, Right };
inline constexpr int kLaneCount = 4;

/// One note of a chart. Times are milliseconds from the start of the song.
struct NoteData {
    /// The hold's length; 0 for a tap.
    float Note_Continued = 0;
    /// The lane.
    int Note_Type = 0;
    /// The time.
    float Note_Reach = 0;
    /// True for the player's note, false for the opponent's.
    bool Note_Who = false;
    /// The position in reading order; after the post-pass, the key in the note table.
    int Index = 0;
    /// Sung with the alternate animation set.
    bool Note_Altanmi = false;
    /// An opponent note that is followed by one in a player lane.
    bool Note_Overlap = false;
    /// Ends a run of opponent notes.
    bool End_Note = false;
    /// Lies in a dense section.
    bool Note_SpecialScene = false;
    /// An opponent note sung before the player's first, which drains no health.
    bool IsFirstRound = false;
    /// An opponent note's place among the opponent's before the 3D thinning.
    int Listindex = 0;
    bool mustHitSection = false;
    bool IsSelfRound = false;
    /// Sung by the second singer of the player's side.
    bool SceondBfNote = false;
    /// The kind text.
    std::string notething;
    /// Sung by both opponents together.
    bool Note_Altanmi_Togethe = false;
    /// Hitting it counts as a miss.
    bool ShadowNote = false;
    bool GoldNote = false;
    int RoundNum = 0;
};

/// One section of a chart.
struct BPMData {
    /// The section has no notes.
    bool isBpmNull = false;
};

}  // namespace play
