#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// An HTTP request that runs beside the frames. Main thread only; dropping it abandons it.
///
///     auto request = WebRequest::Send({.url = url, .timeoutSeconds = 3});
///     co_await Until([&] { return request->isDone; });
class WebRequest {
public:
    struct Options {
        std::string url;
        std::string method = "GET";
        /// Sent as the form body of a POST.
        std::string form = {};
        double timeoutSeconds = 30;
    };

    /// Fails without trying when the device has no network.
    static std::shared_ptr<WebRequest> Send(Options options);

    bool isDone = false;
    /// Empty on success; an HTTP error status is a failure.
    std::string error;
    int status = 0;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    /// 0 to 1.
    float progress = 0;
};

/// For the application: moves the requests on and marks those that have finished.
void PumpWebRequests();
/// Whether any request or download is under way, on any thread. Simulated time waits for real time while one is.
bool IsNetworkBusy();

}  // namespace engine
