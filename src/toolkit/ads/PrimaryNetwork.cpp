/*
 * Holds the consent check and the notice log that the primary network's ad classes share. Only a
 * Paid notice does more than log: its revenue also goes to the attribution kit.
 */
#include "toolkit/ads/PrimaryNetwork.h"

#include "engine/Log.h"
#include "toolkit/kits/AttributionKit.h"
#include "toolkit/kits/ConsentKit.h"

namespace BrevantTools {

using namespace engine;

// Without a consent kit the answer is no, so no ad is requested.
bool CanRequestAds() { return ConsentKit::current && ConsentKit::current->CanRequestAds(); }

void Record(std::string_view ad, const AdNotice& notice) {
    using enum AdNotice::Kind;
    // The text differs by kind: the response of a load, the error of a failure, or what follows
    // the amount of a reward or payment.
    switch (notice.kind) {
        case Loaded: return Log("{} loaded an ad with response : {}", ad, notice.text);
        case LoadFailed: return LogError("{} failed to load an ad with error : {}", ad, notice.text);
        case Impression: return Log("{} recorded an impression.", ad);
        case Clicked: return Log("{} was clicked.", ad);
        case Opened: return Log("{} full screen content opened.", ad);
        case Granted: return Log("{} granted a reward: {} {}", ad, notice.amount, notice.text);
        case Closed: return Log("{} full screen content closed.", ad);
        case FailedToOpen: return LogError("{} failed to open full screen content with error : {}", ad, notice.text);
        case Paid:
            Log("{} paid {} {}.", ad, notice.amount, notice.text);
            // Amounts come in millionths, so 12500 is reported as 0.0125.
            AttributionKit::current->ReportAdRevenue({"Admob", notice.text, static_cast<float>(notice.amount) / 1e6f});
    }
}

}  // namespace BrevantTools
