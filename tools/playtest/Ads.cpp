// Who has ads, and what the player does about them.
#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"
#include "host/Phone.h"
#include "host/standins/AdScreen.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"
#include "toolkit/ads/AdsPanel.h"
#include "toolkit/ads/OurAdsManager.h"

namespace playtest {

using namespace engine;
using BrevantTools::OurAdsManager;
using host::AdScreen;

namespace {

enum class Habit { Watch, Skip, Manual };
const std::map<std::string, Habit> kHabits = {
    {"watch", Habit::Watch}, {"skip", Habit::Skip}, {"manual", Habit::Manual}};

// Which of the two ad kits have something to show. The primary one is set separately for
// interstitials and other ads, the second one as a whole.
struct Stock {
    bool primaryInterstitials, primaryOthers, second;
};
const std::map<std::string, Stock> kStocks = {{"fill", {true, true, true}},
                                              {"rewarded", {false, true, true}},
                                              {"second", {false, false, true}},
                                              {"empty", {false, false, false}}};

std::string_view AdOnScreen() {
    // Indexed by the value of AdScreen::Showing, so the order must follow that enum.
    constexpr std::string_view kNames[] = {"", "consent", "primary", "second"};
    // Before the first scene there is no ad to ask about, and the singletons below are left alone.
    if (World::SceneIndex() < 0) return "";
    const AdScreen::Showing card = AdScreen::Instance().Now();
    // The game's own panel counts only while no card is shown, so a card wins if both are up.
    if (card == AdScreen::Showing::Nothing && OurAdsManager::Instance().IsAdShowing()) return "house";
    return kNames[static_cast<int>(card)];
}

// Keeps the player's habit and presses the buttons of an ad accordingly. A press takes two calls
// of Attend, one to put the finger down and one to lift it.
class Viewer {
public:
    explicit Viewer(Player& player) : player(player) {}

    // A word sets either the habit or the stock and leaves the other as it was, so "skip" and
    // "empty" can be combined by two commands.
    void Obey(const std::string& word) {
        if (kHabits.contains(word))
            habit = kHabits.at(word);
        else if (kStocks.contains(word))
            newStock = kStocks.at(word);
        else
            throw Error("unknown way with ads");
        if (World::SceneIndex() >= 0) Restock();
    }

    /// True while an ad has the player's attention.
    bool Attend() {
        // Catches up on a stock that was named before there was a scene.
        Restock();
        // The finger is lifted before looking for an ad, since the press itself may have closed
        // it; otherwise it would stay down.
        if (std::exchange(pressing, false)) {
            player.Lift();
            return true;
        }
        if (AdOnScreen().empty()) return false;
        // The ad still holds the player's attention, but the buttons are left to the script.
        if (habit == Habit::Manual) return true;
        const Object& ad =
            AdOnScreen() == "house" ? OurAdsManager::Instance().adsPanel->Self() : AdScreen::Instance().Self();
        for (const Button* button : ad.AllInChildren<Button>()) {
            const Vec2 point = Input::ScreenPoint(button->Self());
            // A button that is covered is passed over, because a press at its point would land on
            // whatever lies on top.
            if (!Wants(button->onClick) || Input::HitTest(point) != button) continue;
            player.Press(point);
            pressing = true;
            break;
        }
        // True even if no button fits yet, so the player waits for one, such as a close button
        // that comes late.
        return true;
    }

private:
    bool Wants(const Action& action) const {
        const bool watches = habit == Habit::Watch;
        if (action.name == "Consent") return action.arg == watches;
        // Someone who skips closes at once; someone who watches stays until the reward is no
        // longer pending.
        if (action.name == "CloseAd") return !watches || !AdScreen::Instance().IsRewardPending();
        if (action.name == "SkipBtn" || action.name == "GiveUpBtn") return !watches;
        return action.name == "CloseBtn" || (watches && action.name == "ContinueBtn");
    }

    void Restock() {
        if (!newStock) return;
        host::AdStandIns& kits = host::Phone::Current().ads;
        kits.primary.hasInterstitials = newStock->primaryInterstitials;
        kits.primary.hasOtherAds = newStock->primaryOthers;
        kits.second.hasInterstitials = kits.second.hasOtherAds = newStock->second;
        // Applied once, so later changes to the kits are not undone by the next call of Attend.
        newStock.reset();
    }

    Player& player;
    Habit habit = Habit::Watch;
    /// Held until there is a phone to tell.
    std::optional<Stock> newStock;
    bool pressing = false;
};

}  // namespace

void AddAdWords(Player& player) {
    // Shared by the two lambdas, which outlive this function. The viewer holds a plain reference
    // to the player, who must outlive both.
    const auto viewer = std::make_shared<Viewer>(player);
    player.AddCommand("ads", [viewer](Words words) { viewer->Obey(Argument(words, 0)); });
    player.AddName("ad", AdOnScreen);
    player.distraction = [viewer] { return viewer->Attend(); };
}

}  // namespace playtest
