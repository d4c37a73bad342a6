/*
 * Runs the chosen measures and prints the worst value of each figure against its goal. main reads
 * the arguments, MeasureAll picks the measures by name, and RunApart forks a child for each, so
 * that memory peaks and global state do not mix. The children hand their figures back as JSON
 * files in a temporary folder, and Print reduces them to one value per goal. Logging and
 * components are set up before the first fork, so every child inherits them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <thread>
#include <utility>

#include "app/Game.h"
#include "bench/Measures.h"
#include "engine/Log.h"
#include "host/headless/TemporaryFolder.h"

namespace bench {

// Needed in both directions: a child writes its figures as JSON and the parent reads them back.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Figure, value, where)

namespace {

struct Goal {
    const char* key;
    double limit;
    bool moreIsBetter = false;
};
constexpr Goal kGoals[] = {
    {"logic_x_realtime", 50, true},
    {"quiet_frame_allocations", 0},
    {"loads_in_play", 0},
    {"draw_layers", 6},
    {"draw_calls", 40},
    {"chart_vs_json", 2},
    {"chart_growth_10x", 15},
    {"download_vs_curl", 1.3},
    {"peak_rss_mb", 350},
    {"rss_growth_pct", 2},
};

using Measure = std::function<Figures()>;

/// Runs each in a process of its own, as many at once as there are cores.
std::vector<Figures> RunApart(const std::vector<Measure>& measures) {
    const host::TemporaryFolder results;
    const auto file = [&](size_t index) { return results.path / std::to_string(index); };
    for (size_t i = 0; i < measures.size(); ++i) {
        // With four cores, the fifth measure waits for one of the first four to end. If the number
        // of cores is unknown it is 0, and the measures run one after another.
        if (i >= std::thread::hardware_concurrency()) wait(nullptr);
        // The parent goes on with the next measure. It does so after a failed fork too, and the
        // absent file is then reported below.
        if (fork() != 0) continue;
        engine::Guarded([&] {
            const nlohmann::json figures = measures[i]();
            std::ofstream(file(i)) << figures;
        });
        // Ends the child here, or it would carry on with the parent's loop and later remove the
        // shared folder. The file is already closed, as its stream lasted for one statement.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;

    std::vector<Figures> all;
    for (size_t i = 0; i < measures.size(); ++i) {
        std::ifstream in(file(i));
        if (!in) throw engine::Error("a measure failed");
        all.push_back(nlohmann::json::parse(in).get<Figures>());
    }
    return all;
}

/// Those whose name holds the text.
std::vector<Figures> MeasureAll(std::string_view wanted) {
    const auto isWanted = [=](std::string_view name) { return name.find(wanted) != name.npos; };
    std::vector<Measure> measures;
    if (isWanted("replays")) measures.emplace_back(MeasureReplays);
    if (isWanted("menus")) measures.emplace_back(MeasureMenus);
    for (const bool is3D : {true, false}) {
        std::ifstream list(app::InstallFolder() / "resources/GameData" / (is3D ? "SongList.json" : "SongList2D.json"));
        for (const auto& song : nlohmann::json::parse(list))
            if (const std::string id = song["id"]; id != "1001" && isWanted(id + (is3D ? " 3D" : " 2D")))
                measures.emplace_back([=] { return MeasureSong(id, is3D); });
    }
    std::vector<Figures> all = RunApart(measures);
    // These two have the machine to themselves.
    if (isWanted("charts")) all.push_back(RunApart({MeasureCharts})[0]);
    if (isWanted("download")) all.push_back(RunApart({MeasureDownload})[0]);
    return all;
}

std::optional<Figure> Worst(const std::vector<Figures>& all, const Goal& goal) {
    std::optional<Figure> worst;
    // For a speed the lower value is the worse, so 52 replaces 60; for a cost the higher one is,
    // so 5 replaces 4. Equal costs leave the later place.
    for (const Figures& figures : all)
        if (const auto found = figures.find(goal.key); found != figures.end())
            if (!worst || (found->second.value < worst->value) == goal.moreIsBetter) worst = found->second;
    return worst;
}

void Print(const std::vector<Figures>& all, bool asJson) {
    nlohmann::ordered_json object;
    for (const Goal& goal : kGoals) {
        const auto worst = Worst(all, goal);
        if (!worst) continue;
        const auto& [value, where] = *worst;
        object[goal.key] = value;
        const bool met = goal.moreIsBetter ? value >= goal.limit : value <= goal.limit;
        if (!asJson)
            fmt::print("{:<24} {:>8.2f}   goal {} {:<4} {:<7} {}\n", goal.key, value,
                       goal.moreIsBetter ? ">=" : "<=", goal.limit, met ? "met" : "MISSED", where);
    }
    if (asJson) std::cout << object << '\n';
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        bool asJson = false;
        std::string_view wanted;
        // A second measure name is refused, because the exchange then returns the first one, which
        // is not empty.
        for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
            if (argument == "--json")
                asJson = true;
            else if (argument.starts_with("-") || !std::exchange(wanted, argument).empty())
                throw engine::Error("usage: bench [--json] [MEASURE]");
        }
        engine::SetLogLevel(engine::LogLevel::Error);
        app::RegisterComponents();
        bench::Print(bench::MeasureAll(wanted), asJson);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
