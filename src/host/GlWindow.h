#pragma once

#include <memory>

#include "engine/Math.h"

struct SDL_Window;

namespace host {

/// A hidden window with an OpenGL ES 3 context, current for as long as it lives.
class GlWindow {
public:
    /// `driver` is SDL's name for a video driver, or null for the desktop's. Throws when there is none to be had.
    GlWindow(const char* driver, const char* title, glm::ivec2 size);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow() { Close(); }

    SDL_Window* Handle() const { return window; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace host
