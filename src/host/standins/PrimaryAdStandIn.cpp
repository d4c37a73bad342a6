/*
 * Serves full-screen ads and banners whose requests wait in the AdNetwork queue and whose answers
 * reach the game from another thread. Load yields an Ad, which shows itself as a card on AdScreen
 * and turns what happens to the card into notices. A Banner loads and presents itself on the same
 * screen. Whether a request succeeds is decided when its answer falls due, not when it is made.
 */
#include "host/standins/PrimaryAdStandIn.h"

#include "engine/ui/Canvas.h"
#include "host/standins/AdScreen.h"

namespace host {

using namespace BrevantTools;
using enum AdNotice::Kind;

namespace {

constexpr char kResponse[] = "test ad";
// Indexed by the value of Format, so the order must follow that enum.
constexpr const char* kFormatNames[] = {"Interstitial", "Rewarded video", "App-open ad"};
/// The stand-in's phone is this many of a banner's units wide.
constexpr float kDeviceWidth = 360;

void Tell(const AdNotice::Listener& listener, const std::vector<AdNotice>& notices) {
    // One thread delivers the whole list, which keeps the notices in order. It is joined before
    // the return, so capturing by reference is enough.
    CallFromKitThread([&] {
        for (const AdNotice& notice : notices) listener(notice);
    });
}

}  // namespace

class PrimaryAdStandIn::Ad : public FullScreenAd {
public:
    Ad(PrimaryAdStandIn& kit, Format format, AdNotice::Listener listener)
        : kit(kit), format(format), listener(std::move(listener)) {}

    /// An ad lapses when the network runs out of its kind.
    bool CanShow() const override { return !used && kit.Has(format == Format::Interstitial); }
    std::string Response() const override { return kResponse; }

    void Show() override {
        // Set before the attempt, so an ad that fails to open is spent as well.
        used = true;
        AdScreen::Card card{AdScreen::Showing::Primary, kFormatNames[static_cast<int>(format)]};
        // The card's callbacks hold a copy of the listener and not the ad, so notices still arrive
        // if the game drops the ad while its card is up.
        if (format == Format::Rewarded) card.onReward = [to = listener] { Tell(to, {{Granted, "reward", 1}}); };
        card.onClose = [to = listener](bool) { Tell(to, {{Closed}}); };
        if (!kit.failsToOpen && AdScreen::Instance().Show(std::move(card)))
            Tell(listener, {{Opened}, {Impression}, {Paid, "USD", 12500}});
        else
            Tell(listener, {{FailedToOpen, "the screen is not available"}});
    }

private:
    PrimaryAdStandIn& kit;
    Format format;
    AdNotice::Listener listener;
    bool used = false;
};

class PrimaryAdStandIn::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(PrimaryAdStandIn& kit, std::string unitId, AdNotice::Listener listener)
        : kit(kit), unitId(std::move(unitId)), listener(std::move(listener)) {}
    ~Banner() override {
        // The screen may be gone before the banner when a run ends.
        if (screen) screen->HideBanner();
    }

    void Load(const Extras& extras) override {
        // Only the presence of the key counts, not its value.
        unfolds = extras.contains("collapsible");
        kit.loads.push_back(unitId + (unfolds ? "+" : ""));
        // The request does not keep the banner alive: if it is destroyed before the answer is due,
        // nothing is shown or told.
        kit.Later([weak = weak_from_this()] {
            if (const auto banner = weak.lock()) banner->Arrive();
        });
    }

    void SetVisible(bool to) override {
        // Only a change reaches the screen, so repeating the current value does not present the
        // banner again.
        if (std::exchange(visible, to) != to) Present();
    }

    float HeightInPixels() const override {
        // Converts canvas units to pixels: on a canvas 1280 units high and a screen of 2560
        // pixels, the banner's 100 units make 200 pixels.
        return AdScreen::kBannerHeight * engine::ScreenSize().y / engine::Canvas::Size().y;
    }

private:
    void Arrive() {
        // A failed load leaves `loaded` as it was, so a banner from an earlier load stays up.
        if (const std::string error = kit.LoadError(false); !error.empty())
            return Tell(listener, {{LoadFailed, error}});
        loaded = true;
        Present();
        Tell(listener, {{Loaded, kResponse}, {Impression}, {Paid, "USD", 400}});
    }

    void Present() {
        // The unfolding is used up here, so a banner that is hidden and shown again comes back
        // folded. One loaded while hidden keeps it for its first showing.
        if (visible && loaded)
            screen->ShowBanner(std::exchange(unfolds, false), [to = listener] { Tell(to, {{Clicked}}); });
        else
            screen->HideBanner();
    }

    PrimaryAdStandIn& kit;
    std::string unitId;
    AdNotice::Listener listener;
    engine::Ref<AdScreen> screen = AdScreen::Instance();
    bool loaded = false, visible = true, unfolds = false;
};

void PrimaryAdStandIn::Initialize(std::function<void(Adapters)> answer) {
    Later([answer] { CallFromKitThread([&] { answer({{"test", true}}); }); });
}

void PrimaryAdStandIn::Load(Format format, const std::string& unitId, LoadAnswer answer, AdNotice::Listener listener) {
    loads.push_back(unitId);
    // Everything is captured by value, because the call runs after Load has returned. The game
    // gets either an ad and an empty error, or no ad and the reason.
    Later([=, this] {
        const std::string error = LoadError(format == Format::Interstitial);
        const auto ad = error.empty() ? std::make_shared<Ad>(*this, format, listener) : nullptr;
        CallFromKitThread([&] { answer(ad, error); });
    });
}

// A screen 720 pixels wide gives a scale of 2.
float PrimaryAdStandIn::DeviceScale() const { return engine::ScreenSize().x / kDeviceWidth; }

std::shared_ptr<BannerView> PrimaryAdStandIn::CreateBanner(const std::string& unitId, int,
                                                           AdNotice::Listener listener) {
    // It must be held by a shared pointer, as Load relies on `weak_from_this`.
    return std::make_shared<Banner>(*this, unitId, std::move(listener));
}

void PrimaryAdStandIn::OnBackground(bool inBackground) {
    // Nothing is told until the game has called ListenToAppState.
    if (onAppState) CallFromKitThread([&] { onAppState(inBackground ? AppState::Background : AppState::Foreground); });
}

}  // namespace host
