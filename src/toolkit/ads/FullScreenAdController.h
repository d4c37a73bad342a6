#pragma once

#include <string_view>

#include "toolkit/kits/PrimaryAdKit.h"

namespace BrevantTools {

/// Holds one ad of one of the primary network's full-screen formats. Main thread only.
class FullScreenAdController {
public:
    virtual ~FullScreenAdController() = default;

protected:
    /// The name begins the format's log lines; the kit's answer of neither an ad nor an error has a line of its own.
    FullScreenAdController(PrimaryAdKit::Format format, std::string_view name, std::string_view noAdNoError)
        : format(format), name(name), noAdNoError(noAdNoError) {}

    /// How long a late answer waits, in seconds of game time.
    static constexpr double kAnswerDelay = 0.25;

    void StartLoad(const std::string& unitId);
    bool IsReady() const { return ad && ad->CanShow(); }

    /// With or without an ad. A failed load is not retried until an ad is next wanted.
    virtual void OnLoadAnswered() = 0;
    virtual void OnNotice(AdNotice::Kind kind) = 0;

    std::shared_ptr<FullScreenAd> ad;

private:
    void TakeLoadAnswer(const std::shared_ptr<FullScreenAd>& loaded, const std::string& error);

    PrimaryAdKit::Format format;
    std::string_view name, noAdNoError;
};

}  // namespace BrevantTools
