#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Any thread may log.
void WriteLog(LogLevel level, std::string_view text);
void SetLogLevel(LogLevel least);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// What the engine throws: `throw Error("{}: no such sprite", name)`.
struct Error : std::runtime_error {
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Logs an exception that escaped a hook or callback, and keeps the first for `TakeFault`. Main thread only.
void ReportFault(const std::exception& fault);
/// The first fault since the last call, or "". Tests and playtests fail on one.
std::string TakeFault();

/// While one is open, the faults that hooks and callbacks throw are logged as warnings and kept by it, not reported:
/// its owner knows what they mean. The newest open one takes them. Main thread only.
class FaultTrap {
public:
    FaultTrap();
    ~FaultTrap();
    FaultTrap(const FaultTrap&) = delete;
    FaultTrap& operator=(const FaultTrap&) = delete;

    /// The first fault it took, or "".
    const std::string& Caught() const { return caught; }

private:
    friend void ReportFault(const std::exception& fault);
    FaultTrap* outer;
    std::string caught;
};

/// Runs a hook or callback so that an exception ends that call alone.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
}

}  // namespace engine
