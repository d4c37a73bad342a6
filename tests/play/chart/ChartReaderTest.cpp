/*
 * Runs small hand-written charts through play::ReadChart and compares the notes that come out.
 * Section and Read wrap raw elements in the JSON around them, and Song supplies the id, difficulty
 * and tag that choose the reading rules. Table and Marked flatten the result to a string or a list
 * of times, so one comparison covers order, side, lane and hold. The PostPass tests check what is
 * done to the notes once they are read, such as thinning them and marking the ends of runs.
 */
#include "play/chart/ChartReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using core::SongData;
using play::NoteData;

constexpr bool k3D = true, k2D = false;

SongData Song(const char* id, const char* difficulty = "-hard", const char* tag = "") {
    return {.SongID = id, .Difficulty = difficulty, .tag = tag};
}

SongData ReadText(const std::string& text, const SongData& song, bool is3DMode) {
    return play::ReadChart(engine::ParseJson("chart", text), song, is3DMode);
}

// The tempo is passed as text, so every chart built here also needs the reader to accept a number
// in quotes.
SongData Read(const std::string& sections, const SongData& song, bool is3DMode) {
    return ReadText(R"({"song": {"song": "x", "bpm": "120.5", "notes": [)" + sections + "]}}", song, is3DMode);
}

// A non-empty `more` goes in front of sectionNotes and must end with its own comma, or the JSON
// breaks.
std::string Section(bool mustHit, const std::string& elements, const std::string& more = "") {
    return fmt::format(R"({{"mustHitSection": {}, {} "sectionNotes": [{}]}})", mustHit, more, elements);
}

/// Each note as P or O (player or opponent), its lane, "@" its time and "+" its hold.
std::string Table(const SongData& chart) {
    std::string text;
    for (int next = 0; const auto& [key, note] : chart.SongDic) {
        // The keys must run 0, 1, 2 without a gap and match each note's Index, so a chart that
        // keeps gaps can't be checked with this helper.
        EXPECT_TRUE(key == next++ && note.Index == key);
        text += fmt::format("{}{}{}@{}", key ? " " : "", note.Note_Who ? 'P' : 'O', note.Note_Type, note.Note_Reach);
        if (note.Note_Continued != 0) text += fmt::format("+{}", note.Note_Continued);
    }
    return text;
}

/// The times of the notes that have the flag.
std::vector<float> Marked(const SongData& chart, bool NoteData::*flag) {
    std::vector<float> times;
    for (const auto& [key, note] : chart.SongDic)
        if (note.*flag) times.push_back(note.Note_Reach);
    return times;
}
using Times = std::vector<float>;

TEST(ChartReader, EachSongIsReadByItsOwnRules) {
    const std::string sections = Section(false, "[0, 0, 150], [10, 1, 150.5], [10, 6, 100], [10.0, 7, 0]") + "," +
                                 Section(true, R"(["20", "2", 100], [20, 3, 0], [30, 4, 400])");
    // A hold of exactly 150 is dropped from O0@0, while 150.5 stays on O1@10. The second string
    // takes sides from the raw lane alone: 0 to 3 are the opponent's even where mustHitSection is
    // true, so lane 4 at 30 becomes P0.
    const char *normal = "O0@0 O1@10+150.5 P2@20", *special = "O0@0 P2@10+100 O1@10+150.5 O2@20 O3@20 P0@30+400";
    // Difficulty and tag count as well as the id: 1051 reads normally without a difficulty but by
    // the special rules on -hard. Song 1055 gives raw lanes 0 to 3 to the player in both sections.
    const std::pair<SongData, const char*> cases[] = {
        {Song("1082"), normal},
        {Song("1051", ""), normal},
        {Song("1051", "-hard"), special},
        {Song("1034", "", "garcello"), special},
        {Song("1055"), "P0@0+150 P1@10+150.5 O2@10 O3@10 P2@20+100 O0@30"},
        {Song("1190", "", "garcello"), "O0@0 P2@10 P3@10 O1@10+150.5 P2@20 P3@20 O0@30+400"},
        {Song("1083"), "P2@10 O1@10+150.5 P2@20 O0@30+400"},
    };
    for (const auto& [song, table] : cases) EXPECT_EQ(Table(Read(sections, song, k2D)), table) << song.SongID;
}

