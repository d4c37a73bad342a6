/*
 * Serves ads by placement name: Load puts a name into `loaded` once its request is due, Show takes
 * it out and puts up a card, and WithdrawLapsedAds removes those the network no longer offers. One
 * listener, given to Initialize, hears every outcome. Its notices go through the main thread,
 * unlike those of the primary network.
 */
#include "host/standins/SecondAdStandIn.h"

#include "engine/MainThread.h"
#include "host/standins/AdScreen.h"

namespace host {

namespace {

// Any placement without this prefix counts as a rewarded video; the comparison is case-sensitive.
bool IsInterstitial(const std::string& placement) { return placement.starts_with("Interstitial"); }

}  // namespace

void SecondAdStandIn::Initialize(const std::string&, bool, Listener given) {
    listener = std::move(given);
    Later([this] {
        Tell(IsOnline() ? Notice{Notice::Kind::Initialized}
                        : Notice{Notice::Kind::InitializationFailed, "", "no network"});
    });
}

void SecondAdStandIn::Load(const std::string& placement) {
    Later([this, placement] {
        const std::string error = LoadError(IsInterstitial(placement));
        if (error.empty()) loaded.insert(placement);
        Tell({error.empty() ? Notice::Kind::Loaded : Notice::Kind::LoadFailed, placement, error});
    });
}

void SecondAdStandIn::Show(const std::string& placement) {
    const bool isVideo = !IsInterstitial(placement);
    AdScreen::Card card{AdScreen::Showing::Second, isVideo ? "Rewarded video" : "Interstitial"};
    // Empty but set, which makes the card run its reward countdown. The result is told at closing
    // instead.
    if (isVideo) card.onReward = [] {};
    card.onClose = [=, this](bool rewarded) {
        // A video closed after 2 seconds is Skipped and after 3 Completed, while an interstitial
        // is Completed whenever it closes.
        Tell({rewarded || !isVideo ? Notice::Kind::Completed : Notice::Kind::Skipped, placement});
    };
    // The erasure comes first, so the ad is spent even if the screen turns out to be taken. A
    // placement that was not loaded fails without touching the screen.
    if (loaded.erase(placement) && !failsToOpen && AdScreen::Instance().Show(std::move(card)))
        Tell({Notice::Kind::Started, placement});
    else
        Tell({Notice::Kind::ShowFailed, placement, "not ready"});
}

void SecondAdStandIn::WithdrawLapsedAds() {
    std::erase_if(loaded, [this](const std::string& placement) {
        const bool lapsed = !Has(IsInterstitial(placement));
        // The game hears of the loss as a failed load, although the same placement was reported as
        // loaded before.
        if (lapsed) Tell({Notice::Kind::LoadFailed, placement, "withdrawn"});
        return lapsed;
    });
}

void SecondAdStandIn::Tell(Notice notice) const {
    // The listener is copied into the call, so Initialize must have set it before anything is
    // told.
    engine::RunOnMainThread(std::bind_front(listener, std::move(notice)));
}

}  // namespace host
