#pragma once

namespace engine {

/// Turns a sound device's clock, which moves a mixer block at a time, into a steady one. All times are seconds.
///
/// A reading is exact just after a block and falls behind until the next, so the reading that was furthest ahead of
/// real time lately is the truest; the clock eases towards it and never runs backwards.
class HeardClock {
public:
    /// `reading` is the device's clock less its latency, taken just before the real time `now`.
    double Update(double reading, double now);

private:
    /// How far readings were ahead of real time, at most, in this window and the one before.
    double best = 0, lastBest = 0;
    double windowStart = 0, lastNow = 0;
    double offset = 0, heard = 0;
    bool started = false;
};

}  // namespace engine
