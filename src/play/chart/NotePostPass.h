#pragma once

#include "core/SongData.h"

namespace play {

using NoteTable = std::map<int, NoteData>;

/// A chart's notes in reading order.
struct RawNotes {
    /// The player's.
    std::vector<NoteData> ArrayReachDic;
    /// The opponent's.
    std::vector<NoteData> ArrayOtherReachDic;
};

/// Makes the note table: in time order, with the opponent's runs and first round marked. In 3D, where both sides share
/// one road, dense passages are thinned and opponent notes in the player's way are dropped.
NoteTable ArrayDic(RawNotes notes, const core::SongData& song, bool is3DMode);

}  // namespace play
