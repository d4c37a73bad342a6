// The measures that run the game.
#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/Measures.h"
#include "bench/Stopwatch.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "hud/SongHud.h"
#include "play/chart/JsonSong.h"
#include "play/duel/NoteEntrance2D.h"
#include "play/duel/NoteObj2D.h"
#include "play/runner/NoteEntrance.h"
#include "playtest/Player.h"

namespace bench {

using namespace core;
using namespace engine;

namespace {

// Only a larger value replaces the figure, so a figure that stays at 0 has no place attached.
void KeepWorst(Figure& figure, double value, const std::string& where) {
    if (value > figure.value) figure = {value, where};
}

/// A returning player who owns one song and plays it on hard, and the figures taken while they do.
class Trial : public playtest::Player {
public:
    // The clock starts ten hours after kSaveEpoch, plus a day for each day away. MeasureMenus
    // passes 1, which makes the daily reward due.
    Trial(const std::string& songId, int fps, int daysAway = 0)
        : Player({.fps = fps, .now = ToUtc(kSaveEpoch + std::chrono::hours(10 + 24 * daysAway))}) {
        for (const std::string key : {"isAcceptProctol", "isRate", "songInfo_Count", "songDiff_Count"}) Set(key, "1");
        for (const std::string key : {"songInfo_key0", "songDiff_key0"}) Set(key, songId, true);
        Set("songInfo_" + songId + "_isUnlock", "1");
        Set("songDiff_" + songId + "_DiffValu", "2");
        Set("coin", "5000");
    }

    /// Before the launch: what one more blended, textured full-screen layer costs.
    void TimeOneLayer() {
        // The cost of an empty canvas is subtracted and the rest divided by eight, so fixed costs
        // of a frame drop out. Half-transparent pixels force real blending.
        constexpr int kLayers = 8;
        const glm::ivec2 size = host.ScreenSize();
        const auto sprite =
            Sprite::Of(std::make_shared<Texture>(size, std::vector<unsigned char>(size.x * size.y * 4L, 128)));
        Object& canvas = Object::Create("layers");
        canvas.Add<Canvas>();
        const double empty = DrawTime(kCarefulRuns);
        for (int i = 0; i < kLayers; ++i) {
            Object& layer = Object::Create("layer", &canvas);
            layer.rect = Rect{.anchorMin{0, 0}, .anchorMax{1, 1}, .sizeDelta{0, 0}};
            layer.Add<Image>().sprite = sprite;
        }
        layerTime = (DrawTime(kCarefulRuns) - empty) / kLayers;
        canvas.SetActive(false);
        canvas.Destroy();
    }

    void Draw(const std::string& screen) {
        // A glance is enough for most; the one that would be reported is timed as carefully as the layer was.
        Figure& layers = figures["draw_layers"];
        // With a layer at 2 ms and a worst so far of 6, a glance below 12 ms ends here. Otherwise
        // six more runs follow, and the shortest of all eight counts.
        if (const double glance = DrawTime(2); glance / layerTime > layers.value)
            KeepWorst(layers, std::min(glance, DrawTime(kCarefulRuns - 2)) / layerTime, screen);
        KeepWorst(figures["draw_calls"], host.Render().DrawCalls(), screen);
    }

    /// From now on, until `Assets::onLoad` is cleared.
    void CountLoads(const std::string& where) {
        // Looking the figure up creates it at 0, so a song without loads still reports one. The
        // callback keeps a reference into figures, and must therefore be cleared before this
        // object goes.
        Assets::onLoad = [&loads = figures["loads_in_play"], where](std::string_view path) {
            loads = {loads.value + 1, fmt::format("{} {}", where, path)};
        };
    }

    Figures figures;

private:
    static constexpr int kCarefulRuns = 8;

    /// In processor time, so that the ratio depends neither on the number of cores nor on their other work.
    double DrawTime(int runs) {
        return BestOf(runs, CLOCK_PROCESS_CPUTIME_ID, [this] {
            host.Render();
            // Waits until the drawing is done; without it the time would cover little more than
            // handing over the commands.
            glFinish();
        });
    }

