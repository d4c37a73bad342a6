#pragma once

#include <functional>
#include <map>

#include "engine/Application.h"

namespace host {

/// The far end of a stand-in kit: what it has to offer, and when its answers come. Main thread only.
class AdNetwork {
public:
    // For tests to set.
    bool hasInterstitials = true;
    /// Videos, app-open ads and banners.
    bool hasOtherAds = true;
    bool failsToOpen = false;
    /// Seconds that a request takes.
    double latency = 0.1;

    /// Does what has fallen due.
    void Advance(double seconds);

protected:
    static bool IsOnline() { return engine::App().host.Network() != engine::Reachability::None; }
    bool Has(bool interstitial) const { return interstitial ? hasInterstitials : hasOtherAds; }
    /// Why a load fails now, or "".
    const char* LoadError(bool interstitial) const;
    /// Runs it at the end of the frame in which the request's time is up.
    void Later(std::function<void()> arrive) { due.emplace(now + latency, std::move(arrive)); }

private:
    double now = 0;
    std::multimap<double, std::function<void()>> due;
};

/// Calls the game back from another thread, as a real kit does. The frame waits for it, so that a run on simulated
/// time is the same every time.
void CallFromKitThread(const std::function<void()>& call);

}  // namespace host
