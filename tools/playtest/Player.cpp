/*
 * Runs a script line by line: the first word picks a command from a table, and conditions compare
 * named values, read as JSON at that moment. Time passes through Step, on which waits and gestures
 * are built: it launches the game once, lets the bots act, advances the host and then calls the
 * watchers. Script and bots share one finger, and the `gesturing` flag keeps the bots off it
 * during a tap or drag.
 */
#include "playtest/Player.h"

#include <charconv>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Input.h"

namespace playtest {

using namespace engine;

namespace {

/// Ends the script when the game has quit.
struct GameQuit {};

// Takes the whole word or nothing: "12x", "" and " 5" fail, as does "1.5" for an int or a number
// out of range.
template <class T>
std::optional<T> Parse(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return {};
    return number;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Quotes keep spaces within a word, and a # counts as a comment only where a word would begin:
    // `expect toast = "No coins" # why` gives four words.
    for (std::string word; in >> std::ws && in.peek() != '#' && in >> std::quoted(word);) words.push_back(word);
    return words;
}

// Strings must match exactly, numbers within 0.0001. Anything else is compared by its compact
// JSON, so true matches "true" and a list matches ["MAIN"].
bool Equals(const Value& value, const std::string& word) {
    if (value.is_string()) return value == word;
    if (!value.is_number()) return value.dump() == word;
    const auto number = Parse<double>(word);
    return number && std::abs(value.get<double>() - *number) < 1e-4;
}

bool Has(const Value& value, const std::string& word) {
    if (value.is_string()) return value.get<std::string>().find(word) != std::string::npos;
    if (value.is_object()) return value.contains(word);
    // A lone number or boolean iterates as its own single element, and null as none, so "has"
    // works on them too.
    return std::any_of(value.begin(), value.end(), [&](const Value& element) { return Equals(element, word); });
}

Value CommittedStore() {
    Value all = Value::object();
    // The stored values are variants; visiting them lets each enter the JSON with its own type.
    for (const auto& [key, value] : Settings().ReadCommitted())
        std::visit([&, &name = key](const auto& held) { all[name] = held; }, value);
    return all;
}

// Text that is not valid UTF-8 would make a plain dump throw; here the bad bytes are replaced.
std::string Shown(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

}  // namespace

double Number(const std::string& word) {
    if (const auto number = Parse<double>(word)) return *number;
    throw Error("\"{}\" is not a number", word);
}

const std::string& Argument(Words arguments, size_t index) {
    if (index >= arguments.size()) throw Error("too few arguments");
    return arguments[index];
}

void Player::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number in an error matches the script.
        ++number;
        const auto words = Split(line);
        if (words.empty()) continue;
        try {
            const auto command = commands.find(words[0]);
            if (command == commands.end()) throw Error("unknown command");
            command->second(Words(words).subspan(1));
            // A command's last step may quit the game with no further Step to throw GameQuit. This
            // also ends the outer script when a command's own nested Run has swallowed that
            // exception.
            if (App().IsQuitting()) return;
        } catch (const GameQuit&) {
            return;
        } catch (const std::exception& error) {
            // Nested scripts add a prefix at each level: a failing tap inside "pack" names its
            // line there, then the line of "pack" itself.
            throw Error("line {}: {}: {}", number, line, error.what());
        }
    }
}

void Player::Set(const std::string& key, const std::string& text, bool alwaysText) {
    // "7" becomes an int and "7.5" a float, but "1e3" has no point and "99999999999" does not fit
    // an int, so both stay text.
    Store::Value value = text;
    if (const auto whole = Parse<int>(text); whole && !alwaysText)
        value = *whole;
    else if (const auto real = Parse<float>(text); real && !alwaysText && text.find('.') != text.npos)
        value = *real;
    Settings().Set(key, value);
    // Read looks only at committed values, so without this "store." names would miss the change.
    Settings().Commit();
}

Value Player::Read(const std::string& name) const {
    constexpr std::string_view kStoreKey = "store.";
    // A key that is absent reads as null, so `expect store.x = null` can test for that.
    if (name.starts_with(kStoreKey)) return CommittedStore().value(name.substr(kStoreKey.size()), Value());
    const auto found = names.find(name);
    if (found == names.end()) throw Error("unknown name \"{}\"", name);
    return found->second();
}

bool Player::Holds(Words condition) const {
    // Fetching both arguments first proves there are three words, which makes condition[0] here
    // and words[0] in the callers' messages valid.
    const std::string &op = Argument(condition, 1), &word = Argument(condition, 2);
    const Value value = Read(condition[0]);
    if (op == "=" || op == "!=") return Equals(value, word) == (op == "=");
    if (op == "has" || op == "lacks") return Has(value, word) == (op == "has");
    if (op != "<" && op != ">") throw Error("unknown comparison \"{}\"", op);
    // Song ids and time stamps are numbers kept as text.
    const auto number = Parse<double>(value.is_string() ? value.get<std::string>() : value.dump());
    // A value that is not a number fails both < and >, rather than throwing; a word that is not
    // one throws.
    return number && (op == "<" ? *number < Number(word) : *number > Number(word));
}