    double layerTime = 0;
};

/// Tells the frames in which no note is spawned, judged or removed and no event fires.
class QuietFrames {
public:
    // The listeners keep this object's address, so it must stay where it is and outlive the
    // events. An event numbered after TutorialError would go unheard.
    QuietFrames() {
        Component* owner = &**SoundManager::instance;
        const auto hear = [this] { heard = true; };
        for (int value = 0; value <= static_cast<int>(GameSceneEvent::TutorialError); ++value) {
            NoteBus::AddListener(static_cast<GameSceneEvent>(value), owner, hear);
            Note2DBus::AddListener(static_cast<GameSceneEvent>(value), owner, hear);
        }
    }

    /// After each frame.
    bool WasQuiet() {
        const auto shown = [](const auto& list, auto isShown) { return std::ranges::count_if(list, isShown); };
        // The first number counts spawns and the second the notes shown, so a spawn and a removal
        // in the same frame still make a difference.
        const State now{play::NoteEntrance::index + play::NoteEntrance2D::index,
                        shown(*play::NoteEntrance::NoteList, [](const Object* note) { return note->IsActive(); }) +
                            shown(*play::NoteEntrance2D::NoteList, [](const auto& note) { return note->IsLive(); })};
        const bool notesChanged = std::exchange(last, now) != now;
        // The connectivity probe, once a minute, counts as an event, up to the frame that takes its answer.
        framesSinceRequest = IsNetworkBusy() ? 0 : framesSinceRequest + 1;
        // The exchange comes first because && stops at the first false: a flag left standing would
        // spoil the next frame too.
        return !std::exchange(heard, false) && !notesChanged && framesSinceRequest > 2 && !IsEventDue();
    }

private:
    using State = std::pair<int, long>;

    static bool IsEventDue() {
        return std::ranges::any_of(play::JsonSong::instance->EventsOf(CurSong()), [](const SongData& event) {
            // Numbered records count from the countdown's start.
            const double now = SoundManager::MusicMs() + (event.eventtype != 0 ? GameConfig::ReadyTime * 1000 : 0);
            constexpr double kWindowMs = 30;
            // At 120 frames a second a frame lasts about 8.3 ms, so 30 ms keeps out some three
            // frames on either side of an event.
            return std::abs(now - event.startTime) < kWindowMs || std::abs(now - event.endTime) < kWindowMs;
        });
    }

