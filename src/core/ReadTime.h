#pragma once

#include <date/date.h>

#include <istream>
#include <optional>
#include <string>

namespace core {

/// Takes a date and time of that form (as for `std::chrono::parse`) off the stream.
inline std::optional<date::sys_seconds> ReadTime(std::istream& stream, std::string form) {
    // The library's own "%T" goes on with an uninitialised number when the text has no seconds.
    if (const size_t at = form.find("%T"); at != form.npos) form.replace(at, 2, "%H:%M:%OS");
    date::sys_seconds time;
    if (!date::from_stream(stream, form.c_str(), time)) return {};
    return time;
}

}  // namespace core
