#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/VideoPlayer.h"

/// A second of grey growing lighter, encoded into the folder as the content build would encode it.
inline std::shared_ptr<engine::VideoClip> SmallVideo(const std::filesystem::path& folder) {
    constexpr int kSide = 32, kFrames = 10;
    for (int frame = 0; frame < kFrames; ++frame)
        std::ofstream(folder / fmt::format("{}.png", frame))
            << engine::EncodePng(glm::ivec2(kSide), std::vector<unsigned char>(kSide * kSide * 4, 100 + 15 * frame));
    const auto command =
        fmt::format("cd '{}' && theora_png2theora -f {} -F 1 -o clip.ogv %d.png 2>/dev/null", folder.string(), kFrames);
    if (std::system(command.c_str()) != 0) throw engine::Error("failed: {}", command);
    return engine::Assets::OpenFolder(folder)->Load<engine::VideoClip>("clip");
}