TEST(ChartReader, TheSpecialReadersMarkOverlapsAndDenseSections) {
    std::string dense = "[100, 4, 0]";
    // Ten more copies make eleven elements in the section, all on one time and lane, so a single
    // note at 100 is left to carry the scene flag.
    for (int i = 1; i <= 10; ++i) dense += fmt::format(", [{}, 4, 0]", 100);
    const std::string sections = Section(true, "[1, 4, 0], [2, 0, 0], [3, 0, 0], [1, 5, 0], [4, 0, 0]") + "," +
                                 Section(true, "") + "," + Section(true, dense);
    SongData song = Song("1034");
    const SongData chart = Read(sections, song, k2D);
    EXPECT_EQ(Marked(chart, &NoteData::Note_Overlap), Times({3, 4}));
    EXPECT_EQ(Marked(chart, &NoteData::Note_SpecialScene), Times({100}));
    // An empty section keeps its place in the list and is flagged there, so indexes still match
    // the chart's sections.
    EXPECT_TRUE(chart.sections.size() == 3 && !chart.sections[0].isBpmNull && chart.sections[1].isBpmNull);
    song.SongScene = "scene27";
    EXPECT_EQ(Marked(Read(sections, song, k2D), &NoteData::Note_SpecialScene), Times());
}

TEST(ChartReader, TheNewerReadersTakeKindsAndSectionFlags) {
    const std::string sections =
        Section(true, R"([1000, 0, 0, "ShadowNote"], [2000, 0, 0, "GoldNote"], [2500, -1, "Flash", "", ""],
                         [3000, 4, 0, "Alt Animation"], [4000, 4, 0, "GF Sing"])",
                R"("gfSection": false,)") +
        "," +
        Section(true, R"([5000, 0, 0, "Alt Animation"], [6000, 4, 0])", R"("gfSection": true, "altAnim": false,)");
    struct Case {
        const char* id;
        bool is3DMode;
        bool NoteData::*flag;
        Times marked;
    };
    // One chart gives different flags by song and mode. For 1100 in 2D both the GF Sing kind at
    // 4000 and the gfSection flag at 5000 count, while 1126 takes the kind in 2D and the section
    // flag in 3D.
    for (const Case& c :
         {Case{"1100", k2D, &NoteData::ShadowNote, {1000}}, Case{"1100", k2D, &NoteData::GoldNote, {2000}},
          Case{"1100", k3D, &NoteData::ShadowNote, {}}, Case{"1100", k3D, &NoteData::Note_Altanmi, {3000}},
          Case{"1100", k2D, &NoteData::SceondBfNote, {4000, 5000}}, Case{"1126", k2D, &NoteData::SceondBfNote, {4000}},
          Case{"1126", k3D, &NoteData::SceondBfNote, {5000}}, Case{"1169", k2D, &NoteData::Note_Altanmi, {6000}},
          Case{"1192", k2D, &NoteData::Note_Altanmi_Togethe, {4000}},
          Case{"1192", k2D, &NoteData::SceondBfNote, {5000}},
          Case{"1100", k2D, &NoteData::End_Note, {3000, 4000, 6000}}})
        EXPECT_EQ(Marked(Read(sections, Song(c.id), c.is3DMode), c.flag), c.marked) << c.id << " " << c.is3DMode;
}

TEST(ChartReader, SkipsStrayElementsAndRefusesBrokenCharts) {
    // Lanes end at 7 and 1e300 does not fit a float, so four of the five elements are passed over
    // and the chart still loads.
    const std::string strays = R"([1, -1, "x"], [2, 8, 0], ["nan", 0, 0], [1e300, 0, 0], [5, 1, 0])";
    for (const char* id : {"1002", "1055", "1100"})
        EXPECT_EQ(Table(Read(Section(true, strays), Song(id), k3D)), "P1@5") << id;

    // These stop the whole chart instead of being skipped. A time of 1e300 is passed over above,
    // but a hold of that size throws.
    for (const char* elements : {"7", "[1, 0]", R"(["soon", 0, 0])", "[1, 0.5, 0]", "[1, 0, null]", "[1, 0, 1e300]"})
        EXPECT_THROW(Read(Section(true, elements), Song("1002"), k3D), std::exception) << elements;
    for (const char* text : {"", "[]", "{}", R"({"song": {"song": "x", "bpm": 0, "notes": []}})",
                             R"({"song": {"song": "x", "notes": []}})", R"({"song": {"song": "x", "bpm": 1}})",
                             R"({"song": {"song": "x", "bpm": 1, "notes": [{"sectionNotes": [[1, 0, 0]]}]}})"})
        EXPECT_THROW(ReadText(text, Song("1002"), k3D), std::exception) << text;
}

