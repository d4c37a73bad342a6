/*
 * Reads the time from the Date header of a web reply, with the device's clock to fall back on, and
 * tells whether there is a network. The header is tried against several date forms. Both routines
 * send the same request, but the reachability check only waits for it to end and then asks the
 * host.
 */
#include "toolkit/net/NetworkTool.h"

#include <date/date.h>

#include <sstream>

#include "core/Config.h"
#include "core/LetterCase.h"
#include "core/ReadTime.h"
#include "engine/net/WebRequest.h"

namespace BrevantTools {

using namespace engine;

namespace {

std::shared_ptr<WebRequest> AskTimeSource(double timeoutSeconds) {
    return WebRequest::Send(
        {.url = core::Config::Current().termsHost + "/protocol/tos.txt", .timeoutSeconds = timeoutSeconds});
}

/// By the first form that fits the whole text, with English names.
std::optional<UtcTime> Parse(const std::string& text, std::initializer_list<const char*> forms) {
    for (const char* form : forms) {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        // A form counts only if nothing but white space follows it, so one that fits just the
        // beginning is passed over.
        if (const auto time = core::ReadTime(stream, form); time && (stream >> std::ws).eof()) return *time;
    }
    return {};
}

}  // namespace

std::optional<LocalTime> ParseDateHeader(std::string text) {
    std::optional<UtcTime> instant;
    // The searches for "GMT" below are exact, so the text is brought to one case first.
    text = core::UpperCase(text);
    if (text.find("+0") != text.npos) {
        // No such header has a minus, and the library's reading of one without digits is undefined.
        if (text.find('-') != text.npos) return {};
        // The forms with an offset have no place for these letters: "GMT+0800" becomes "+0800".
        for (size_t at; (at = text.find("GMT")) != text.npos;) text.erase(at, 3);
        instant = Parse(text, {"%a, %d %b %Y %T %Ez", "%a, %d %b %Y %T %z"});
    } else if (text.find("GMT") != text.npos) {
        instant = Parse(text, {"%a, %d %b %Y %T GMT"});
    } else if (auto asWritten = Parse(text, {"%a, %d %b %Y %T", "%d %b %Y %T", "%a %b %d %T %Y", "%F %T", "%FT%T"})) {
        // Only relabelled as local, not converted: 08:00 stays 08:00.
        return LocalTime(asWritten->time_since_epoch());
    }
    return instant ? std::optional(ToLocal(*instant)) : std::nullopt;
}

Routine NetworkTool::GetNetDateTime(std::function<void(LocalTime)> doneAction) {
    Log("GetNetDateTime");
    const auto request = AskTimeSource(3);
    co_await Until([&] { return request->isDone; });

    // A failed request and an unreadable header both leave this empty, and the device's local time
    // is taken instead.
    const auto answered = request->error.empty() ? ParseDateHeader(request->headers["date"]) : std::nullopt;
    const LocalTime time = answered.value_or(LocalNow());
    // Set before the callback runs, so that the callback can already read it.
    netTime = time;
    // Labelled as UTC for printing only; the digits are still local time.
    Log("当前网络时间 {}", date::format("%F %T", UtcTime(time.time_since_epoch())));
    if (doneAction) doneAction(time);
}

bool NetworkTool::IsNetworkReachability() { return App().host.Network() != Reachability::None; }

Routine NetworkTool::CheckNetwork(std::function<void(bool)> callback) {
    co_await Seconds(2);
    const auto request = AskTimeSource(5);
    // Whether the request succeeded is not looked at. The callback is called unchecked, so it must
    // be set.
    co_await Until([&] { return request->isDone; });
    callback(IsNetworkReachability());
}

}  // namespace BrevantTools
