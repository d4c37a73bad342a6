#pragma once

#include "host/standins/AdNetwork.h"
#include "toolkit/kits/ConsentKit.h"

namespace host {

/// Asks once and keeps the answer in a file of its own in the data folder, apart from the game's store.
class ConsentStandIn : public BrevantTools::ConsentKit, public AdNetwork {
public:
    ConsentStandIn();

    void Update(bool isUnderAgeOfConsent, Answer answer) override;
    void LoadAndShowFormIfRequired(Answer answer) override;
    bool CanRequestAds() const override { return agreed.value_or(false); }

private:
    const std::filesystem::path file = engine::App().settings.dataFolder / "consent";
    std::optional<bool> agreed;
};

}  // namespace host
