#pragma once

#include <functional>
#include <string>

#include "engine/PerRun.h"

namespace BrevantTools {

/// The store's in-app review. Main thread only; both steps answer there in a later frame, with 0 for no error.
class ReviewKit {
public:
    /// Installed by the host; null where there is no store.
    static inline engine::PerRun<ReviewKit*> current;

    virtual ~ReviewKit() = default;

    virtual void RequestReviewFlow(std::function<void(int errorCode, const std::string& reviewInfo)> answer) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(int errorCode)> answer) = 0;
};

}  // namespace BrevantTools
