#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/PerRun.h"

namespace BrevantTools {

/// Something that happened to an ad of the primary network.
struct AdNotice {
    /// The first two come from banners only.
    enum class Kind { Loaded, LoadFailed, Paid, Impression, Clicked, Opened, Granted, Closed, FailedToOpen };
    using Listener = std::function<void(AdNotice)>;

    Kind kind;
    /// The response, the error, the currency or the reward's type.
    std::string text = {};
    /// Millionths of the currency, or the size of the reward.
    int64_t amount = 0;
};

/// A loaded ad, good for one showing. Dropping it destroys it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual std::string Response() const = 0;
};

/// An adaptive banner at the bottom of the screen, seen once it has loaded. Dropping it destroys it.
class BannerView {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~BannerView() = default;
    virtual void Load(const Extras& extras) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual float HeightInPixels() const = 0;
};

/// The primary ad network's kit. It is called on the main thread and calls back on a thread of its own.
class PrimaryAdKit {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };
    enum class AppState { Background, Foreground };
    /// Whether each mediation adapter, by name, is ready.
    using Adapters = std::map<std::string, bool>;
    using LoadAnswer = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

    /// The host sets it before the launch.
    static inline engine::PerRun<PrimaryAdKit*> current;

    virtual ~PrimaryAdKit() = default;
    virtual void Initialize(std::function<void(Adapters)> answer) = 0;
    virtual void ListenToAppState(std::function<void(AppState)> listener) = 0;
    virtual void Load(Format format, const std::string& unitId, LoadAnswer answer, AdNotice::Listener listener) = 0;
    /// Screen pixels to each unit of a banner's width.
    virtual float DeviceScale() const = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, int width,
                                                     AdNotice::Listener listener) = 0;
};

}  // namespace BrevantTools
