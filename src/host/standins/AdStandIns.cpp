#include "host/standins/AdStandIns.h"

#include "host/standins/AdScreen.h"

namespace host {

using namespace BrevantTools;

AdStandIns::AdStandIns() {
    ConsentKit::current = &consent;
    PrimaryAdKit::current = &primary;
    SecondAdKit::current = &second;
    AttributionKit::current = this;
    engine::App().overlay = this;
}

void AdStandIns::Advance(double seconds) {
    AdScreen::Instance().Advance(seconds);
    consent.Advance(seconds);
    primary.Advance(seconds);
    second.Advance(seconds);
    // Comes after the kit's own Advance, so that an ad loaded in this very frame is checked too.
    second.WithdrawLapsedAds();
}

bool AdStandIns::CoversGame() const { return AdScreen::Instance().Now() != AdScreen::Showing::Nothing; }

}  // namespace host
