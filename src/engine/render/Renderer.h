#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// Draws the world's cameras and canvases with OpenGL ES 3. The host makes a context current first, and keeps it so
/// while the renderer lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws one frame into this part (x, y, width, height) of the context's framebuffer.
    void Draw(glm::ivec4 viewport);
    /// RGBA bytes of the last frame, the top row first.
    std::vector<unsigned char> ReadPixels() const;
    /// Of the last frame.
    int DrawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
