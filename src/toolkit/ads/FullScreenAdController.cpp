/*
 * Starts a load and logs its outcome and later notices, leaving the reaction to the derived
 * controller's hooks.
 */
#include "toolkit/ads/FullScreenAdController.h"

#include "engine/Log.h"
#include "toolkit/ads/PrimaryNetwork.h"

namespace BrevantTools {

using namespace engine;

void FullScreenAdController::StartLoad(const std::string& unitId) {
    const auto onNotice = [this](const AdNotice& notice) {
        Record(fmt::format("{} ad", name), notice);
        OnNotice(notice.kind);
    };
    // Both callbacks hold a bare `this`, so the controller must outlive the load and the ad's
    // notices.
    PrimaryAdKit::current->Load(format, unitId, Queued(std::bind_front(&FullScreenAdController::TakeLoadAnswer, this)),
                                Queued(onNotice));
}

void FullScreenAdController::TakeLoadAnswer(const std::shared_ptr<FullScreenAd>& loaded, const std::string& error) {
    if (!error.empty()) {
        LogError("{} ad failed to load an ad with error : {}", name, error);
    } else if (!loaded) {
        LogError("{}", noAdNoError);
    } else {
        Log("{} ad loaded with response : {}", name, loaded->Response());
        ad = loaded;
    }
    // Runs after failures too, so a hook must test `ad` itself.
    OnLoadAnswered();
}

}  // namespace BrevantTools
