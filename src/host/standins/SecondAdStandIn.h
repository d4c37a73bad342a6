#pragma once

#include <set>

#include "host/standins/AdNetwork.h"
#include "toolkit/kits/SecondAdKit.h"

namespace host {

/// The second network in test mode.
class SecondAdStandIn : public BrevantTools::SecondAdKit, public AdNetwork {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, Listener listener) override;
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;

    /// Takes back the loaded ads of a kind that the network has run out of.
    void WithdrawLapsedAds();

private:
    void Tell(Notice notice) const;

    Listener listener;
    std::set<std::string> loaded;
};

}  // namespace host
