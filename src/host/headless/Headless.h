#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/Application.h"

namespace engine {
class Renderer;
}

namespace host {

/// The game on simulated time with injected input, drawn only when asked. Tests, playtest and bench stand on it.
class Headless : public engine::Host {
public:
    struct Options {
        /// Empty for a temporary one, removed at the end.
        std::filesystem::path dataFolder = {};
        /// In place of the cooked resources.
        std::filesystem::path resourcesFolder = {};
        int fps = 120;
        /// Each frame lasts 0.5 to 1.5 times its share.
        bool jitter = false;
        glm::ivec2 size{720, 1280};
        unsigned seed = 1;
        /// The clock at the start; by default the real one.
        std::optional<engine::UtcTime> now = {};
        /// One server for every address, in place of the local one.
        std::string server = {};
    };

    /// Begins a run with an empty world, in which a test may build what it needs.
    explicit Headless(Options options);
    Headless() : Headless(Options{}) {}
    ~Headless() override;

    /// Starts the game itself: the local server, the stand-ins and the start scene.
    void Launch();
    /// One frame, or its time in the background. Throws what a hook or callback threw in it.
    void Step();
    void Wait(double seconds);
    /// Seconds since the start, the background included.
    double Elapsed() const { return elapsed; }

    /// Draws the world as it is now.
    engine::Renderer& Render();
    void SaveScreenshot(const std::filesystem::path& file);

    glm::ivec2 ScreenSize() const override { return options.size; }
    engine::UtcTime Now() const override;
    engine::Reachability Network() const override { return network; }
    bool IsAndroid() const override { return isAndroid; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Draw() override {}

    std::atomic<engine::Reachability> network = engine::Reachability::LocalNetwork;
    bool isAndroid = true;
    std::vector<std::string> openedUrls;

private:
    struct Parts;
    Options options;
    std::atomic<double> elapsed = 0;
    std::unique_ptr<Parts> parts;
};

}  // namespace host
