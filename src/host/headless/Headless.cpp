/*
 * Runs the application on a clock that moves only in Step: each call adds one frame's time to
 * `elapsed`, runs the frame unless the application is paused, and then throws any fault noted by
 * then. The constructor leaves the world empty, and Launch adds the phone and starts the game. Now
 * derives the date from the same clock, so game time and wall time advance together. The renderer
 * is built only at the first Render.
 */
#include "host/headless/Headless.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "app/Game.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "host/Phone.h"
#include "host/headless/OffscreenContext.h"
#include "host/headless/TemporaryFolder.h"

namespace host {

using namespace engine;

/// Destroyed from the last to the first.
struct Headless::Parts {
    std::optional<TemporaryFolder> temporaryData;
    std::optional<OffscreenContext> context;
    // Stands after the context, so that it is destroyed while its context is still current.
    std::optional<Renderer> renderer;
    std::optional<Phone> phone;
    std::optional<Application> application;
    /// Apart from the game's generator, so that jitter changes no draw.
    std::mt19937 jitter;
};

Headless::Headless(Options given) : options(std::move(given)), parts(std::make_unique<Parts>()) {
    if (!options.now) options.now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    if (options.dataFolder.empty()) options.dataFolder = parts->temporaryData.emplace().path;
    auto settings = app::GameSettings(options.dataFolder);
    if (!options.resourcesFolder.empty()) settings.resourcesFolder = options.resourcesFolder;

    parts->jitter.seed(options.seed);
    SeedRandom(options.seed);
    // The result is dropped, so that a fault noted before this run is not thrown by its first
    // Step.
    TakeFault();
    parts->application.emplace(*this, std::move(settings));
}

// The application goes while this object is still whole, since it may call its host as it shuts
// down.
Headless::~Headless() { parts->application.reset(); }

void Headless::Launch() {
    parts->phone.emplace(*this, options.server);
    parts->application->Launch();
}

void Headless::Step() {
    // At 120 fps a frame lasts 8.33 ms; with jitter it lasts from 4.17 to 12.5 ms.
    const double share = options.jitter ? std::uniform_real_distribution(0.5, 1.5)(parts->jitter) : 1;
    const double seconds = share / options.fps;
    // Requests take real time, so simulated time must not race ahead of them: the thread sleeps as
    // long as the frame lasts.
    if (IsNetworkBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    elapsed += seconds;
    if (!App().IsPaused()) App().Frame(seconds);
    if (const std::string fault = TakeFault(); !fault.empty()) throw Error("{}", fault);
}

void Headless::Wait(double seconds) {
    // The small allowance absorbs rounding in the sum of frame times. Without it, Wait(1) at 120
    // fps could run a 121st frame.
    for (const double end = elapsed + seconds - 1e-9; elapsed < end;) Step();
}

UtcTime Headless::Now() const {
    return *options.now + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(elapsed));
}

Renderer& Headless::Render() {
    if (!parts->renderer) {
        // The renderer needs a current context, so this comes first.
        parts->context.emplace(options.size);
        parts->renderer.emplace();
    }
    parts->renderer->Draw({0, 0, options.size});
    return *parts->renderer;
}

void Headless::SaveScreenshot(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << EncodePng(options.size, Render().ReadPixels());
    if (!out.flush()) throw Error("cannot write {}", file.string());
}

}  // namespace host
