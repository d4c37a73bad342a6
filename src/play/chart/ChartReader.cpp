/*
 * Turns a chart's JSON into two lists of notes, the player's and the opponent's, under a set of
 * rules chosen once for the song. `ReadChart` picks the rules, reads the tempo and gives the
 * sections to one `Reader`, whose `Take` drops or builds a note and whose `Mark` adds flags to
 * those kept. The element count and the times already taken carry over from section to section, so
 * the sections must be read in order. `ArrayDic` then makes the finished table from both lists.
 */
#include "play/chart/ChartReader.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/IsAnyOf.h"
#include "core/JsonValues.h"
#include "play/chart/NotePostPass.h"

namespace play {

using core::IsAnyOf;
using core::SongData;
using namespace core::json;

namespace {

/// Whose notes are lanes 0 to 3; lanes 4 to 7 are the other side's.
enum class FirstSide { BySection, Opponent, Player };
/// Which notes are dropped for having the time of an earlier one.
enum class Twins { Kept, AcrossSides, OfPlayer, WithinSide };
// `LongOnly` turns short holds into taps, `AsWritten` keeps the length as it stands, and `None`
// makes every note of that side a tap.
enum class Holds { LongOnly, AsWritten, None };
/// The newer charts carry a kind text on their notes, and events among them.
enum class Kinds { None, For3D, For2D };

struct Rules {
    int lanes = 8;
    FirstSide firstSide = FirstSide::BySection;
    Twins twins = Twins::Kept;
    Holds playerHolds = Holds::LongOnly, opponentHolds = Holds::LongOnly;
    /// `Index` counts every element, not only the notes taken.
    bool countsElements = false;
    /// Marks dense sections, and opponent notes that a player's lane follows.
    bool special = false;
    Kinds kinds = Kinds::None;
};

// With four lanes, a whole section belongs to the side that its `mustHitSection` names, and lanes
// 4 to 7 are dropped.
constexpr Rules NormalScene{.lanes = 4, .twins = Twins::AcrossSides};
constexpr Rules SpecialScene{.firstSide = FirstSide::Opponent,
                             .twins = Twins::OfPlayer,
                             .playerHolds = Holds::AsWritten,
                             .countsElements = true,
                             .special = true};
constexpr Rules SpecialScene2{.firstSide = FirstSide::Player,
                              .twins = Twins::OfPlayer,
                              .playerHolds = Holds::AsWritten,
                              .opponentHolds = Holds::None,
                              .countsElements = true,
                              .special = true};
constexpr Rules Half4567Scene{.countsElements = true};
constexpr Rules Half4567ABCScene{.twins = Twins::WithinSide, .kinds = Kinds::For3D};
constexpr Rules Half4567ABCScene2D{.twins = Twins::WithinSide, .kinds = Kinds::For2D};

/// Milliseconds; a hold up to this long is a tap.
constexpr float kLongestTap = 150;
/// A section with more elements is a dense one.
constexpr size_t kDenseSection = 10;

// The order of the tests matters: 1055, 1034 and the `-hard` charts of 1051 to 1053 would
// otherwise fall through to the tag or to the test for 1082 and below. The mode counts only from
// 1083 on, and not for the `garcello` tag.
const Rules& RulesFor(const SongData& song, bool is3DMode) {
    const int id = song.Id();
    if (id == 1055) return SpecialScene2;
    if (id == 1034 || (IsAnyOf(id, {1051, 1052, 1053}) && song.Difficulty == "-hard")) return SpecialScene;
    if (song.tag == "garcello") return Half4567Scene;
    if (id <= 1082) return NormalScene;
    return is3DMode ? Half4567ABCScene : Half4567ABCScene2D;
}

// With `LongOnly`, 150 becomes 0 and 151 stays 151; with `AsWritten`, 100 stays 100.
float HoldLength(const Json& written, Holds rule) {
    if (rule == Holds::None) return 0;
    const float length = FiniteNumber(written);
    return rule == Holds::LongOnly && length <= kLongestTap ? 0 : length;
}

/// Sorts the elements of one chart into the two sides' notes.
class Reader {
public:
    Reader(const SongData& song, const Rules& rules) : song(song), id(song.Id()), rules(rules) {}

    // Counts an element even when `Take` refuses it. `isBpmNull` tells whether the section was
    // written empty, not whether all its notes were dropped.
    BPMData ReadSection(const Json& section) {
        const Json& elements = List(Required(section, "sectionNotes"));
        for (const Json& element : elements) {
            if (NoteData* note = Take(List(element, 3), section)) Mark(*note, element, section, elements);
            ++elementsRead;
        }
        return {.isBpmNull = elements.empty()};
    }

