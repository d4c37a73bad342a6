/*
 * Converts the JSON layouts of stage events into one list of SongData. Numbered records are read
 * field by field in EventJson, while the other readers find a time and hand the name and values to
 * NamedEvent. The readers differ mainly in where the events stand: in event groups, in story
 * sections or among a chart's notes.
 */
#include "play/chart/StageEventReader.h"

#include <nlohmann/json.hpp>

#include "core/JsonValues.h"

namespace play {

using core::SongData;
using namespace core::json;

namespace {

/// An event whose name and two values stand in the list from `first` on.
SongData NamedEvent(float time, const Json& list, size_t first) {
    // The two values are optional and become empty text when the list is too short; the name is
    // not optional.
    const auto value = [&](size_t at) { return at < list.size() ? Text(list[at]) : ""; };
    SongData event;
    event.startTime = time;
    event.assetsName = Text(List(list, first + 1)[first]);
    event.thingname = value(first + 1);
    event.targetname = value(first + 2);
    return event;
}

void EachElement(const Json& sections, auto visit) {
    for (const Json& section : List(sections))
        for (const Json& element : List(Required(section, "sectionNotes"))) visit(List(element, 3));
}

}  // namespace

// For the shifted pack, a start of 1000 becomes 4500 and an end of 2000 becomes 5000, since the
// two offsets differ.
StageEventList EventJson(const Json& document, const SongData& song) {
    // This pack's records were timed without the countdown.
    const bool shifted = song.tag == "garcello";
    StageEventList events;
    for (const Json& record : List(document)) {
        const auto text = [&](const char* key) { return Text(record.value(key, Json())); };
        SongData& event = events.emplace_back();
        event.startTime = FiniteNumber(Required(record, "startTime")) + (shifted ? 3500 : 0);
        // An end time that reads as empty text leaves the event's default. The test has to come
        // first, because the const operator[] needs the key to exist.
        if (!text("endTime").empty()) event.endTime = FiniteNumber(record["endTime"]) + (shifted ? 3000 : 0);
        event.eventtype = Integer(Required(record, "eventType"));
        event.PlayerEnemy = text("playerEnemy");
        event.PlayerBF = text("playerBF");
        event.assetsName = text("assetsName");
    }
    return events;
}

StageEventList StoryEventJson(const Json& document, std::vector<BPMData>& sections) {
    const Json& content = Required(document, "song");
    StageEventList events;
    if (const Json* notes = Optional(content, "notes")) {
        // A story note is laid out as time, number, name and up to two values, so the name is at
        // position 2.
        EachElement(*notes, [&](const Json& note) {
            events.push_back(NamedEvent(FiniteNumber(note[0]), note, 2));
            events.back().doubttype = Integer(note[1]);
        });
    } else {
        // This call goes through the groups first and asks for two elements in each, which the
        // group[1] below relies on. Sections are appended, so entries already in the vector stay
        // in front.
        events = JsonDataEventJson(document);
        for (const Json& group : Required(content, "events")) sections.push_back({.isBpmNull = group[1].empty()});
    }
    return events;
}

// A group holds a time and a list of triples, and its triples share that time: [1200, [["a"],
// ["b"]]] gives two events at 1200. A chart without "events" gives an empty list.
StageEventList JsonDataEventJson(const Json& chart) {
    StageEventList events;
    if (const Json* groups = Optional(Required(chart, "song"), "events"))
        for (const Json& group : List(*groups))
            for (const Json& triple : List(List(group, 2)[1]))
                events.push_back(NamedEvent(FiniteNumber(group[0]), triple, 0));
    return events;
}

StageEventList InlineEvents(const Json& chart) {
    StageEventList events;
    EachElement(Required(Required(chart, "song"), "notes"), [&](const Json& element) {
        // Ordinary notes share these lists. Only an element with text in third place, at least
        // five entries and a finite time is taken as an event; others are passed over.
        if (element.size() >= 5 && element[2].is_string() && IsFinite(Number(element[0])))
            events.push_back(NamedEvent(Number(element[0]), element, 2));
    });
    return events;
}

}  // namespace play
