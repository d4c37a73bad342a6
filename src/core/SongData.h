#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/chart/NoteData.h"

namespace core {

/// The tutorial is in no list on screen, and is never marked as played.
inline constexpr std::string_view kTutorialSongId = "1001";

/// One record in three uses: a song list's entry, a parsed chart, and a stage event.
struct SongData {
    // A list entry.
    std::string SongID;
    std::string SongScene;
    std::string Player1, Player2;
    std::string SongName;
    /// The chart's name: `SongName` followed by `Difficulty`.
    std::string SongJsonName;
    /// "-easy", "" (normal) or "-hard"; unset until a difficulty is chosen.
    std::optional<std::string> Difficulty;
    /// The song pack's key.
    std::string tag;
    float isHot = 0, isNew = 0;
    /// Empty for a free song.
    std::string unlockType;
    int unlockNum = 0;

    // A chart.
    float SongBPM = 0;
    float Speed = 0;
    std::map<int, play::NoteData> SongDic;
    std::vector<play::BPMData> sections;

    // A stage event. Times are milliseconds from the start of the song.
    float startTime = 0, endTime = 0;
    int eventtype = 0;
    int doubttype = 0;
    std::string PlayerEnemy, PlayerBF, PlayerGF;
    /// The event's name, or the asset that it uses.
    std::string assetsName;
    /// The event's first and second value.
    std::string thingname, targetname;

    /// `SongID` as a number; 0 without one.
    int Id() const { return std::atoi(SongID.c_str()); }
    /// The first song's stage, chart and tracks are built in.
    bool IsBuiltIn() const { return SongScene == "scene1"; }
};

/// List entries are shared, so a difficulty chosen through one handle is seen through all.
using SongPtr = std::shared_ptr<SongData>;

}  // namespace core
