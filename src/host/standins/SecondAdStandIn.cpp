#include "host/standins/SecondAdStandIn.h"

#include "engine/MainThread.h"
#include "host/standins/AdScreen.h"

namespace host {

using enum BrevantTools::SecondAdKit::Notice::Kind;

namespace {

bool IsInterstitial(const std::string& placement) { return placement.starts_with("Interstitial"); }

}  // namespace

void SecondAdStandIn::Initialize(const std::string&, bool, Listener given) {
    listener = std::move(given);
    Later([this] { Tell(IsOnline() ? Notice{Initialized} : Notice{InitializationFailed, "", "no network"}); });
}

void SecondAdStandIn::Load(const std::string& placement) {
    Later([this, placement] {
        const std::string error = LoadError(IsInterstitial(placement));
        if (error.empty()) loaded.insert(placement);
        Tell({error.empty() ? Loaded : LoadFailed, placement, error});
    });
}

void SecondAdStandIn::Show(const std::string& placement) {
    const bool isVideo = !IsInterstitial(placement);
    AdScreen::Card card{AdScreen::Showing::Second, isVideo ? "Rewarded video" : "Interstitial"};
    if (isVideo) card.onReward = [] {};
    card.onClose = [=, this](bool rewarded) { Tell({rewarded || !isVideo ? Completed : Skipped, placement}); };
    if (loaded.erase(placement) && !failsToOpen && AdScreen::Instance().Show(std::move(card)))
        Tell({Started, placement});
    else
        Tell({ShowFailed, placement, "not ready"});
}

void SecondAdStandIn::WithdrawLapsedAds() {
    std::erase_if(loaded, [this](const std::string& placement) {
        const bool lapsed = !Has(IsInterstitial(placement));
        if (lapsed) Tell({LoadFailed, placement, "withdrawn"});
        return lapsed;
    });
}

void SecondAdStandIn::Tell(Notice notice) const {
    engine::RunOnMainThread(std::bind_front(listener, std::move(notice)));
}

}  // namespace host
