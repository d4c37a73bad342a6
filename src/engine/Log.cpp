/*
 * Writes log lines to standard error and sorts faults: the newest open trap takes them, or else
 * the first is kept for `TakeFault`.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace engine {
namespace {

spdlog::logger& Logger() {
    // Built on first use, which the language makes thread-safe; the `_mt` sink locks for each
    // write.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %L %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Translate(LogLevel level) {
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

std::string firstFault;
FaultTrap* openTrap = nullptr;

}  // namespace

FaultTrap::FaultTrap() : outer(std::exchange(openTrap, this)) {}

// Traps form a chain through `outer`, so they must close in the reverse order of opening.
FaultTrap::~FaultTrap() { openTrap = outer; }

void WriteLog(LogLevel level, std::string_view text) { Logger().log(Translate(level), text); }

void SetLogLevel(LogLevel least) { Logger().set_level(Translate(least)); }

void ReportFault(const std::exception& fault) {
    if (openTrap) {
        LogWarning("{}", fault.what());
        if (openTrap->caught.empty()) openTrap->caught = fault.what();
        return;
    }
    LogError("{}", fault.what());
    if (firstFault.empty()) firstFault = fault.what();
}

std::string TakeFault() { return std::exchange(firstFault, {}); }

}  // namespace engine
