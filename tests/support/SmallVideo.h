#pragma once

#include "engine/render/Sprite.h"
#include "support/Platform.h"

inline const glm::ivec3 kClipColours[] = {{255, 0, 0}, {40, 200, 90}, {0, 0, 255}};

/// Writes "clip.ogv": one second of each colour over a white lower half, at a size that is no multiple of the codec's
/// blocks.
inline void MakeClip(const std::filesystem::path& folder) {
    const glm::ivec2 size(40, 70);
    for (int frame = 0; frame < 15; ++frame) {
        std::vector<unsigned char> pixels(4 * size.x * size.y, 255);
        for (size_t i = 0; i < pixels.size() / 2; ++i)
            if (i % 4 < 3) pixels[i] = kClipColours[frame / 5][i % 4];
        WriteBytes(folder / fmt::format("{:02}.png", frame), engine::EncodePng(size, pixels));
    }
    const auto encode =
        "cd '" + folder.string() + "' && theora_png2theora -v 10 -f 5 -F 1 -o clip.ogv %02d.png 2>log >&2";
    ASSERT_EQ(std::system(encode.c_str()), 0);
}
