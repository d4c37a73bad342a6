// The measures of reading and downloading.
#include <curl/curl.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Measures.h"
#include "bench/Stopwatch.h"
#include "host/LocalServer.h"
#include "host/headless/Headless.h"
#include "host/headless/TemporaryFolder.h"
#include "play/chart/ChartReader.h"
#include "ui/loading/DownloadMgr.h"

namespace bench {
namespace {

// Lanes follow note * 5 % 8, which visits 0, 5, 2, 7, 4, 1, 6, 3 before it repeats, so all eight
// are used. Every seventh note is held for 300, and the side changes every ten notes.
std::string ChartText(int notes) {
    constexpr int kPerSection = 10;
    nlohmann::json sections;
    for (int note = 0; note < notes; ++note) {
        // Indexing one past the end makes the JSON array grow, and turns the null it starts as
        // into an array.
        auto& section = sections[note / kPerSection];
        section["mustHitSection"] = note / kPerSection % 2 == 1;
        section["sectionNotes"].push_back({1000 + note * 160.5, note * 5 % 8, note % 7 == 0 ? 300 : 0});
    }
    return nlohmann::json{{"song", {{"song", "bench"}, {"bpm", 150}, {"speed", 1}, {"notes", sections}}}}.dump();
}

/// With the reader and mode that have the most to do.
double ReadingTime(const std::string& text) {
    const core::SongData song{.SongID = "1096", .Difficulty = "-hard"};
    return BestOf(9, CLOCK_THREAD_CPUTIME_ID, [&] { play::ReadChart(engine::ParseJson("bench", text), song, true); });
}

void BareTransfer(const std::string& url, const std::filesystem::path& to) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(to.c_str(), "wb"), std::fclose);
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // An empty proxy makes curl ignore any proxy set in the environment, so the transfer goes
    // straight to the local server.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    if (curl_easy_perform(curl.get()) != CURLE_OK) throw engine::Error("the bare transfer failed");
}

void GameTransfer(const std::string& url, const std::filesystem::path& to) {
    const auto unit = std::make_shared<ui::DownloadUnit>();
    unit->downUrl = url;
    unit->savePath = to;
    std::string failure;
    unit->errorFun.emplace_back([&](ui::DownloadUnit&, const std::string& message) { failure = message; });
    // Nothing moves without Update, so the loop keeps calling it until the unit is marked as
    // deleted. A failure is only noted by the callback and thrown from here.
    for (ui::DownloadMgr::Instance().DownloadAsync(unit); !unit->isDelete; ui::DownloadMgr::Instance().Update()) {
        if (!failure.empty()) throw engine::Error("{}", failure);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

Figures MeasureCharts() {
    const std::string text = ChartText(5000);
    const double parsing = BestOf(9, CLOCK_THREAD_CPUTIME_ID, [&] { return nlohmann::json::parse(text); });
    const double reading = ReadingTime(text);
    // Both figures are ratios, so the speed of the machine largely cancels out. Ten times the
    // notes should take about ten times as long; a quadratic step would push the growth towards
    // 100.
    return {{"chart_vs_json", {reading / parsing}}, {"chart_growth_10x", {ReadingTime(ChartText(50000)) / reading}}};
}

Figures MeasureDownload() {
    const host::TemporaryFolder folder;
    std::ofstream(folder.path / "big") << std::string(100 << 20, 'z');
    const host::Headless host;
    const host::LocalServer server(folder.path, [&] { return host.Now(); });

    int copy = 0;
    const auto time = [&](auto transfer) {
        // Each run writes a new file, numbered from 1, so none overwrites an earlier one. They are
        // removed after the timing, which also brings copy back to 0 for the next transfer.
        const double best =
            BestOf(5, CLOCK_MONOTONIC, [&] { transfer(server.Url() + "/big", folder.path / std::to_string(++copy)); });
        for (; copy > 0; --copy) std::filesystem::remove(folder.path / std::to_string(copy));
        return best;
    };
    const double bare = time(BareTransfer);
    return {{"download_vs_curl", {time(GameTransfer) / bare}}};
}

}  // namespace bench
