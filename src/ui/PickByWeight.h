#pragma once

#include <algorithm>
#include <vector>

#include "engine/Math.h"

namespace ui {

/// One of a reward table's rows, at random by their `rewardWeights`; the end if there are none.
template <class Row>
auto PickByWeight(const std::vector<Row>& rows) {
    float total = 0, sum = 0;
    for (const Row& row : rows) total += row.rewardWeights;
    const float drawn = engine::RandomFloat(0, total);
    return std::ranges::find_if(rows, [&](const Row& row) { return drawn <= (sum += row.rewardWeights); });
}

}  // namespace ui
