/*
 * Runs a script against a headless game from the command line, or hands the arguments after
 * "chart" to the chart printer. For a script, the options are gathered first, then the player is
 * built from them, given its settings and run on the script's text. Errors thrown on that path end
 * in main, which prints them and returns 1.
 */
#include <date/date.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "playtest/Chart.h"
#include "playtest/Player.h"

namespace {

using engine::Error;
using playtest::Argument;
using playtest::Number;

constexpr char kUsage[] =
    "usage: playtest [--data DIR] [--fps N] [--jitter] [--size WxH] [--seed N] [--now TIME] [--server URL]\n"
    "                [--set KEY=VALUE] [--set-text KEY=VALUE] SCRIPT\n"
    "       playtest chart FILE --id ID --mode 3D|2D --difficulty easy|normal|hard [--tag TAG] [--scene SCENE]";

// Splits at the first mark only, so "KEY=a=b" gives "KEY" and "a=b". Either half may be empty.
std::pair<std::string, std::string> SplitAt(char mark, const std::string& text) {
    const size_t at = text.find(mark);
    if (at == text.npos) throw Error("expected a \"{}\" in \"{}\"", mark, text);
    return {text.substr(0, at), text.substr(at + 1)};
}

// The check comes before the cut to a whole number: 0.5 is refused, 2.9 becomes 2.
int Positive(const std::string& word) {
    if (Number(word) < 1) throw Error("{} is too small", word);
    return static_cast<int>(Number(word));
}

// The parsed time carries no zone. Its count of seconds is relabelled as local time, and only then
// turned into UTC.
engine::UtcTime ReadLocalTime(const std::string& text) {
    std::istringstream in(text);
    date::sys_seconds time;
    if (!(in >> date::parse("%FT%T", time))) throw Error("\"{}\" is not a time like 2030-01-31T10:00:00", text);
    return engine::ToUtc(engine::LocalTime(time.time_since_epoch()));
}

std::string ReadScript(const std::string& file) {
    std::ifstream in(file == "-" ? "/dev/stdin" : file);
    if (!in) throw Error("cannot read {}", file);
    // For "-" the text comes from std::cin; the stream opened above serves only the check.
    return {std::istreambuf_iterator<char>(file == "-" ? std::cin : in), {}};
}

void Play(playtest::Words arguments) {
    struct Setting {
        std::pair<std::string, std::string> keyAndText;
        bool alwaysText;
    };
    host::Headless::Options options;
    std::vector<Setting> settings;
    std::string script;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves i on to the option's value, so the loop then steps past both. Call it once per
        // option, as a second call would take the next word.
        const auto value = [&] { return Argument(arguments, ++i); };
        if (option == "--data") {
            options.dataFolder = value();
        } else if (option == "--fps") {
            options.fps = Positive(value());
        } else if (option == "--jitter") {
            options.jitter = true;
        } else if (option == "--size") {
            const auto [width, height] = SplitAt('x', value());
            options.size = {Positive(width), Positive(height)};
        } else if (option == "--seed") {
            options.seed = static_cast<unsigned>(std::llround(Number(value())));
        } else if (option == "--now") {
            options.now = ReadLocalTime(value());
        } else if (option == "--server") {
            options.server = value();
        } else if (option == "--set" || option == "--set-text") {
            // Kept until the player exists, in the order given.
            settings.push_back({SplitAt('=', value()), option == "--set-text"});
        } else if (option.starts_with("--") || !script.empty()) {
            // Catches unknown options and a second script. A lone "-" has one dash, so it passes
            // as the script.
            throw Error("unexpected \"{}\"\n{}", option, kUsage);
        } else {
            script = option;
        }
    }
    if (script.empty()) throw Error("{}", kUsage);

    playtest::Player player(options);
    // Applied before the script starts, so its first command already finds them in place.
    for (const auto& [keyAndText, alwaysText] : settings) player.Set(keyAndText.first, keyAndText.second, alwaysText);
    player.Run(ReadScript(script));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Leaves before the components are registered, and with the printer's own exit status.
    if (!arguments.empty() && arguments[0] == "chart") return playtest::PrintChart(std::span(arguments).subspan(1));
    try {
        app::RegisterComponents();
        Play(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
