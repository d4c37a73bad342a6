/*
 * Collects actions from any thread in one mutex-guarded vector and empties it in a single swap, so
 * that they run with the lock released and may queue more for the next drain.
 */
#include "engine/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

std::mutex mutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueue() {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace

void RunOnMainThread(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
}

void DrainMainThreadQueue() {
    for (const auto& action : TakeQueue()) Guarded(action);
}

void ClearMainThreadQueue() { TakeQueue(); }

}  // namespace engine
