#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Prefab.h"
#include "support/Platform.h"

using namespace engine;

namespace {

const glm::ivec3 kColours[] = {{255, 0, 0}, {40, 200, 90}, {0, 0, 255}};

/// One second of each colour over a white lower half, at a size that is no multiple of the codec's blocks.
void MakeClip(const std::filesystem::path& folder) {
    const glm::ivec2 size(40, 70);
    for (int frame = 0; frame < 15; ++frame) {
        std::vector<unsigned char> pixels(4 * size.x * size.y, 255);
        for (size_t i = 0; i < pixels.size() / 2; ++i)
            if (i % 4 < 3) pixels[i] = kColours[frame / 5][i % 4];
        WriteBytes(folder / fmt::format("{:02}.png", frame), EncodePng(size, pixels));
    }
    const auto encode = "cd '" + folder.string() + "' && theora_png2theora -v 10 -f 5 -F 1 -o clip.ogv %02d.png 2>log >&2";
    ASSERT_EQ(std::system(encode.c_str()), 0);
}

}  // namespace

TEST(Video, ShowsEachFrameAtItsTimeAndRestsAtTheEnd) {
    const host::TemporaryFolder folder;
    MakeClip(folder.path);
    host::Headless host({.resourcesFolder = folder.path, .size = {72, 128}});
    Object& canvas = Prefab::Parse(Resources(), "screen", R"({"Canvas": {}, "children": [
        {"name": "video", "rect": {"anchor": "fill"}, "Image": {}, "VideoPlayer": {"clip": "clip"}}]})")
                         ->Instantiate();
    VideoPlayer& video = canvas.Need<VideoPlayer>("video");
    const auto expectShown = [&](glm::ivec3 colour) {
        const auto pixels = host.Render().ReadPixels();
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixels[4 * (72 * 30 + 36) + channel], colour[channel], 8) << video.Position();
            EXPECT_NEAR(pixels[4 * (72 * 100 + 36) + channel], 255, 8);
        }
    };

    video.Play();
    for (const glm::ivec3 colour : kColours) {
        host.Wait(0.5);
        expectShown(colour);
        host.Wait(0.6);
    }
    EXPECT_DOUBLE_EQ(video.Position(), 3);
    video.Rewind();
    video.Pause();
    host.Wait(2);
    expectShown(kColours[0]);

    WriteBytes(folder.path / "cut.ogv", ReadBytes(folder.path / "clip.ogv").substr(0, 300));
    EXPECT_THAT([] { Resources().Load<VideoClip>("cut"); }, ThrowsAbout("cut.ogv"));
}
