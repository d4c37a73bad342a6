#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>

#include "engine/scene/Object.h"
#include "host/headless/Headless.h"

namespace engine {
class ScrollView;
}

namespace playtest {

using Words = std::span<const std::string>;
using Value = nlohmann::json;

/// Plays the real game from a script (docs/playtest.md), as a person or a device could: by pointer and key events.
class Player {
public:
    explicit Player(host::Headless::Options options = {});

    /// Runs script lines. A command that fails, or a hook that throws, ends it with an error naming the line.
    void Run(std::string_view script);
    /// Writes the store before the launch: an integer, a float if the text has a point, else text.
    void Set(const std::string& key, const std::string& text, bool alwaysText = false);
    Value Read(const std::string& name) const;

    // Time. The first step launches the game.
    void Step();
    void Wait(double seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // The one finger, in screen pixels from the bottom left.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Lift();
    bool IsPressing() const { return finger.has_value(); }
    /// These two let time pass and keep the bots' hands off meanwhile. A tap is false if what it pressed was
    /// covered or gone before the finger lifted.
    bool Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds, bool restBeforeLifting = false);
    /// Drags the list to move its content this many pixels, or as far as one drag goes, and leaves it at rest.
    /// False if no finger can reach the list.
    bool Scroll(engine::ScrollView& list, float pixels);

    // For the files that teach the player an area of the game.
    void AddCommand(const std::string& name, std::function<void(Words arguments)> run);
    void AddName(const std::string& name, std::function<Value()> read);
    /// Called after every frame.
    void AddWatcher(std::function<void()> watch);
    /// Called before every frame in which the script is not using the finger, which may have been lifted meanwhile.
    void AddBot(std::function<void()> play);

    struct Bot {
        enum class Kind { Idle, Perfect, Crash } kind = Kind::Idle;
        double lateMs = 0;
    } bot;
    /// Where the next `tap` looks for its button, if set.
    engine::Ref<engine::Object> tapScope;
    /// Has the finger before the bots do; true keeps them from playing this frame.
    std::function<bool()> distraction;
    host::Headless host;

private:
    void AddScriptWords();
    bool Holds(Words condition) const;

    std::map<std::string, std::function<void(Words)>> commands;
    std::map<std::string, std::function<Value()>> names;
    std::vector<std::function<void()>> watchers, bots;
    std::optional<engine::Vec2> finger;
    bool launched = false, gesturing = false;
};

/// Throws unless the whole word is a number.
double Number(const std::string& word);
/// The argument at that place; throws when it is missing.
const std::string& Argument(Words arguments, size_t index);

}  // namespace playtest
