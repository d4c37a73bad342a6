/*
 * Turns the two sides' raw notes into one table with integer keys. ArrayDic sorts each side by
 * time and marks the opponent's first round, then takes one of three routes: 3D thins and filters
 * both sides, 2D keeps them whole, and the solo song takes the player's notes alone. The
 * first-round marks must come before the merge, because they read the reading position in Index,
 * which the merge overwrites.
 */
#include "play/chart/NotePostPass.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace play {

namespace {

using Notes = std::vector<NoteData>;

// Milliseconds.
constexpr float kOverlapTolerance = 10;
constexpr float kRunGap3D = 1000, kRunGap2D = 600;

/// In 2D it is played without the opponent's notes.
constexpr std::string_view kSoloSong = "1145";

/// The thinning gap, in milliseconds.
float SongDiff(const core::SongData& song) {
    return song.Difficulty == "-easy" ? 350 : song.Difficulty == "" ? 250 : 150;
}

void SortByTime(Notes& notes) {
    // The sort is stable, so notes at the same time stay in reading order.
    if (!std::ranges::is_sorted(notes, {}, &NoteData::Note_Reach))
        std::ranges::stable_sort(notes, {}, &NoteData::Note_Reach);
}

void MarkFirstRound(Notes& opponent, int count) {
    for (int key = 0; key < count && key < std::ssize(opponent); ++key) opponent[key].IsFirstRound = true;
}

// The Index of the player's first note serves as the number of opponent notes to mark. If the
// opponent's notes were read as 0 to 7 and the player's first as 8, the opponent's entries 0 to 7
// are marked. Nothing is marked when the player starts or either side is empty.
void MarkFirstRound(Notes& opponent, const Notes& player) {
    if (!player.empty() && !opponent.empty() && player[0].Index > opponent[0].Index)
        MarkFirstRound(opponent, player[0].Index);
}

void MarkRunEnds(Notes& opponent, float gap) {
    for (size_t key = 0; key + 2 < opponent.size(); ++key)
        if (opponent[key + 1].Note_Reach - opponent[key].Note_Reach > gap) opponent[key].End_Note = true;
    // The last note has no successor to measure against, so it closes its run unconditionally.
    if (!opponent.empty()) opponent.back().End_Note = true;
}

/// A kept note drops the one after it if that comes within the gap; the next is kept whatever its distance.
Notes Thinned(Notes notes, float gap) {
    Notes kept;
    kept.reserve(notes.size());
    for (size_t key = 0; key < notes.size(); ++key) {
        NoteData& note = kept.emplace_back(std::move(notes[key]));
        if (!note.Note_Who) note.Listindex = key;
        // With a gap of 250, times 0, 100, 200 and 600 become 0, 200 and 600: 100 is skipped, and
        // 200 is then kept without being compared with 0.
        if (key + 1 < notes.size() && notes[key + 1].Note_Reach < note.Note_Reach + gap) ++key;
    }
    return kept;
}

// Walks both sides once, so both must be in time order. A player's hold at 1000 lasting 500 takes
// its lane from 990 to 1510, and opponent notes of that lane within those times, ends included,
// are dropped.
Notes WithoutCollisions(Notes opponent, const Notes& player) {
    std::array<float, kLaneCount> takenUntil;
    takenUntil.fill(-INFINITY);
    auto next = player.begin();
    Notes kept;
    kept.reserve(opponent.size());
    for (NoteData& note : opponent) {
        for (; next != player.end() && next->Note_Reach - kOverlapTolerance <= note.Note_Reach; ++next) {
            float& until = takenUntil[next->Note_Type];
            // The maximum keeps a short note from cutting off a longer hold that began earlier in
            // the lane.
            until = std::max(until, next->Note_Reach + next->Note_Continued + kOverlapTolerance);
        }
        if (note.Note_Reach > takenUntil[note.Note_Type]) kept.push_back(std::move(note));
    }
    return kept;
}

/// Merges the sides, each in time order, under the keys 0, 1, 2 ...
NoteTable DictonarySort(Notes& player, Notes& opponent) {
    NoteTable table;
    for (auto own = player.begin(), other = opponent.begin(); own != player.end() || other != opponent.end();) {
        // At equal times the player's note goes first.
        const bool ownFirst = other == opponent.end() || (own != player.end() && own->Note_Reach <= other->Note_Reach);
        NoteData& note = *(ownFirst ? own++ : other++);
        note.Index = table.size();
        table.emplace_hint(table.end(), note.Index, std::move(note));
    }
    return table;
}

NoteTable TableFor3D(Notes player, Notes opponent, float gap) {
    player = Thinned(std::move(player), gap);
    // The opponent is checked against the thinned player side, so a player's note that was itself
    // dropped blocks nothing. Runs are marked afterwards, on the notes that remain.
    opponent = WithoutCollisions(Thinned(std::move(opponent), gap), player);
    MarkRunEnds(opponent, kRunGap3D);
    return DictonarySort(player, opponent);
}

NoteTable TableFor2D(Notes player, Notes opponent) {
    MarkRunEnds(opponent, kRunGap2D);
    // Shadow notes are not to be hit, so the first round lasts until the first note that is.
    if (!player.empty() && player[0].ShadowNote) {
        const auto firstReal = std::ranges::find(player, false, &NoteData::ShadowNote);
        if (firstReal != player.end()) MarkFirstRound(opponent, firstReal->Index);
    }
    return DictonarySort(player, opponent);
}

// Keys are reading positions, so they can have gaps and a reader must not count on key + 1
// existing.
NoteTable ByReadingIndex(const Notes& notes) {
    NoteTable table;
    for (const NoteData& note : notes) table.emplace(note.Index, note);
    return table;
}

}  // namespace

NoteTable ArrayDic(RawNotes notes, const core::SongData& song, bool is3DMode) {
    auto& [player, opponent] = notes;
    SortByTime(player);
    SortByTime(opponent);
    MarkFirstRound(opponent, player);
    if (is3DMode) return TableFor3D(std::move(player), std::move(opponent), SongDiff(song));
    if (song.SongID == kSoloSong) return ByReadingIndex(player);
    return TableFor2D(std::move(player), std::move(opponent));
}

}  // namespace play
