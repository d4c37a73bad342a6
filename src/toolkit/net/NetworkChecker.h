#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/Config.h"
#include "engine/PerRun.h"
#include "engine/time/Routine.h"

namespace BrevantTools {

/// Tells whether the internet is really there. Main thread only.
class NetworkChecker {
public:
    /// Only the first three are probed.
    static const std::array<std::string, 4>& commonurls() { return core::Config::Current().probeSites; }
    /// Grows with each failure, so that the next probe tries the next site.
    static inline engine::PerRun<int> urlindex;

    /// Probes one site and answers once, within 10 s.
    static engine::Routine CheckGoogleConnectivity(std::function<void(bool)> onComplete);
};

}  // namespace BrevantTools
