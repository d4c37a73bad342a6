#pragma once

#include <vector>

#include "host/standins/AdNetwork.h"
#include "toolkit/kits/PrimaryAdKit.h"

namespace host {

/// The primary network in test mode.
class PrimaryAdStandIn : public BrevantTools::PrimaryAdKit, public AdNetwork {
public:
    void Initialize(std::function<void(Adapters)> answer) override;
    void ListenToAppState(std::function<void(AppState)> listener) override { onAppState = std::move(listener); }
    void Load(Format format, const std::string& unitId, LoadAnswer answer,
              BrevantTools::AdNotice::Listener listener) override;
    float DeviceScale() const override;
    std::shared_ptr<BrevantTools::BannerView> CreateBanner(const std::string& unitId, int width,
                                                           BrevantTools::AdNotice::Listener listener) override;

    void OnBackground(bool inBackground);

    /// The unit of each load so far; "+" follows that of a collapsible banner.
    std::vector<std::string> loads;

private:
    class Ad;
    class Banner;

    std::function<void(AppState)> onAppState;
};

}  // namespace host
