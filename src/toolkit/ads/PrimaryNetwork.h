// What the primary network's manager and controllers share.
#pragma once

#include <string_view>

#include "engine/MainThread.h"
#include "toolkit/kits/PrimaryAdKit.h"

namespace BrevantTools {

/// Wraps a handler for a kit that calls back on its own thread. That thread only queues the call, so the ad classes
/// share nothing with it and are main thread only.
template <class Handler>
auto Queued(Handler handler) {
    return [handler](auto... arguments) { engine::RunOnMainThread(std::bind_front(handler, arguments...)); };
}

/// Whether the player's consent allows the network to be asked for ads.
bool CanRequestAds();

/// Logs the notice under the name of its ad, and reports the revenue of a paid one.
void Record(std::string_view ad, const AdNotice& notice);

}  // namespace BrevantTools
