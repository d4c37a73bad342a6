#pragma once

#include <functional>
#include <string>

#include "engine/PerRun.h"

namespace BrevantTools {

/// The second ad network's kit. It is called, and calls back in a later frame, on the main thread.
class SecondAdKit {
public:
    struct Notice {
        enum class Kind {
            Initialized,
            InitializationFailed,
            Loaded,
            LoadFailed,
            ShowFailed,
            Started,
            Clicked,
            // The three ways in which a showing ends.
            Completed,
            Skipped,
            Interrupted
        };
        Kind kind;
        std::string placement = {}, error = {};
    };
    using Listener = std::function<void(const Notice&)>;

    /// The host sets it before the launch.
    static inline engine::PerRun<SecondAdKit*> current;

    virtual ~SecondAdKit() = default;
    virtual bool IsSupported() const = 0;
    /// The listener hears of every load and showing too.
    virtual void Initialize(const std::string& gameId, bool testMode, Listener listener) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace BrevantTools