    State last;
    bool heard = false;
    int framesSinceRequest = 0;
};

double ResidentMb() {
    // The second number in statm is the resident size in pages; with pages of 4096 bytes, 25600 of
    // them make 100 MB.
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Figures MeasureSong(const std::string& id, bool is3D) {
    const std::string name = id + (is3D ? " 3D" : " 2D");
    Trial game(id, 120);
    game.TimeOneLayer();
    game.Run(fmt::format("bot perfect \n until panels has MAIN \n {} \n song {} \n tap OnClikPlay",
                         is3D ? "" : "tap OnChangeGameModeBtn", id));
    if (!game.WaitUntil([] { return *GameConfig::LoginNote; }, 120)) throw Error("{} did not start", name);

    // Starts once the song is running, so what its loading screen reads is not counted.
    game.CountLoads(name);
    // The bots act before this one, so the count is of the game's own frame.
    long allocationsBefore = 0;
    game.AddBot([&] { allocationsBefore = Allocations(); });
    QuietFrames quiet;
    // Creating the entry here makes a song without allocations report 0 instead of nothing.
    Figure& allocations = game.figures["quiet_frame_allocations"];
    const double began = game.host.Elapsed();
    double working = 0;
    for (int frame = 0; !hud::SongHud::GameEnd; ++frame) {
        if (game.host.Elapsed() > began + 180) throw Error("{} did not end", name);
        const double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        game.Step();
        // Read straight after the step, before the formatting and drawing below can allocate
        // anything on this thread.
        const long made = Allocations() - allocationsBefore;
        working += SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;

        const auto moment = [&] { return fmt::format("{} at {:.2f} s", name, SoundManager::MusicMs() / 1000); };
        // WasQuiet has to be the first condition, because it compares with the frame before and
        // must run on every frame, even those the other conditions rule out.
        if (quiet.WasQuiet() && SoundManager::MusicMs() > 0 && !hud::SongHud::GameEnd && made > 0)
            KeepWorst(allocations, static_cast<double>(made), moment());
        constexpr int kFramesBetweenDraws = 1500;
        // Draws frames 500, 2000, 3500 and so on: at 120 frames a second, after about 4 seconds
        // and then every 12.5. The drawing is outside the timed part.
        if (frame % kFramesBetweenDraws == kFramesBetweenDraws / 3) game.Draw(moment());
    }
    Assets::onLoad = nullptr;
    // Simulated seconds per second of processor time: a song of 90 seconds worked through in 1.5
    // gives 60.
    game.figures["logic_x_realtime"] = {(game.host.Elapsed() - began) / working, name};

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in units of 1024 bytes.
    game.figures["peak_rss_mb"] = {static_cast<double>(usage.ru_maxrss) / 1024, name};
    return game.figures;
}

// One long session in which each script begins on the screen where the last one ended, so a visit
// cannot be moved or left out without changing its neighbours. The waits let a screen fill before
// it is drawn.
Figures MeasureMenus() {
    Trial game("1002", 30, 1);
    game.TimeOneLayer();
    const auto visit = [&](const char* screen, const char* script) {
        game.Run(script);
        game.Draw(screen);
    };
    visit("loading", "wait 0.5");
    visit("daily reward", "until panels has REWARD \n wait 2.5");
    visit("daily reward's coins", "tap onClaim \n wait 0.8");
    visit("home", "until panels lacks REWARD \n wait 1");
    visit("wheel", "tap onSpinBtn \n wait 1");
    visit("wheel prize", "tap onSpin \n until texts has GET \n wait 0.6");
    visit("draws", "tap onGet \n wait 3 \n tap onClose \n tap onSkinDrawBtn \n wait 1");
    visit("box", "skin 105 \n tap onCoinPay false \n tap onOpenBox \n wait 5.5");
    visit("shop", "tap onClaim \n until panels lacks SKINBOX \n tap onClose \n tap onCoinShopClick \n wait 1");
    visit("more games", "tap onClose \n tap onMoreGameBtn \n wait 1");
    visit("skins", "tap onCloseBtn \n tap onViewBtn 1 \n wait 1");
    visit("settings", "tap onViewBtn 2 \n wait 1");
    visit("song loading", "tap onViewBtn 0 \n song 1002 \n tap OnClikPlay \n until panels has LOAD \n wait 0.2");
    visit("countdown", "until panels lacks LOAD \n wait 0.1");
    // Loads count from here to the revive panel; the callback is cleared before the results, which
    // may load what they need.
    game.CountLoads("pause and revive");
    visit("pause", "until playing = true \n tap PauseGameBtn \n wait 1");
    visit("revive", "bot crash \n tap ContinueGame \n until panels has REVIVE \n wait 1");
    Assets::onLoad = nullptr;
    visit("results", "bot perfect \n tap AgainGameBtn \n until panels has GAMEOVER \n until ad = \"\" \n wait 0.9");
    return game.figures;
}

Figures MeasureReplays() {
    Trial game("1019", 30);
    game.Run("bot perfect \n until panels has MAIN \n song 1019 \n tap OnClikPlay \n until panels has GAMEOVER");
    double afterFive = 0;
    for (int replay = 1; replay <= 20; ++replay) {
        game.Run("tap AgainGameBtn \n until playing = true");
        // Draws one frame in each replay, so that memory held for drawing is part of the growth.
        game.host.Render();
        game.Run("until panels has GAMEOVER");
        // Five replays let caches fill first, so the figure covers the last fifteen: from 200 MB
        // to 203 is 1.5 percent.
        if (replay == 5) afterFive = ResidentMb();
    }
    return {{"rss_growth_pct", {(ResidentMb() / afterFive - 1) * 100, "1019 3D"}}};
}

}  // namespace bench
