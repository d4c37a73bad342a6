#include "engine/PerRun.h"

#include <deque>

namespace engine {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void OnPerRunReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunState() {
    // By index, since a reset may be the first use of another one.
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace engine
