#pragma once

#include <algorithm>
#include <ctime>
#include <limits>

namespace bench {

inline double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The shortest of several runs, which is the one least disturbed.
template <class Work>
double BestOf(int runs, clockid_t clock, Work work) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const double start = SecondsOn(clock);
        work();
        best = std::min(best, SecondsOn(clock) - start);
    }
    return best;
}

}  // namespace bench
