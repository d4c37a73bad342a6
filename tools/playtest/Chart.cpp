/*
 * Turns command-line words into the song data a chart reader needs, runs the reader and prints its
 * notes as one JSON array. Nothing is read until the options are complete, and nothing is printed
 * until the whole chart has been read. Standard exceptions from any of these steps end as one line
 * on stderr and status 1.
 */
#include "playtest/Chart.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "core/SaveData.h"
#include "play/chart/ChartReader.h"
#include "playtest/Player.h"

namespace play {

// These conversions must stand in this namespace for argument-dependent lookup to find them when
// PrintChart pushes a note into the table.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NoteData, Note_Continued, Note_Type, Note_Reach, Note_Who, Index, Note_Altanmi,
                                   Note_Overlap, End_Note, Note_SpecialScene, IsFirstRound, Listindex, mustHitSection,
                                   IsSelfRound, SceondBfNote, notething, Note_Altanmi_Togethe, ShadowNote, GoldNote,
                                   RoundNum)

}  // namespace play

namespace playtest {

using engine::Error;

namespace {

constexpr size_t kLargestChart = 256 << 20;

// Gives the position in the list, so the order matters: "hard" is 2, which is then cast to the
// difficulty.
int Choice(const std::string& word, std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Error("unexpected \"{}\"", word);
    return found - choices.begin();
}

core::SongData ReadFileAsTold(Words arguments) {
    core::SongData song;
    std::string file;
    std::optional<bool> is3DMode;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Steps past the option to its value; an option that comes last has none, and Argument
        // throws.
        const auto value = [&] { return Argument(arguments, ++i); };
        if (option == "--id")
            song.SongID = value();
        else if (option == "--mode")
            is3DMode = Choice(value(), {"3D", "2D"}) == 0;
        else if (option == "--difficulty")
            song.Difficulty = core::SaveData::Diff(Choice(value(), {"easy", "normal", "hard"}));
        else if (option == "--tag")
            song.tag = value();
        else if (option == "--scene")
            song.SongScene = value();
        else if (option.starts_with("--") || !std::exchange(file, option).empty())
            throw Error("unexpected \"{}\"", option);
    }
    // `!is3DMode` asks whether --mode was given, not which: "2D" stores false and passes.
    if (file.empty() || song.Id() <= 0 || !is3DMode || !song.Difficulty)
        throw Error("a file, --id, --mode and --difficulty are needed");
    return play::ReadChart(engine::ParseJson(file, engine::ReadFile(file, kLargestChart)), song, *is3DMode);
}

}  // namespace

int PrintChart(std::span<const std::string> arguments) {
    try {
        Value table = Value::array();
        for (const auto& [key, note] : ReadFileAsTold(arguments).SongDic) table.push_back(note);
        std::cout << table << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest chart: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace playtest