void Player::Step() {
    if (App().IsQuitting()) throw GameQuit{};
    if (!std::exchange(launched, true)) host.Launch();
    // `distraction` is asked only when no gesture is running and the game is not paused. It must
    // be set, since calling an empty std::function throws.
    if (!gesturing && !App().IsPaused() && !distraction())
        for (const auto& play : bots) play();
    // Bots come before this so that their input is there for the frame, watchers after it so that
    // they see its result.
    host.Step();
    for (const auto& watch : watchers) watch();
}

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Before the launch the condition is not evaluated, as there is no game to ask. Afterwards it
    // comes before the clock, so it still counts at the deadline. The tiny allowance keeps
    // rounding in the summed time from costing an extra frame.
    for (const double end = host.Elapsed() + seconds - 1e-9; !launched || !condition(); Step())
        if (launched && host.Elapsed() >= end) return false;
    return true;
}

void Player::Press(Vec2 point) {
    Lift();
    Input::PointerDown(0, *(finger = point));
}

void Player::MoveTo(Vec2 point) {
    if (finger) Input::PointerMove(0, *(finger = point));
}

void Player::Lift() {
    // The finger is cleared before the event goes out, and nothing happens without one, so callers
    // may lift at any time.
    if (finger) Input::PointerUp(0, *std::exchange(finger, {}));
}

bool Player::Tap(Vec2 point) {
    const Ref<Component> touched = Input::HitTest(point);
    gesturing = true;
    Press(point);
    Step();
    // Tested before lifting, because the lift itself may close or cover what was tapped.
    const bool isStillThere = Input::HitTest(point) == touched;
    Lift();
    Step();
    gesturing = false;
    return isStillThere;
}

void Player::Drag(Vec2 from, Vec2 to, double seconds, bool restBeforeLifting) {
    gesturing = true;
    Press(from);
    Step();
    for (const double start = host.Elapsed(); finger != to; Step()) {
        // Halfway through the time the finger is halfway there. At the end it gets `to` itself,
        // since the loop stops only on exact equality; with zero seconds it jumps there in one
        // move.
        const double progress = seconds > 0 ? (host.Elapsed() - start) / seconds : 1;
        MoveTo(progress >= 1 ? to : glm::mix(from, to, progress));
    }
    if (restBeforeLifting) Wait(0.3);
    Lift();
    Step();
    gesturing = false;
}

void Player::AddCommand(const std::string& name, std::function<void(Words)> run) { commands[name] = std::move(run); }
void Player::AddName(const std::string& name, std::function<Value()> read) { names[name] = std::move(read); }
void Player::AddWatcher(std::function<void()> watch) { watchers.push_back(std::move(watch)); }
void Player::AddBot(std::function<void()> play) { bots.push_back(std::move(play)); }

void Player::AddScriptWords() {
    AddName("scene", [] { return World::SceneIndex(); });
    AddName("store", CommittedStore);

    AddCommand("wait", [this](Words words) { Wait(Number(Argument(words, 0))); });
    AddCommand("expect", [this](Words words) {
        if (!Holds(words)) throw Error("it is {}", Shown(Read(words[0])));
    });
    AddCommand("until", [this](Words words) {
        if (words.size() > 3 && words[3] != "within") throw Error("expected \"within\"");
        // `until combo > 5 within 20` has its limit in the fifth word; without "within" it is 180
        // s.
        const double limit = words.size() > 3 ? Number(Argument(words, 4)) : 180;
        if (!WaitUntil([&] { return Holds(words); }, limit))
            throw Error("after {} s it is {}", limit, Shown(Read(words[0])));
    });
    AddCommand("state", [this](Words) {
        Value state;
        for (const auto& [name, read] : names) state[name] = read();
        std::cout << Shown(state) << std::endl;
    });
    AddCommand("shot", [this](Words words) { host.SaveScreenshot(Argument(words, 0)); });

    AddCommand("back", [this](Words) {
        Input::PressKey(Key::Back);
        // The key needs a frame to take effect before the next command looks.
        Step();
    });
    AddCommand("background", [this](Words) {
        // Lifted first, so that no touch spans the pause.
        Lift();
        App().SetPaused(true);
    });
    AddCommand("foreground", [](Words) { App().SetPaused(false); });
    AddCommand("network", [this](Words words) {
        const std::string& state = Argument(words, 0);
        if (state != "on" && state != "off") throw Error("expected on or off");
        host.network = state == "on" ? Reachability::LocalNetwork : Reachability::None;
    });
    AddCommand("bot", [this](Words words) {
        static const std::map<std::string, Bot::Kind> kKinds = {{"idle", Bot::Kind::Idle},
                                                                {"perfect", Bot::Kind::Perfect},
                                                                {"late", Bot::Kind::Perfect},
                                                                {"crash", Bot::Kind::Crash}};
        const auto kind = kKinds.find(Argument(words, 0));
        if (kind == kKinds.end()) throw Error("unknown bot");
        // The previous bot may have left the finger down.
        Lift();
        // `bot late 40` is the perfect bot with 40 ms of delay; every other kind resets the delay
        // to 0.
        bot = {kind->second, words[0] == "late" ? Number(Argument(words, 1)) : 0};
    });
}

}  // namespace playtest
