/*
 * Probes one site with a HEAD request and reports whether it ended without an error.
 */
#include "toolkit/net/NetworkChecker.h"

#include "engine/net/WebRequest.h"

namespace BrevantTools {

using namespace engine;

Routine NetworkChecker::CheckGoogleConnectivity(std::function<void(bool)> onComplete) {
    // The index is not wrapped when it grows, so the remainder picks the site: 4 gives entry 1.
    const auto request = WebRequest::Send({.url = commonurls()[*urlindex % 3], .method = "HEAD", .timeoutSeconds = 10});
    co_await Until([&] { return request->isDone; });

    const bool connected = request->error.empty();
    Log("{}", connected ? "Network is ok...." : "Network failed....");
    if (!connected) ++*urlindex;
    if (onComplete) onComplete(connected);
}

}  // namespace BrevantTools
