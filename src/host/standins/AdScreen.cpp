/*
 * Lets one card or consent form at a time hold the screen, with `showing` as the record of who has
 * it. Show and AskConsent refuse while it is taken; CloseAd and Consent free it and pass the
 * outcome to the stored callback. Advance runs the clock of a card, which decides when the reward
 * is due and when closing is allowed. The banner is separate and has a countdown of its own.
 */
#include "host/standins/AdScreen.h"

#include <cmath>

#include "engine/PerRun.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace host {

using namespace engine;

namespace {

// Seconds.
constexpr double kClosableAfter = 1, kRewardAfter = 3, kFoldAfter = 2;

}  // namespace

AdScreen& AdScreen::Instance() {
    static PerRun<Ref<AdScreen>> instance;
    if (!instance) {
        instance = &Instantiate("StandIns/AdScreen").Need<AdScreen>();
        // Without this a scene change would take the screen away, though ads and banners outlast
        // scenes.
        instance->Self().KeepAcrossScenes();
    }
    return **instance;
}

void AdScreen::Bind(Binder& bind) {
    bind.Action("CloseAd", this, &AdScreen::CloseAd);
    bind.Action("Consent", this, &AdScreen::Consent);
    bind.Action("ClickBanner", this, &AdScreen::ClickBanner);
    bind.Action("FoldBanner", this, &AdScreen::FoldBanner);
}

void AdScreen::Advance(double seconds) {
    if (showing == Showing::Nothing) {
        // Zero means that no banner is waiting to fold. The countdown stands still while a card or
        // the form is up.
        if (unfoldedSeconds <= 0) return;
        unfoldedSeconds -= seconds;
        if (unfoldedSeconds <= 0) FoldBanner();
    } else if (showing != Showing::Consent) {
        cardSeconds += seconds;
        if (IsRewardPending() && cardSeconds >= kRewardAfter) {
            rewarded = true;
            // The callback is emptied before it is called, which ends IsRewardPending, so that a
            // card rewards once.
            std::exchange(card.onReward, nullptr)();
        }
        DrawCard();
        // Back obeys the same limit as the close button. A video closed between 1 and 3 seconds is
        // therefore closed without its reward.
        if (Input::WasPressed(Key::Back) && cardSeconds >= kClosableAfter) CloseAd();
    }
}

void AdScreen::Take(Showing what) {
    showing = what;
    Self().At("consent").SetActive(what == Showing::Consent);
    Self().At("card").SetActive(what == Showing::Primary || what == Showing::Second);
}

bool AdScreen::Show(Card next) {
    // A refused card is dropped with its callbacks uncalled, so the caller must report the failure
    // itself.
    if (showing != Showing::Nothing) return false;
    card = std::move(next);
    cardSeconds = 0;
    rewarded = false;
    const bool isPrimary = card.network == Showing::Primary;
    Self().Need<Text>("card/sheet/network").text = isPrimary ? "Primary network" : "Second network";
    Self().Need<Text>("card/sheet/format").text = card.format;
    Self().Need<Image>("card/sheet/poster").color = Rgb(isPrimary ? 0x3D6BF2 : 0x12A58A);
    Take(card.network);
    DrawCard();
    return true;
}

void AdScreen::DrawCard() {
    // For a video at 1.2 seconds the wait is 3, so the status reads "Reward in 2 s" and the bar is
    // 0.4 full, while the close button already shows.
    const double wait = IsRewardPending() || rewarded ? kRewardAfter : kClosableAfter;
    std::string& status = Self().Need<Text>("card/sheet/status").text;
    if (IsRewardPending())
        status = fmt::format("Reward in {:.0f} s", std::ceil(wait - cardSeconds));
    else
        status = rewarded ? "Reward earned" : cardSeconds < wait ? "One moment" : "You may close it now";
    Self().Need<Image>("card/sheet/track/bar").fillAmount = std::min(1.0, cardSeconds / wait);
    Self().At("card/close").SetActive(cardSeconds >= kClosableAfter);
}

void AdScreen::CloseAd() {
    // The screen is freed and the card moved out before the callback runs, so that the callback
    // may show another ad at once. Every card needs an `onClose`.
    Take(Showing::Nothing);
    std::exchange(card, {}).onClose(rewarded);
}

bool AdScreen::AskConsent(std::function<void(bool)> answer) {
    if (showing != Showing::Nothing) return false;
    onConsent = std::move(answer);
    Take(Showing::Consent);
    return true;
}

void AdScreen::Consent(bool agreed) {
    // Freed first, as in CloseAd, so that the answer may lead straight to an ad.
    Take(Showing::Nothing);
    std::exchange(onConsent, nullptr)(agreed);
}

void AdScreen::ShowBanner(bool unfolded, std::function<void()> onClick) {
    onBannerClick = std::move(onClick);
    // Zero also stops a countdown left by an earlier unfolded banner.
    unfoldedSeconds = unfolded ? kFoldAfter : 0;
    Self().At("banner").SetActive(true);
    Self().At("banner/flap").SetActive(unfolded);
}

void AdScreen::HideBanner() { Self().At("banner").SetActive(false); }

void AdScreen::ClickBanner() { onBannerClick(); }

void AdScreen::FoldBanner() { Self().At("banner/flap").SetActive(false); }

}  // namespace host
