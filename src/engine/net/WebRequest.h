#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace engine {

/// An HTTP request that runs beside the frames. Main thread only; dropping it abandons it.
///
///     auto request = WebRequest::Send({.url = url, .timeoutSeconds = 3});
///     co_await Until([&] { return request->isDone; });
class WebRequest {
public:
    using Options = HttpRequest;
    /// A longer body is a failure.
    static constexpr size_t kMaxBodyBytes = 32 << 20;

    /// Fails without trying when the device has no network.
    static std::shared_ptr<WebRequest> Send(Options options);
    ~WebRequest();

    bool isDone = false;
    /// Empty on success; an HTTP error status is a failure.
    std::string error;
    int status = 0;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    /// 0 to 1.
    float progress = 0;

private:
    friend void PumpWebRequests();
    struct Work;
    struct InFlight;
    explicit WebRequest(Options options);
    void Poll();

    std::unique_ptr<Work> work;
};

/// For the application: moves the requests on and marks those that have finished.
void PumpWebRequests();

}  // namespace engine
