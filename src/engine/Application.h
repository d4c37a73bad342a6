#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

enum class Reachability { None, CarrierData, LocalNetwork };

/// What the device supplies; the desktop and headless hosts fill it in.
class Host {
public:
    virtual ~Host() = default;

    /// In pixels. The game keeps one size for a run; a host scales the picture to its window.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// Any thread may ask for the time and the network.
    virtual UtcTime Now() const = 0;
    virtual Reachability Network() const = 0;
    virtual bool IsAndroid() const { return true; }
    virtual void OpenUrl(const std::string& url) = 0;
    /// Called at the draw step of every frame.
    virtual void Draw() = 0;
};

/// What the device may put over the game, such as an ad. While it covers the game, the game is paused as in the
/// background, except that frames still take touches and are drawn.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// At the end of every frame.
    virtual void Advance(double seconds) = 0;
    virtual bool CoversGame() const = 0;
    virtual void OnBackground(bool inBackground) = 0;
};

class Assets;
class Mixer;
class Store;

/// One run of the game: it owns the engine's services and steps the frame. Main thread only; one at a time.
class Application {
public:
    struct Settings {
        std::filesystem::path resourcesFolder;
        /// The application's persistent data.
        std::filesystem::path dataFolder;
        /// Scene templates by build index. The first is loaded by `Launch`.
        std::vector<std::string> scenes;
        /// False mixes on simulated time even where there is a sound device.
        bool useSoundDevice = false;
    };

    /// Begins a run with an empty world: `PerRun` state is at its first values and the store is read.
    Application(Host& host, Settings settings);
    /// Sends the quit notification and destroys the world.
    ~Application();

    void Launch();
    /// Runs one frame that follows the last by this much real time.
    void Frame(double seconds);
    /// Going to and returning from the background. The host runs no frames in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }

    /// Asks the host to end the run after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    Host& host;
    const Settings settings;
    Overlay* overlay = nullptr;
    int targetFrameRate = 60;
    bool neverSleep = false;
    int qualityLevel = 0;

    std::shared_ptr<Assets> resources;
    std::unique_ptr<Store> store;
    std::unique_ptr<Mixer> mixer;

private:
    void PlayFrame(double seconds);
    /// The game stands still while it is in the background or covered.
    void SetStill(bool inBackground, bool underOverlay);

    bool paused = false, covered = false;
    bool quitting = false;
};

/// The run under way. Other threads may use its `host` and `settings`.
Application& App();

inline Vec2 ScreenSize() { return App().host.ScreenSize(); }

/// In the device's time zone. Any thread.
LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);
inline LocalTime LocalNow() { return ToLocal(App().host.Now()); }

}  // namespace engine
