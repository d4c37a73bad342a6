/*
 * Starts songs from small music archives written to a temporary folder and checks what JsonSong
 * makes of them. Use sets the current song and mode, registers an archive under the key of that
 * song's scene and asks JsonSong for the chart; Events then prints the events found for the same
 * song. The tests cover the song lists, the source each song takes its events from, the reuse of
 * charts already read, and charts that are refused.
 */
#include "play/chart/JsonSong.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/scene/Prefab.h"
#include "support/Platform.h"

namespace {

using namespace core;
using namespace engine;
using play::JsonSong;

constexpr bool kIn3D = true, kIn2D = false;

// Holds events in two places: the "events" list, and note elements with a lane of 99 or -1. The
// one at 90 has too few values and appears in no expected result.
constexpr char kChart[] = R"({"song": {"song": "x", "bpm": 100, "events": [[70, [["InChart", 1.5, null]]]], "notes": [
    {"mustHitSection": true, "sectionNotes": [[100, 0, 0], [200, 1, 0], [80, 99, "Inline", "a", "b"], [90, -1, "Short"]]}]}})";
// Times come both as text and as numbers, and an empty endTime reads as 0.
constexpr char kRecords[] = R"([{"startTime": "1000", "endTime": "", "eventType": 2, "assetsName": "dark"},
                                {"startTime": 2000, "endTime": 3000, "eventType": 3, "playerEnemy": "x"}])";
// The entry at 10 has no events in it and adds nothing, while the one at 2500 adds two with the
// same start.
constexpr char kNamed[] = R"({"song": {"events": [[10, []], [2500, [["A", "1", "2"], ["B", "", ""]]]]}})";
constexpr char kStory[] =
    R"({"song": {"notes": [{"sectionNotes": []}, {"sectionNotes": [[40, -1, "Story", "c", "d"]]}]}})";

struct Songs : testing::Test {
    // The host member is built before this body runs, so it already exists when the services are
    // created.
    Songs() { Instantiate("Prefab/Services"); }

    /// Starts the song from a music archive with this chart and, if given, this "events" asset.
    bool Use(const std::string& id, bool is3DMode, const char* events = nullptr, const char* chart = kChart) {
        SaveData::Instance().Is3DMode = is3DMode;
        CurSong() = {.SongID = id, .SongScene = "scene2", .SongName = id, .SongJsonName = id, .Difficulty = ""};
        if (id == "1079") CurSong().tag = "garcello";
        // Each call gets a new folder, so an events.json from an earlier case can't be picked up
        // by a later one.
        const auto archive = folder.path / std::to_string(++archives);
        WriteBytes(archive / (id + ".json"), chart);
        if (events) WriteBytes(archive / "events.json", events);
        (*DataManager::ABDic_music)[DataManager::ToString2D() + ("scene2_" + id)] = Assets::OpenFolder(archive);
        return JsonSong::instance->UseChart(CurSong());
    }
    static std::string Events() {
        std::string text;
        for (const SongData& e : JsonSong::instance->EventsOf(CurSong()))
            text += fmt::format("[{}-{} {} {} {}]", e.startTime, e.endTime, e.assetsName, e.thingname, e.targetname);
        return text;
    }

    host::Headless host;
    host::TemporaryFolder folder;
    int archives = 0;
};

TEST_F(Songs, TheListsUnlockTheFreeSongsAndHideTheTutorial) {
    auto& progress = SaveData::Instance().songInfo;
    progress["1002"].isUnlock = false;
    progress["1033"].isUnlock = true;
    // The unlocking happens in this step: 1002 was locked just before it and is open after it.
    host.Step();

    EXPECT_TRUE(progress.at("1002").isUnlock && progress.at("1033").isUnlock && progress.at("1144").isUnlock);
    EXPECT_FALSE(progress.at("1063").isUnlock);
    EXPECT_TRUE(DataManager::SongDataList->contains(1001));
    EXPECT_THAT(DataManager::SeriesSongDict->at("week1-7"), testing::ElementsAre(DataManager::SongDataList->at(1002)));
    EXPECT_EQ(DataManager::SongList->front(), DataManager::SongDataList->at(1002));
    EXPECT_EQ(DataManager::Song2DList->front()->SongID, "1002");
}

