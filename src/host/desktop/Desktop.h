#pragma once

#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "host/GlWindow.h"
#include "host/Phone.h"
#include "host/desktop/LaneKeys.h"

union SDL_Event;

namespace host {

/// The game in a window that stands in for the phone's screen.
class Desktop : public engine::Host {
public:
    /// Opens the window and begins a run with an empty world. Throws a sentence for the player when it cannot.
    explicit Desktop(engine::Application::Settings settings);

    /// Where the player's progress is kept, under XDG's data home.
    static std::filesystem::path DataFolder();

    /// Starts the game itself: the local server, the stand-ins and the start scene.
    void Launch();
    /// Takes the window's events and runs a frame, no sooner than the frame rate asks. False once the run is over.
    bool Step();

    glm::ivec2 ScreenSize() const override { return {720, 1280}; }
    engine::UtcTime Now() const override;
    /// The local server is always within reach.
    engine::Reachability Network() const override { return engine::Reachability::LocalNetwork; }
    void OpenUrl(const std::string& url) override;
    void Draw() override;

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleKey(int scancode, bool down);
    /// The largest part of an area of this size that has the screen's shape: x, y, width and height.
    engine::Vec4 Picture(engine::Vec2 area) const;
    engine::Vec2 ToScreen(int windowX, int windowY) const;

    GlWindow window;
    engine::Renderer renderer;
    std::optional<Phone> phone;
    engine::Application application;
    LaneKeys laneKeys;
    bool vsync = false;
    Clock::time_point lastFrame;
};

}  // namespace host
