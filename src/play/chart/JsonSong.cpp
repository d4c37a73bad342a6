/*
 * Loads the song lists and charts and keeps what it has read. On its first frame the claimed
 * instance fills the lists of both modes. Later `UseChart` looks a chart up by name, has
 * `Jsonsong` read and store it if it is new, and takes over its sections. `Jsonsong` also files
 * the song's stage events, from a source that `ReadEvents` picks, in the current mode's table,
 * where `EventsOf` finds them.
 */
#include "play/chart/JsonSong.h"

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/IsAnyOf.h"
#include "core/JsonValues.h"
#include "core/LetterCase.h"
#include "core/SaveData.h"
#include "core/Singleton.h"
#include "play/chart/ChartReader.h"
#include "play/chart/StageEventReader.h"

namespace play {

using namespace core;
using namespace engine;

namespace {

Json ReadBuiltIn(const std::string& path) { return ParseJson(path, Resources().ReadText(path)); }

Json ReadSongData(const std::string& songName, const std::string& chartName) {
    return ReadBuiltIn("Songs/" + songName + "/" + chartName);
}

// Throws when the archive is absent; `Jsonsong` catches that and logs it.
Json ReadFromMusicArchive(const SongData& song, const std::string& asset) {
    const Assets* archive = DataManager::MusicArchive(song);
    if (!archive) throw Error("the music archive is not loaded");
    return ParseJson(asset, archive->ReadText(asset));
}

// The names of the singers and the song are lowered, while the scene and tag stay as written. The
// chart name starts out without a difficulty. A missing key makes `at` throw.
SongPtr ReadListEntry(const Json& entry) {
    const auto key = [&](const char* name) { return LowerCase(json::Text(entry.at(name))); };
    auto song = std::make_shared<SongData>();
    song->SongID = json::Text(entry.at("id"));
    song->SongScene = json::Text(entry.at("scene"));
    song->Player1 = key("player1");
    song->Player2 = key("player2");
    song->SongName = song->SongJsonName = key("song");
    song->isHot = json::FiniteNumber(entry.at("isHot"));
    song->isNew = json::FiniteNumber(entry.at("isNew"));
    song->tag = entry.at("tag");
    song->unlockType = entry.at("unlockType");
    song->unlockNum = json::Integer(entry.at("unlockNum"));
    return song;
}

void ListSongs(const Json& entries, DataManager::Songs& list, DataManager::ByName<DataManager::Songs>& packs) {
    for (const Json& entry : entries) {
        const SongPtr song = ReadListEntry(entry);
        DataManager::SongDataList->emplace(song->Id(), song);
        // The tutorial can be found by its id but appears in no list or pack.
        if (song->SongID != kTutorialSongId) {
            list.push_back(song);
            packs[song->tag].push_back(song);
        }
        // An empty `unlockType` opens the song, and `|=` keeps one that is already unlocked open.
        SaveData::Instance().songInfo[song->SongID].isUnlock |= song->unlockType.empty();
    }
}

Json ReadSongListData() { return ReadBuiltIn("GameData/SongList"); }
Json Read2DSongListData() { return ReadBuiltIn("GameData/SongList2D"); }

// The first four ids count in both modes, the other seven in 2D alone.
bool HasNumberedRecords(const SongData& song, bool is3DMode) {
    return IsAnyOf(song.Id(), {1033, 1063, 1076, 1079}) ||
           (!is3DMode && IsAnyOf(song.Id(), {1066, 1067, 1074, 1075, 1082, 1083, 1084}));
}

/// From the first source that applies to the song; none when no source does.
std::optional<StageEventList> ReadEvents(const SongData& song, const Json& chartDocument, SongData& chart,
                                         bool is3DMode) {
    if (HasNumberedRecords(song, is3DMode)) return EventJson(ReadFromMusicArchive(song, "events"), song);
    // The order of the sources decides: 1144 takes its events from the chart document even when
    // its archive has an `events` text.
    if (JsonSong::NeedJsonEventSong(song)) return JsonDataEventJson(chartDocument);
    if (is3DMode ? JsonSong::CheckEvent() : JsonSong::CheckEvent(JsonSong::kLeastEventSong2D)) {
        const Json document = ReadFromMusicArchive(song, "events");
        const bool namedOnly = !is3DMode && JsonSong::NeedJsonEventSong_1(song);
        return namedOnly ? NewTagEventJson(document) : StoryEventJson(document, chart.sections);
    }
    if (HasInlineEvents(song, is3DMode)) return InlineEvents(chartDocument);
    return {};
}

}  // namespace

void JsonSong::OnCreate() {
    if (ClaimInstance(instance, this)) Self().KeepAcrossScenes();
}

void JsonSong::OnFirstFrame() {
    // A second instance stops here; otherwise the songs would be listed twice.
    if (*instance != this) return;
    JsonSongList();
    Json2DSongList();
}

void JsonSong::JsonSongList() { ListSongs(ReadSongListData(), DataManager::SongList, DataManager::SeriesSongDict); }

void JsonSong::Json2DSongList() {
    ListSongs(Read2DSongListData(), DataManager::Song2DList, DataManager::Series2DSongDict);
}

// False both for an unreadable chart and for one without notes, though the latter still replaces
// `bPMDatas`.
bool JsonSong::UseChart(const SongData& song) {
    if (!DataManager::FindChart(song.SongJsonName)) {
        Log("JIEXI**{}", song.SongJsonName);
        Jsonsong(song);
    }
    // Looked up again because `Jsonsong` returns nothing: a failed read shows as a chart that is
    // still absent.
    const SongData* chart = DataManager::FindChart(song.SongJsonName);
    if (!chart) return false;
    bPMDatas = chart->sections;
    return !chart->SongDic.empty();
}

void JsonSong::Jsonsong(const SongData& data) {
    const bool is3DMode = SaveData::Instance().Is3DMode;
    Json document;
    SongPtr chart;
    try {
        document = data.IsBuiltIn() ? ReadSongData(data.SongName, data.SongJsonName)
                                    : ReadFromMusicArchive(data, data.SongJsonName);
        chart = std::make_shared<SongData>(ReadChart(document, data, is3DMode));
    } catch (const std::exception& error) {
        LogWarning("the chart {} cannot be read: {}", data.SongJsonName, error.what());
        return;
    }
    // Stored before the events are read, so that unreadable events do not cost the song its chart.
    DataManager::SongMainDic().emplace(data.SongJsonName, chart);

    // A song keeps the list of its first read, whatever the difficulty.
    try {
        if (auto events = ReadEvents(data, document, *chart, is3DMode))
            eventdatadic().try_emplace(data.SongID, std::move(*events));
    } catch (const std::exception& error) {
        LogWarning("the stage events of {} cannot be read: {}", data.SongName, error.what());
        // Files an empty list, unless an earlier read has filed one, which `try_emplace` leaves
        // alone.
        eventdatadic().try_emplace(data.SongID);
    }
}

void JsonSong::OnPlayJsonSongNmae(std::string_view) { GameManager::IsPlay = true; }

// Follows the mode at the time of the call, so a reference held over a change of mode still leads
// to the former mode's table.
std::map<std::string, JsonSong::Events, std::less<>>& JsonSong::eventdatadic() {
    return SaveData::Instance().Is3DMode ? events3D : events2D;
}

// Uses `find` so that a lookup adds no entry; a song without one gets the shared empty list, which
// lives as long as the program.
const JsonSong::Events& JsonSong::EventsOf(const SongData& song) {
    static const Events kNone;
    const auto found = eventdatadic().find(song.SongID);
    return found == eventdatadic().end() ? kNone : found->second;
}

bool JsonSong::NeedJsonEventSong(const SongData& song) {
    return IsAnyOf(song.Id(), {1144, 1161, 1162, 1163, 1165, 1191, 1192, 1193});
}

bool JsonSong::NeedJsonEventSong_1(const SongData& song) { return song.Id() == 1164; }

// Judges the current song. `leastId` itself passes, and the archive is tested for null before it
// is asked for the text.
bool JsonSong::CheckEvent(int leastId) {
    const Assets* archive = DataManager::MusicArchive(CurSong());
    return CurSong().Id() >= leastId && archive && archive->HasText("events");
}

}  // namespace play
