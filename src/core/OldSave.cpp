/*
 * Turns an older release's save file into a SaveData. DecodeOldSave unpacks and parses the
 * content, then lets the visitors of SaveFields.h walk the plain fields, both modes' list
 * positions and the maps, with Importer fetching each member by name. Dates are kept as texts
 * there, so they go through ParseOldDate instead.
 */
#include "core/OldSave.h"

#include <date/date.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/JsonValues.h"
#include "core/ReadTime.h"
#include "core/SaveFields.h"
#include "core/ZipUtils.h"

namespace core {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The visitor holds the object by reference and must not outlive it.
auto Importer(const Json& object) {
    return [&object](const char* name, auto& field) {
        const Json* value = json::Optional(object, name);
        if (!value) return;
        if (value->is_number() && std::abs(value->get<double>()) > INT_MAX) {
            // A number that outgrew the int range stops at its nearer end, and the rest of the record still counts.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>)
                return void(field = value->get<double>() < 0 ? INT_MIN : INT_MAX);
            // Only a field that is not an int gets here, and the throw ends the whole import.
            throw Error("{} is out of range", name);
        }
        value->get_to(field);
    };
}

LocalTime ImportDate(const Json& object, const char* name) {
    const Json* text = json::Optional(object, name);
    // A date of another JSON type is treated like an absent one and does not fail the import.
    return text && text->is_string() ? ParseOldDate(text->get<std::string>()) : kSaveEpoch;
}

template <class Map>
void ImportMap(const Json& entries, Map& map) {
    for (const auto& entry : entries.get_ref<const Json::object_t&>()) {
        // JSON keys are texts, so a map keyed by int converts them: "101" becomes 101, and a key
        // that does not begin with a number throws.
        if constexpr (std::is_same_v<typename Map::key_type, int>)
            EachField(map[std::stoi(entry.first)], Importer(entry.second));
        else
            EachField(map[entry.first], Importer(entry.second));
    }
}

}  // namespace

SaveData DecodeOldSave(std::string_view content) {
    const Json record = ParseJson("its content", ZipUtils::DecompressString(content));

    SaveData save;
    EachField(save, Importer(record));
    EachListPosition(save, true, Importer(record));
    EachListPosition(save, false, Importer(record));
    save.rateDate = ImportDate(record, "rateDate");
    save.spinDate = ImportDate(record, "spinDate");
    save.rewardTime = ImportDate(record, "rewardTime");
    EachMap(save, [&](const char* name, auto& map) {
        if (const Json* entries = json::Optional(record, name)) ImportMap(*entries, map);
    });
    return save;
}

LocalTime ParseOldDate(std::string_view text) {
    // The first format that fits wins, so 03/04/2021 10:00:00 is 4 March. Day first is reached
    // only when month first fails, as with 25/04/2021.
    for (const char* format : {"%FT%T", "%F %T", "%m/%d/%Y %T", "%d/%m/%Y %T", "%Y/%m/%d %T", "%d.%m.%Y %T", "%F"}) {
        // Each format needs a fresh stream, because a failed read leaves the old one moved on and
        // in error.
        std::istringstream stream{std::string(text)};
        const auto read = ReadTime(stream, format);
        if (!read) continue;
        date::sys_seconds parsed = *read;
        const bool afterNoon = parsed - floor<std::chrono::days>(parsed) >= 12h;
        // The formats leave a trailing AM or PM unread, so it is applied here: 12:30 AM drops to
        // 00:30 and 3:00 PM rises to 15:00, while 12:30 PM stays.
        if (text.ends_with(afterNoon ? "AM" : "PM")) parsed += afterNoon ? -12h : 12h;
        return LocalTime(parsed.time_since_epoch());
    }
    return kSaveEpoch;
}

}  // namespace core
