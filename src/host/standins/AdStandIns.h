#pragma once

#include "host/standins/ConsentStandIn.h"
#include "host/standins/PrimaryAdStandIn.h"
#include "host/standins/SecondAdStandIn.h"
#include "toolkit/kits/AttributionKit.h"

namespace host {

/// The kits that serve ads and count their earnings; making this installs them for the run. They send nothing.
class AdStandIns : public engine::Overlay, public BrevantTools::AttributionKit {
public:
    AdStandIns();

    ConsentStandIn consent;
    PrimaryAdStandIn primary;
    SecondAdStandIn second;
    std::vector<Revenue> revenue;

private:
    void Advance(double seconds) override;
    bool CoversGame() const override;
    void OnBackground(bool inBackground) override { primary.OnBackground(inBackground); }
    void ReportAdRevenue(const Revenue& earned) override { revenue.push_back(earned); }
};

}  // namespace host
