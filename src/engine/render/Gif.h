#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// An animated GIF, each frame composed into a whole picture.
struct Gif {
    struct Frame {
        /// RGBA bytes, the top row first.
        std::vector<unsigned char> pixels;
        float delaySeconds;
    };

    /// Of all frames together; a few bytes of GIF could otherwise ask for gigabytes.
    static constexpr size_t kMaxPixels = 16 << 20;
    static constexpr size_t kMaxFrames = 1000;
    static constexpr int kMaxSide = 2048;

    /// Nothing when the bytes are no GIF, are damaged, or go beyond the limits.
    static std::optional<Gif> Decode(std::string_view bytes);

    glm::ivec2 size{0};
    /// 0 is endless.
    int loopCount = 0;
    std::vector<Frame> frames;
};

}  // namespace engine
