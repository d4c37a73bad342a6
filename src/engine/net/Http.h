#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {

struct HttpRequest {
    /// HTTP or HTTPS, as must be any address that it redirects to.
    std::string url;
    /// "GET", "HEAD" or "POST".
    std::string method = "GET";
    /// Sent as the body of a POST.
    std::string form = {};
    /// The limit for the whole exchange; 0 is none.
    double timeoutSeconds = 30;
    /// The longest wait for the body to begin or go on; 0 is none.
    double silenceSeconds = 0;
    /// Above 0, asks for the bytes from there to the end.
    int64_t rangeStart = 0;
    std::string contentType = "application/x-www-form-urlencoded";
};

struct HttpAnswer {
    int status = 0;
    /// The declared length of the body, or -1.
    int64_t length = -1;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
};

/// The server answered, but not with success.
struct HttpStatusError : Error {
    explicit HttpStatusError(int status) : Error("HTTP status {}", status), status(status) {}
    int status;
};

struct HttpReceiver {
    /// Called once, for a successful answer only; false leaves the body unread.
    std::function<bool(const HttpAnswer&)> onAnswer = [](const HttpAnswer&) { return true; };
    /// The body, in chunks of at most `kChunkBytes`.
    std::function<void(std::string_view)> onChunk;

    static constexpr long kChunkBytes = 16384;
};

/// Runs one request to its end on the calling thread, which must not outlive the application. Throws on any failure:
/// no network, an error status, a time-out, a body cut short, a stop, or what the receiver threw.
void Fetch(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop = {});

/// Makes a value safe to stand in an address or a form.
std::string PercentEncode(std::string_view value);

/// `IsNetworkBusy` holds while one of these lives. Any thread.
class NetworkActivity {
public:
    NetworkActivity();
    NetworkActivity(const NetworkActivity&) = delete;
    ~NetworkActivity();
};

/// Whether any request or download is under way, on any thread. Simulated time waits for real time while one is.
bool IsNetworkBusy();

}  // namespace engine
