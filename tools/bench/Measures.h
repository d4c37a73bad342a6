#pragma once

#include <map>
#include <string>

namespace bench {

struct Figure {
    double value = 0;
    /// The song or screen that gave it.
    std::string where;
};
using Figures = std::map<std::string, Figure>;

// Each runs in a process of its own.

/// Plays one song on hard: simulation speed, allocations, loads, drawing and memory.
Figures MeasureSong(const std::string& id, bool is3D);
/// Draws the screens outside play.
Figures MeasureMenus();
Figures MeasureReplays();
Figures MeasureCharts();
Figures MeasureDownload();

/// Heap allocations of the calling thread so far, those of libraries included.
long Allocations();

}  // namespace bench