TEST_F(Songs, EachSongsEventsComeFromItsOwnSource) {
    struct Case {
        const char* id;
        bool is3DMode;
        const char *asset, *events;
    };
    // The same asset can give different events. 1079 moves the starts by 3500, from 1000 to 4500,
    // and the end from 3000 to 6000, but leaves an empty end at 0. 1066 has events in 2D alone.
    // 1144 ignores the asset and takes InChart from the chart, and 1174 takes the inline one in
    // 2D. The last case has an event without its values and one without a usable time: both are
    // dropped, and the song still starts.
    for (const Case& c : {
             Case{"1033", kIn3D, kRecords, "[1000-0 dark  ][2000-3000   ]"},
             Case{"1079", kIn2D, kRecords, "[4500-0 dark  ][5500-6000   ]"},
             Case{"1066", kIn3D, kRecords, ""},
             Case{"1066", kIn2D, kRecords, "[1000-0 dark  ][2000-3000   ]"},
             Case{"1005", kIn3D, kNamed, ""},
             Case{"1006", kIn3D, kNamed, "[2500-0 A 1 2][2500-0 B  ]"},
             Case{"1085", kIn2D, kNamed, ""},
             Case{"1086", kIn2D, kStory, "[40-0 Story c d]"},
             Case{"1164", kIn2D, kStory, ""},
             Case{"1144", kIn2D, kNamed, "[70-0 InChart 1.5 ]"},
             Case{"1171", kIn2D, nullptr, ""},
             Case{"1174", kIn3D, nullptr, ""},
             Case{"1174", kIn2D, nullptr, "[80-0 Inline a b]"},
             Case{"1063", kIn2D, nullptr, ""},
             Case{"1096", kIn2D, R"({"song": {"events": [[1, [["A"]]], ["never", [["B"]]]]}})", ""},
         }) {
        EXPECT_TRUE(Use(c.id, c.is3DMode, c.asset)) << c.id;
        EXPECT_EQ(Events(), c.events) << c.id << (c.is3DMode ? " in 3D" : " in 2D");
    }
}

TEST_F(Songs, AChartIsReadOnceForEachMode) {
    const auto notes = [] { return DataManager::FindChart("1010")->SongDic.size(); };
    ASSERT_TRUE(Use("1010", kIn3D));
    // The two notes are 100 apart, so the 3D mode thins them to one while 2D keeps both.
    EXPECT_EQ(notes(), 1u);
    ASSERT_TRUE(Use("1010", kIn2D));
    EXPECT_EQ(notes(), 2u);

    EXPECT_FALSE(Use("1011", kIn3D, nullptr, R"({"song": {"song": "x", "bpm": 1, "notes": []}})"));
    // Succeeds although the new archive holds no JSON, because 1010 was already read in 3D. The
    // section list must be that of 1010 again, with its one section.
    EXPECT_TRUE(Use("1010", kIn3D, nullptr, "no longer readable"));
    EXPECT_EQ(JsonSong::instance->bPMDatas.size(), 1u);
}

TEST_F(Songs, AnUnreadableChartRegistersNothing) {
    // The first element is sound and the second is too short. Nothing of the chart may be left
    // behind, not even the good note.
    EXPECT_FALSE(Use("1010", kIn3D, nullptr, R"({"song": {"song": "x", "bpm": 1, "notes": [
        {"mustHitSection": true, "sectionNotes": [[1, 0, 0], [2]]}]}})"));
    EXPECT_TRUE(DataManager::SongMainDic().empty());
}

}  // namespace
