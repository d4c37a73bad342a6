#include "engine/audio/HeardClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kWindow = 2;
/// The most by which the clock runs fast or slow while it catches up.
constexpr double kEaseRate = 0.03;
/// Longer than any block: a reading this far off means that the device stalled or skipped.
constexpr double kLostTrack = 0.1;

}  // namespace

double HeardClock::Update(double reading, double now) {
    const double ahead = reading - now;
    if (!started || std::abs(ahead - offset) > kLostTrack) {
        offset = best = lastBest = ahead;
        windowStart = lastNow = now;
        if (!started) heard = reading;
        started = true;
    } else if (now - windowStart > kWindow) {
        lastBest = best;
        best = ahead;
        windowStart = now;
    }
    best = std::max(best, ahead);

    const double ease = kEaseRate * (now - lastNow);
    offset += std::clamp(std::max(best, lastBest) - offset, -ease, ease);
    lastNow = now;
    heard = std::max(heard, now + offset);
    return heard;
}

}  // namespace engine
