#pragma once

#include <functional>

namespace engine {

/// Runs the action on the main thread early in a later frame. Any thread may call it.
void RunOnMainThread(std::function<void()> action);

/// For the application: runs what was queued before this call; drops what a finished run left.
void DrainMainThreadQueue();
void ClearMainThreadQueue();

}  // namespace engine
