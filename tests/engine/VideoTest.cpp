/*
 * Plays a generated clip on a canvas and reads rendered pixels to see which frame is shown. It
 * steps through the clip's colours, checks that playback rests at the end, then rewinds and
 * pauses. Last, a truncated copy must fail to load with an error that names it.
 */
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Prefab.h"
#include "support/SmallVideo.h"

using namespace engine;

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
            // Four bytes per pixel in rows of 72: this is the middle of row 30, which shows the
            // frame's colour. Row 100 must be white, so a picture turned upside down fails.
            EXPECT_NEAR(pixels[4 * (72 * 30 + 36) + channel], colour[channel], 8) << video.Position();
            EXPECT_NEAR(pixels[4 * (72 * 100 + 36) + channel], 255, 8);
        }
    };

    video.Play();
    for (const glm::ivec3 colour : kClipColours) {
        // A turn takes 1.1 s, so the first samples fall at 0.5, 1.6 and 2.7 s, away from the
        // changes of colour.
        host.Wait(0.5);
        expectShown(colour);
        host.Wait(0.6);
    }
    EXPECT_DOUBLE_EQ(video.Position(), 3);
    video.Rewind();
    video.Pause();
    // Paused, the video must still show its first frame after 2 s.
    host.Wait(2);
    expectShown(kClipColours[0]);

    WriteBytes(folder.path / "cut.ogv", ReadBytes(folder.path / "clip.ogv").substr(0, 300));
    EXPECT_THAT([] { Resources().Load<VideoClip>("cut"); }, ThrowsAbout("cut.ogv"));
}
