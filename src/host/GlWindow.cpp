#include "host/GlWindow.h"

#include <SDL.h>

#include "engine/Log.h"

namespace host {

GlWindow::GlWindow(const char* driver, const char* title, glm::ivec2 size) {
    // Left to choose, SDL falls back to a driver that shows nothing, and the game would run on unseen.
    const auto isUnseen = [](std::string_view name) {
        return name == "offscreen" || name == "dummy" || name == "evdev";
    };
    const bool chosen = driver || SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // It would also try Wayland where there is none, whose library then complains of its own accord.
    if (!chosen && !SDL_getenv("WAYLAND_DISPLAY")) driver = "x11";
    if (SDL_VideoInit(driver) != 0 || (!chosen && isUnseen(SDL_GetCurrentVideoDriver()))) {
        Close();
        throw engine::Error("there is no display to open its window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;
    const engine::Error error("the display offers no OpenGL ES 3 ({})", SDL_GetError());
    Close();
    throw error;
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

}  // namespace host
