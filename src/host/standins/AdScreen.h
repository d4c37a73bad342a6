#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace host {

/// What the ad kits' stand-ins put over the game: a card or the consent form, which fill the screen, and the banner.
/// It runs on `Advance` rather than on hooks, which stand still while the game is covered.
class AdScreen : public engine::Component {
public:
    enum class Showing { Nothing, Consent, Primary, Second };
    struct Card {
        Showing network;
        std::string format;
        /// Set on a video that rewards watching.
        std::function<void()> onReward;
        std::function<void(bool rewarded)> onClose;
    };

    /// Canvas units.
    static constexpr float kBannerHeight = 100;

    /// Made at its first use in a run.
    static AdScreen& Instance();
    void Bind(engine::Binder& bind) override;
    void Advance(double seconds);

    Showing Now() const { return showing; }
    /// These two are false while the screen is taken.
    bool Show(Card card);
    bool AskConsent(std::function<void(bool agreed)> answer);
    /// Whether closing the card now would forfeit a reward.
    bool IsRewardPending() const { return static_cast<bool>(card.onReward); }

    /// An unfolded banner folds by itself after a moment.
    void ShowBanner(bool unfolded, std::function<void()> onClick);
    void HideBanner();

private:
    void CloseAd();
    void Consent(bool agreed);
    void ClickBanner();
    void FoldBanner();
    void Take(Showing what);
    void DrawCard();

    Showing showing = Showing::Nothing;
    Card card;
    bool rewarded = false;
    double cardSeconds = 0, unfoldedSeconds = 0;
    std::function<void(bool)> onConsent;
    std::function<void()> onBannerClick;
};

}  // namespace host