    RawNotes notes;

private:
    // Returns null for an element that is not kept. The pointer leads into the side's list, so use
    // it before the next note is added.
    NoteData* Take(const Json& element, const Json& section) {
        // In the newer charts, an element whose third value is not a number is an event and not a
        // note.
        if (rules.kinds != Kinds::None && !element[2].is_number()) return nullptr;
        const double time = Number(element[0]), writtenLane = Number(element[1]);
        // Written as a negated range, the lane test refuses NaN as well.
        if (!IsFinite(time) || !(writtenLane >= 0 && writtenLane < rules.lanes)) return nullptr;
        if (rules.kinds != Kinds::None && time <= 0) return nullptr;

        const int lane = Integer(element[1]);
        // Lane 5 in a section whose `mustHitSection` is false: 5 < 4 is false, which equals false,
        // so the note is the player's, with a `Note_Type` of 5 % 4 = 1.
        const bool isPlayer = (lane < kLaneCount) == IsPlayerFirst(section);
        // Runs before the twin test, so even a player's note that is then dropped marks the latest
        // opponent note.
        if (rules.special && isPlayer && !notes.ArrayOtherReachDic.empty())
            notes.ArrayOtherReachDic.back().Note_Overlap = true;
        if (IsTwin(time, isPlayer)) return nullptr;

        // Counted before the note is added, over both sides: the third note kept gets 2.
        const int taken = notes.ArrayReachDic.size() + notes.ArrayOtherReachDic.size();
        auto& side = isPlayer ? notes.ArrayReachDic : notes.ArrayOtherReachDic;
        return &side.emplace_back(
            NoteData{.Note_Continued = HoldLength(element[2], isPlayer ? rules.playerHolds : rules.opponentHolds),
                     .Note_Type = lane % kLaneCount,
                     .Note_Reach = static_cast<float>(time),
                     .Note_Who = isPlayer,
                     .Index = rules.countsElements ? elementsRead : taken});
    }

    bool IsPlayerFirst(const Json& section) const {
        if (rules.firstSide == FirstSide::BySection) return Flag(Required(section, "mustHitSection"));
        return rules.firstSide == FirstSide::Player;
    }

    // Compares exact times and ignores the lane, so of two notes in a chord the first one written
    // stays. The insertion both tests and records the time. `OfPlayer` leaves the opponent's times
    // out, while `WithinSide` gives the player a set of its own.
    bool IsTwin(double time, bool isPlayer) {
        if (rules.twins == Twins::Kept || (rules.twins == Twins::OfPlayer && !isPlayer)) return false;
        auto& times = rules.twins == Twins::WithinSide && isPlayer ? SelfReachDic : ReachDic;
        return !times.insert(time).second;
    }

    void Mark(NoteData& note, const Json& element, const Json& section, const Json& elements) const {
        // The size includes dropped elements: 11 mark the section's notes, 10 do not.
        note.Note_SpecialScene = rules.special && elements.size() > kDenseSection && song.SongScene != "scene27";
        if (rules.kinds != Kinds::None) {
            note.mustHitSection = IsPlayerFirst(section);
            // Compares addresses, so when the section's last element was dropped, none of its
            // notes is marked as the end.
            note.End_Note = &element == &elements.back();
            const Json* gfSection = Optional(section, "gfSection");
            if (gfSection && note.Note_Who && !(rules.kinds == Kinds::For2D && id == 1126))
                note.SceondBfNote = Flag(*gfSection);
            // Comes after `gfSection`, so that `GF Sing` can override it, and before `altAnim`,
            // which overrides `Alt Animation` when the section has it.
            if (element.size() > 3 && element[3].is_string()) MarkKind(note, element[3].get_ref<const std::string&>());
        }
        if (const Json* altAnim = Optional(section, "altAnim")) note.Note_Altanmi = Flag(*altAnim);
        // With two opponents, the alternate set means the second one.
        if (rules.kinds == Kinds::For2D && IsAnyOf(id, {1169, 1170, 1192}) && !note.Note_Who &&
            !note.Note_Altanmi_Togethe)
            note.Note_Altanmi = Flag(Required(section, "gfSection"));
    }

    // The 3D mode keeps the text itself, and the 2D mode turns it into flags. For 1192, `GF Sing`
    // sets `Note_Altanmi_Togethe`, which also keeps an opponent note out of the `gfSection` rule
    // at the end of `Mark`.
    void MarkKind(NoteData& note, const std::string& kind) const {
        note.Note_Altanmi = kind == "Alt Animation";
        if (rules.kinds == Kinds::For3D) {
            note.notething = kind;
            return;
        }
        note.ShadowNote = kind == "ShadowNote";
        note.GoldNote = kind == "GoldNote";
        if (kind == "GF Sing") {
            note.Note_Altanmi_Togethe = id == 1192;
            note.SceondBfNote = !note.Note_Altanmi_Togethe;
        }
    }

    const SongData& song;
    const int id;
    const Rules& rules;
    int elementsRead = 0;
    /// The times already taken.
    std::unordered_set<double> ReachDic, SelfReachDic;
};

}  // namespace

SongData ReadChart(const Json& document, const SongData& song, bool is3DMode) {
    const Rules& rules = RulesFor(song, is3DMode);
    const Json& content = Required(document, "song");

    SongData chart;
    chart.SongName = Text(Required(content, "song"));
    chart.SongBPM = FiniteNumber(Required(content, "bpm"));
    if (chart.SongBPM <= 0) throw engine::Error("the tempo is not above 0");
    // Under the older rules a written speed is ignored and the default stays.
    if (const Json* speed = Optional(content, "speed"); speed && rules.kinds != Kinds::None)
        chart.Speed = FiniteNumber(*speed);

    Reader reader(song, rules);
    for (const Json& section : List(Required(content, "notes"))) chart.sections.push_back(reader.ReadSection(section));
    chart.SongDic = ArrayDic(std::move(reader.notes), song, is3DMode);
    return chart;
}

// False throughout the 3D mode, and for a song tagged `garcello` even from 1172 on, since the tag
// selects rules without kinds.
bool HasInlineEvents(const SongData& song, bool is3DMode) {
    return RulesFor(song, is3DMode).kinds == Kinds::For2D && song.Id() >= 1172;
}

}  // namespace play
