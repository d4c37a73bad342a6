#include "host/desktop/Desktop.h"

#include <SDL.h>

#include <thread>

#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"

namespace host {

using namespace engine;

namespace {

/// Of the desktop, leaving room for the title bar.
constexpr float kLargestWindowShare = 0.92f;

// By their place on the keyboard, whatever its layout; in the order of the lanes.
constexpr SDL_Scancode kArrowKeys[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT};
constexpr SDL_Scancode kLetterKeys[] = {SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J, SDL_SCANCODE_K};
constexpr std::pair<SDL_Scancode, Key> kGameKeys[] = {{SDL_SCANCODE_ESCAPE, Key::Back},
                                                      {SDL_SCANCODE_B, Key::B},
                                                      {SDL_SCANCODE_F1, Key::F1},
                                                      {SDL_SCANCODE_F2, Key::F2},
                                                      {SDL_SCANCODE_F3, Key::F3}};

/// Moves the list at that point as a drag would; it springs back from its ends by itself.
void TurnWheel(Vec2 point, int notches) {
    constexpr float kUnitsPerNotch = 80;
    const Component* hit = Input::HitTest(point);
    const ScrollView* list = hit ? hit->Self().GetInParents<ScrollView>() : nullptr;
    if (!list || !list->content) return;
    const Vec2 towardsStart = list->horizontal ? Vec2(1, 0) : Vec2(0, -1);
    list->content->SetAnchoredPosition(list->content->AnchoredPosition() + towardsStart * (notches * kUnitsPerNotch));
}

}  // namespace

Desktop::Desktop(Application::Settings settings)
    : window(nullptr, "ZAV3D", Desktop::ScreenSize()), application(*this, std::move(settings)) {
    SDL_Window* handle = window.Handle();
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(handle), &desktop) == 0) {
        const Vec4 fitted = Picture(glm::min(Vec2(desktop.w, desktop.h) * kLargestWindowShare, Vec2(ScreenSize())));
        SDL_SetWindowSize(handle, fitted.z, fitted.w);
        SDL_SetWindowPosition(handle, desktop.x + (desktop.w - fitted.z) / 2, desktop.y + (desktop.h - fitted.w) / 2);
    }
    SDL_SetWindowMinimumSize(handle, ScreenSize().x / 4, ScreenSize().y / 4);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An input method would take the lane keys for typing.
    SDL_StopTextInput();
    vsync = SDL_GL_SetSwapInterval(1) == 0;
    SDL_ShowWindow(handle);
    lastFrame = Clock::now();
}

std::filesystem::path Desktop::DataFolder() {
    // Not SDL's own function, which gives up when the folder cannot be made; the game can be played all the same.
    const char *data = SDL_getenv("XDG_DATA_HOME"), *home = SDL_getenv("HOME");
    if (data && *data) return std::filesystem::path(data) / "zav3d";
    if (home) return std::filesystem::path(home) / ".local/share/zav3d";
    throw Error("there is no home folder to keep your progress in");
}

void Desktop::Launch() {
    phone.emplace(*this, "");
    application.Launch();
    lastFrame = Clock::now();
}

bool Desktop::Step() {
    // With vsync the display sets the pace, and the wait, a little short, only holds back a much faster one.
    const std::chrono::duration<double> period((vsync ? 0.8 : 1.0) / std::max(application.targetFrameRate, 1));
    std::this_thread::sleep_until(lastFrame + period);

    SDL_Event event;
    while (!application.IsQuitting() && (application.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
        Handle(event);
    if (application.IsQuitting()) return false;

    laneKeys.Update();
    const auto now = Clock::now();
    application.Frame(std::chrono::duration<double>(now - lastFrame).count());
    lastFrame = now;
    return !application.IsQuitting();
}

void Desktop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: application.Quit(); break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) Input::PointerMove(0, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                (event.button.state ? Input::PointerDown : Input::PointerUp)(0,
                                                                             ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: TurnWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.y); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) HandleKey(event.key.keysym.scancode, event.key.state);
            break;
        case SDL_WINDOWEVENT:
            if (const bool away = SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_MINIMIZED;
                away != application.IsPaused()) {
                Input::PointerCancel(0);
                application.SetPaused(away);
                // Time in the background is not game time.
                lastFrame = Clock::now();
            }
            break;
    }
}

void Desktop::HandleKey(int scancode, bool down) {
    for (int lane = 0; lane < std::ssize(kArrowKeys); ++lane)
        if (scancode == kArrowKeys[lane] || scancode == kLetterKeys[lane])
            down ? laneKeys.Press(lane) : laneKeys.Release(lane);
    if (!down) return;
    if (scancode == SDL_SCANCODE_LEFT) laneKeys.Steer(-1);
    if (scancode == SDL_SCANCODE_RIGHT) laneKeys.Steer(1);
    for (const auto& [code, key] : kGameKeys)
        if (scancode == code) Input::PressKey(key);
}

Vec4 Desktop::Picture(Vec2 area) const {
    const Vec2 screen = ScreenSize(), size = screen * std::min(area.x / screen.x, area.y / screen.y);
    return glm::round(Vec4((area - size) / 2.0f, size));
}

Vec2 Desktop::ToScreen(int windowX, int windowY) const {
    glm::ivec2 area;
    SDL_GetWindowSize(window.Handle(), &area.x, &area.y);
    const Vec4 picture = Picture(area);
    return (Vec2(windowX, area.y - windowY) - Vec2(picture)) / Vec2(picture.z, picture.w) * Vec2(ScreenSize());
}

UtcTime Desktop::Now() const { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

void Desktop::OpenUrl(const std::string& url) {
    // Addresses come from servers too, and the desktop would open a file or start a program for other schemes.
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web || SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open {}", url);
}

void Desktop::Draw() {
    glm::ivec2 area;
    SDL_GL_GetDrawableSize(window.Handle(), &area.x, &area.y);
    renderer.WarmUp();
    renderer.Draw(Picture(area));
    SDL_GL_SwapWindow(window.Handle());
}

}  // namespace host
