#pragma once

#include <vector>

#include "engine/MainThread.h"
#include "toolkit/kits/ReviewKit.h"

namespace host {

/// Like the store in test mode: it goes through both steps and shows nothing.
class ReviewStandIn : public BrevantTools::ReviewKit {
public:
    void RequestReviewFlow(std::function<void(int, const std::string&)> answer) override {
        engine::RunOnMainThread(std::bind_front(answer, requestError, "test review"));
    }
    void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(int)> answer) override {
        launched.push_back(reviewInfo);
        engine::RunOnMainThread(std::bind_front(answer, 0));
    }

    /// What requests answer with.
    int requestError = 0;
    std::vector<std::string> launched;
};

}  // namespace host
