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

    /// Before each `Draw` of a host that shows every frame. A driver compiles a shader for each way of drawing when
    /// it first meets it; this meets them one a frame at the launch, so that none is left for the middle of a song.
    void WarmUp();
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
