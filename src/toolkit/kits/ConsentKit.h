#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/PerRun.h"

namespace BrevantTools {

/// Asks for the player's consent to the primary network's ads, and keeps the answer between runs.
/// It is called on the main thread and calls back on a thread of its own.
class ConsentKit {
public:
    struct Error {
        int code;
        std::string message;
    };
    using Answer = std::function<void(std::optional<Error>)>;

    /// The host sets it before the launch.
    static inline engine::PerRun<ConsentKit*> current;

    virtual ~ConsentKit() = default;
    virtual void Update(bool isUnderAgeOfConsent, Answer answer) = 0;
    virtual void LoadAndShowFormIfRequired(Answer answer) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace BrevantTools
