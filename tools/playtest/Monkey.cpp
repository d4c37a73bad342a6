// A player who tries everything at random, and one who only wants to get back to the song list.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"
#include "playtest/Touch.h"

namespace playtest {

using namespace engine;

namespace {

// Gathered afresh for each choice, because every frame can change what is live or covered.
std::vector<Control*> ControlsInReach() {
    auto controls = World::Root().AllInChildren<Control>();
    std::erase_if(controls, [](Control* control) { return !control->IsLive() || !CanReach(*control); });
    return controls;
}

// Null and anything but a button give "", since dynamic_cast yields null for both. Callers may
// therefore pass a hit test's result unchecked.
std::string ActionOf(const Component* control) {
    const auto* button = dynamic_cast<const Button*>(control);
    return button ? button->onClick.name : "";
}

// A null `touched` has no action and so never gets as far as the path lookup.
bool Quits(const Component* touched) {
    return ActionOf(touched) == "Exit" ||
           (ActionOf(touched) == "onClose" && touched->Self().Path().find("ProtocolPanel") != std::string::npos);
}

class Monkey {
public:
    explicit Monkey(Player& player) : player(player), random(RandomInt(0, 1 << 30)) {}

    /// Does one random thing.
    void Meddle() {
        // Taps on controls, mostly: blind ones would seldom get anywhere.
        const Vec2 point = Chance(0.15) ? Anywhere() : SomeControl();
        // One roll picks the deed by bands: 55% tap, 12% two taps, 18% drag, 7% back, 4%
        // background, 4% network.
        const double choice = Between(0, 100);
        if (choice < 55) {
            // With equal ends the drag's loop has nothing to do, which leaves a tap. It goes
            // through the Drag below to get its check for quitting.
            Drag(point, point, 0);
        } else if (choice < 67) {
            Drag(point, point, 0);
            player.Wait(Between(0, 0.15));
            // Chosen after the wait, so it suits whatever the first tap opened; half the time it
            // is a double tap on one spot.
            const Vec2 second = Chance(0.5) ? point : SomeControl();
            Drag(second, second, 0);
        } else if (choice < 85) {
            const Vec2 to = Anywhere();
            Drag(point, to, Between(0.05, 0.5));
        } else if (choice < 92) {
            player.Run("back");
        } else if (choice < 96) {
            player.Run(fmt::format("background \n wait {} \n foreground", Between(0, 3)));
        } else {
            // Mostly "on", so that an earlier "off" seldom lasts long.
            player.Run(Chance(0.2) ? "network off" : "network on");
        }
        player.Wait(Chance(0.08) ? Between(1, 6) : Between(0, 0.7));
        if (player.Read("playing") == true && Chance(0.15)) PlayAlong();
    }

private:
    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(random); }
    bool Chance(double share) { return Between(0, 1) < share; }
    Vec2 Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * ScreenSize(); }

    /// It tires of an action, or it would never get past the many tabs and rows.
    Vec2 SomeControl() {
        // A control weighs 1 / (1 + times its action was chosen): beside a fresh one (1), one
        // chosen three times (0.25) is picked 20% of the time. Counts go by action name, so rows
        // sharing a handler tire together, as do all controls that are not buttons.
        const auto controls = ControlsInReach();
        if (controls.empty()) return Anywhere();
        std::vector<double> appeal;
        appeal.reserve(controls.size());
        for (const Control* control : controls) appeal.push_back(1.0 / (1 + tried[ActionOf(control)]));
        const Control* chosen = controls[std::discrete_distribution(appeal.begin(), appeal.end())(random)];
        ++tried[ActionOf(chosen)];
        return Centre(*chosen);
    }

    void Drag(Vec2 from, Vec2 to, double seconds) {
        // Only the start matters, as that is where the press lands. A refused drag lets no time
        // pass.
        if (!Quits(Input::HitTest(from))) player.Drag(from, to, seconds);
    }

    /// Leaves the song to a bot for a while, or no song would be won and few lost.
    void PlayAlong() {
        // The "bot" command overwrites the kind and the delay, so both are kept here and put back
        // afterwards.
        const Player::Bot own = player.bot;
        player.Run(Chance(0.3) ? "bot perfect" : "bot crash");
        player.WaitUntil([this] { return player.Read("playing") == false; }, Between(5, 90));
        // The bot may still be holding the finger when the time runs out.
        player.Lift();
        player.bot = own;
    }

    Player& player;
    std::mt19937 random;
    std::map<std::string, int> tried;
};

/// Taps the button that leads most directly out of what is on screen, if there is one.
bool TapWayOut(Player& player) {
    // The order is the priority: with "onBackBtn" and "PauseGameBtn" both in reach, the first is
    // tapped.
    constexpr std::string_view kWaysOut[] = {"AcceptTouch",  "OKtbn",     "onBackBtn",  "NoNowClick",
                                             "CloseClick",   "GoToMain",  "onCloseBtn", "onClaim",
                                             "onGet",        "onOpenBox", "onClose",    "ClossPevivePanel",
                                             "PauseGameBtn", "skipsong",  "SkipSong",   "ContinueGame"};
    auto controls = ControlsInReach();
    // "onClose" is among the ways out, so the one that quits has to go before the search.
    std::erase_if(controls, Quits);
    for (const std::string_view action : kWaysOut)
        if (const auto found = std::ranges::find(controls, action, ActionOf); found != controls.end()) {
            player.Tap(Centre(**found));
            return true;
        }
    return false;
}

void GoHome(Player& player) {
    constexpr double kPatience = 120;
    // The braces make a one-element array, the form in which "panels" answers. MAIN with another
    // panel over it still counts as away.
    const auto isAway = [&] { return player.Read("panels") != Value{"MAIN"}; };
    // The wait ends at once while away; it fails, and ends the loop, only after MAIN has stood
    // alone for 1.5 s. A panel that pops up late is thus still dealt with.
    for (const double end = player.host.Elapsed() + kPatience; player.WaitUntil(isAway, 1.5); player.Wait(0.6)) {
        if (player.host.Elapsed() > end) throw Error("stuck at {}", player.Read("panels").dump());
        if (!TapWayOut(player)) player.Run("back");
    }
}

}  // namespace

void AddMonkey(Player& player) {
    // Shared by the watcher and the command, which both outlive this call. The watcher runs after
    // every frame of any script, and the flag limits its check to the monkey's time.
    const auto isLoose = std::make_shared<bool>();
    player.AddWatcher([&player, isLoose] {
        if (*isLoose && player.Read("coin") < 0) throw Error("the balance is {}", player.Read("coin").dump());
    });
    player.AddCommand("monkey", [&player, isLoose](Words words) {
        Monkey monkey(player);
        const Reachability network = player.host.network;
        const double end = player.host.Elapsed() + Number(Argument(words, 0));
        *isLoose = true;
        // The first step launches the game if nothing has yet, so there are controls to find. The
        // time is checked between deeds only, so the last one may overrun it.
        for (player.Step(); player.host.Elapsed() < end;) monkey.Meddle();
        *isLoose = false;
        // The monkey may have left the network off, which would spoil the rest of the script.
        player.host.network = network;
    });
    player.AddCommand("home", [&player](Words) { GoHome(player); });
}

}  // namespace playtest