TEST(PostPass, The3DModeThinsByDifficultyAndClearsThePlayersWay) {
    struct Case {
        const char *difficulty, *elements, *table;
    };
    for (const Case& c : {
             // Order in the file doesn't matter. On -easy 1200 goes because it is 200 after 1000,
             // 1400 stays at a distance of 400, and 1700 goes at 300. In the third case the
             // distance counts from the last note kept, so 200 survives. In the last two an
             // opponent's note goes if it is within 10 of the player's note or hold end in the
             // same lane: 990 goes and 1989 stays, and 1910 is too close to 1000 + 900.
             Case{"-easy", "[1400, 0, 0], [1000, 0, 0], [1200, 0, 0], [1700, 0, 0]", "P0@1000 P0@1400"},
             Case{"", "[0, 0, 0], [250, 0, 0], [500, 0, 0]", "P0@0 P0@250 P0@500"},
             Case{"", "[0, 4, 0], [100, 4, 0], [200, 4, 0], [300, 4, 0]", "O0@0 O0@200"},
             Case{"-hard", "[1000, 0, 0], [990, 4, 0], [2000, 0, 0], [1989, 4, 0]", "P0@1000 O0@1989 P0@2000"},
             Case{"-hard", "[1000, 0, 900], [1200, 0, 0], [1000, 5, 0], [1910, 4, 0]", "P0@1000+900 O1@1000 P0@1200"},
         })
        EXPECT_EQ(Table(Read(Section(true, c.elements), Song("1079", c.difficulty, "garcello"), k3D)), c.table);
}

TEST(PostPass, MarksTheOpponentsRunsAndFirstRound) {
    const std::string opponent = Section(false, "[1, 0, 0], [700, 0, 0], [2000, 0, 0], [2400, 0, 0], [5000, 0, 0]");
    // The note at 1 is followed after 699, which ends a run in 2D but not in 3D.
    EXPECT_EQ(Marked(Read(opponent, Song("1002"), k3D), &NoteData::End_Note), Times({700, 5000}));
    EXPECT_EQ(Marked(Read(opponent, Song("1002"), k2D), &NoteData::End_Note), Times({1, 700, 5000}));

    const auto firstRound = [](const char* elements) {
        return Marked(Read(Section(true, elements), Song("1100"), k2D), &NoteData::IsFirstRound);
    };
    // The opponent's notes before the player's first one are marked. If the player opens, none
    // are, unless that opening note is a ShadowNote as in the last case.
    EXPECT_EQ(firstRound("[1, 4, 0], [2, 4, 0], [3, 0, 0], [4, 4, 0]"), Times({1, 2}));
    EXPECT_EQ(firstRound("[1, 0, 0], [2, 4, 0]"), Times());
    EXPECT_EQ(firstRound(R"([1, 0, 0, "ShadowNote"], [2, 4, 0], [3, 0, 0], [4, 4, 0], [5, 4, 0])"), Times({2, 4}));
}

TEST(PostPass, TheSoloSongKeepsThePlayersNotesUnderTheirReadingPositions) {
    const SongData chart = Read(Section(true, "[1, 4, 0], [2, 0, 0], [3, 4, 0], [4, 0, 0]"), Song("1145"), k2D);
    // The opponent's notes at positions 0 and 2 are gone, but the rest are not renumbered, so code
    // that walks this table must cope with missing keys.
    ASSERT_EQ(chart.SongDic.size(), 2u);
    EXPECT_EQ(chart.SongDic.at(1).Note_Reach, 2);
    EXPECT_EQ(chart.SongDic.at(3).Note_Reach, 4);
}

}  // namespace
