#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/time/Routine.h"

namespace BrevantTools {

/// The time by the network, so that daily rewards need not trust the device's clock alone. Main thread only.
class NetworkTool {
public:
    static constexpr engine::LocalTime kNoTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
    /// The last answer of `GetNetDateTime`; `kNoTime` until the first.
    static inline engine::PerRun<engine::LocalTime> netTime{kNoTime};

    /// Sets `netTime` and answers once, within 3 s: with the time source's time, or else the device's.
    static engine::Routine GetNetDateTime(std::function<void(engine::LocalTime)> doneAction = {});
    static bool IsNetworkReachability();
    /// Answers with the reachability after a pause and a request to the time source.
    static engine::Routine CheckNetwork(std::function<void(bool)> callback);
};

/// The device's local time that a "Date" header stands for. One that names no zone is local time already.
std::optional<engine::LocalTime> ParseDateHeader(std::string text);

}  // namespace BrevantTools
