/*
 * Tests rendering by drawing small scenes on a headless host and reading the pixels back, and
 * checks meshes and pictures as data. Look renders one frame and gives a function from a point to
 * its colour, in units of a screen 720 wide. The scenes use plain colours and sizes from which the
 * expected value at each point can be worked out. Other tests cover text, camera mapping and
 * particles through the numbers that they report, and the last ones feed faulty files and expect
 * an error that names the file.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "host/headless/Headless.h"
#include "host/headless/TemporaryFolder.h"
#include "support/Sampler.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The frame is captured once, so a change to the scene shows after another call to Look. Both axes
// are scaled by the width and y counts down from the top: at 1080 pixels wide, the point (100,
// 200) reads column 150 of row 300.
sampler::Eye Look(host::Headless& host) {
    return [pixels = host.Render().ReadPixels(), size = host.ScreenSize()](int x, int y) {
        const unsigned char* pixel = &pixels[(y * size.x / 720 * size.x + x * size.x / 720) * 4];
        return glm::ivec3(pixel[0], pixel[1], pixel[2]);
    };
}

// The position is measured from the middle of the canvas with y upwards, so on a 1280 high screen
// a y of 540 lies at 640 - 540 = 100 from the top.
Object& AddImage(Object& parent, Vec2 position, Vec2 size, std::shared_ptr<Sprite> sprite) {
    Object& object = Object::Create("image", &parent);
    object.rect = Rect{.position = position, .sizeDelta = size};
    object.Add<Image>().sprite = std::move(sprite);
    return object;
}

std::shared_ptr<Sprite> Swatch(unsigned char red) {
    return Sprite::Of(std::make_shared<Texture>(glm::ivec2(1), std::vector<unsigned char>{red, 0, 0, 255}));
}

}  // namespace

TEST(Drawing, ShowsTheSamplerAtAnyResolution) {
    for (glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(1080, 1920)}) {
        // Built anew for each size, so nothing is carried over from the other resolution.
        host::Headless host({.size = size});
        sampler::Create();
        host.Step();
        sampler::ExpectDrawn(Look(host));
    }
}

TEST(Drawing, RowsShareBatchesWithoutChangingWhatIsOnTop) {
    host::Headless host;
    Object& canvas = Build(R"({"Canvas": {}})");
    const std::array swatches{Swatch(50), Swatch(100), Swatch(150), Swatch(200), Swatch(250)};
    for (int row = 0; row < 10; ++row)
        for (int layer = 0; layer < 6; ++layer)
            AddImage(canvas, {0, 540 - row * 120}, {700 - layer * 120, 100}, swatches[layer % 5]);

    const auto at = Look(host);
    // Each layer is 60 narrower on either side than the one below. At x = 40 + layer * 60 that
    // layer is therefore on top: x = 100 is inside layer 1, which begins at 70, but outside layer
    // 2, which begins at 130.
    for (int row = 0; row < 10; ++row)
        for (int layer = 0; layer < 6; ++layer) EXPECT_EQ(at(40 + layer * 60, 100 + row * 120).r, 50 + layer % 5 * 50);
    // Sixty images in at most six calls, one per layer. Sharing across rows is possible since rows
    // are 120 apart and 100 high, and so never overlap.
    EXPECT_LE(host.Render().DrawCalls(), 6);

    Image& cover = AddImage(canvas, {0, 0}, {720, 1280}, nullptr).Need<Image>();
    EXPECT_EQ(host.Render().DrawCalls(), 1) << "what an opaque cover hides is not drawn";
    cover.color = {0, 0, 0, 0.5f};
    // The point shows layer 1, whose red is 100; half-transparent black over it leaves 50.
    // Everything below must be drawn again once the cover lets it through.
    EXPECT_NEAR(Look(host)(100, 100).r, 50, 1);
}

TEST(Drawing, LeavesOutOnlyWhatIsBehindAnOpaqueRectangle) {
    host::Headless host;
    // It breaks its promise, so that what is left out shows as black.
    Object& canvas = Build(R"({"Canvas": {}, "children": [
        {"name": "behind", "rect": {"size": [600, 600]}, "Image": {"color": "#FF0000"}},
        {"name": "dialog", "rect": {"size": [400, 400]}, "CanvasGroup": {}, "Opaque": {"margin": 50},
         "children": [{"name": "front", "rect": {"size": [100, 100]}, "Image": {"color": "#800000"}}]}]})");
    host.Render().WarmUp();
    const auto at = Look(host);
    // The dialog spans 160 to 560, and the margin of 50 shrinks its opaque part to 210 to 510. So
    // 200 still shows the red behind, 220 shows the gap where it was left out, and 360 shows the
    // child in front, which must be drawn.
    for (auto [x, red] : {std::pair{200, 255}, {220, 0}, {360, 128}}) EXPECT_EQ(at(x, 640).r, red) << x;

    canvas.Need<CanvasGroup>("dialog").color.a = 0.9f;
    EXPECT_EQ(Look(host)(220, 640).r, 255) << "a fading dialog hides nothing";
}

TEST(Drawing, FillsImages) {
    host::Headless host;
    Image& image = AddImage(Build(R"({"Canvas": {}})"), {0, 0}, {400, 400}, Swatch(255)).Need<Image>();
    // On an image from 160 to 560 this fills 120 units: up to 280 from the left, or from 440 on
    // from the right. Radially it is 108 degrees clockwise from twelve o'clock, which takes in the
    // top right corner at 45 and the last point at about 99, but not the bottom right corner at
    // 135.
    image.fillAmount = 0.3f;
    using enum Image::Fill;
    // The corners clockwise from the top right, then a point just clockwise of three o'clock.
    for (auto [fill, expected] : {std::pair{FromLeft, "..##."}, {FromRight, "##..#"}, {Radial, "#...#"}}) {
        image.fill = fill;
        const auto at = Look(host);
        std::string seen;
        for (auto [x, y] : {std::pair{550, 450}, {550, 830}, {170, 830}, {170, 450}, {550, 670}})
            seen += at(x, y).r ? '#' : '.';
        EXPECT_EQ(seen, expected);
    }
}

TEST(Drawing, ACameraViewShowsItsCameraThereAndNowhereElse) {
    host::Headless host;
    Object& scene = Build(R"({"children": [
      {"name": "eye", "position": [0, 0, -5], "Camera": {"viewOnly": true, "layers": [8], "background": "#0000FF"}},
      {"name": "model", "layer": 8, "MeshRenderer": {"color": "#00FF00"}},
      {"Canvas": {}, "children": [
        {"rect": {"position": [0, 300], "size": [400, 400]}, "CameraView": {"camera": "eye"}},
        {"rect": {"position": [0, 300], "size": [20, 20]}, "Image": {"color": "#FF0000"}}]}]})");
    scene.Need<MeshRenderer>("model").mesh = Mesh::Parse(Resources(), "m", R"({"shape": "box", "size": 2, "glow": 1})");
    const auto at = Look(host);
    // The view is centred at (360, 340) and spans 160 to 560 across and 140 to 540 down. The four
    // points hit its background, the box, the small image over the box, and the canvas below the
    // view, where the camera must leave no trace.
    EXPECT_EQ(at(170, 150), glm::ivec3(0, 0, 255));
    EXPECT_EQ(at(400, 380), glm::ivec3(0, 255, 0));
    EXPECT_EQ(at(360, 340), glm::ivec3(255, 0, 0)) << "what follows on the canvas is over it";
    EXPECT_EQ(at(360, 640), glm::ivec3(0));
}

TEST(Drawing, TextWrapsAtSpacesAndSurvivesBadBytes) {
    host::Headless host;
    Text& text = Build(R"({"Canvas": {}, "children": [{"name": "text", "rect": {},
        "Text": {"text": "ONE TWO", "size": 40, "lineSpacing": 1, "wrap": true}}]})")
                     .Need<Text>("text");
    // One unit wider than ONE TWO, so those words just fit and a third has to wrap.
    text.Self().SetSize({text.PreferredWidth() + 1, 100});
    for (auto [words, lines] : {std::pair{"ONE TWO", 1}, {"ONE TWO ONE", 2}, {"A\n\nB", 3}, {"\xE2\x88 \xFF\x80", 1}}) {
        text.text = words;
        // A line is 40 high, and the empty line in the third text counts as one. The last text is
        // invalid UTF-8: it must still measure as one line, and the render after it must not fail.
        EXPECT_EQ(text.PreferredHeight(), 40 * lines) << words;
        host.Render();
    }
}

TEST(Drawing, ACameraMapsPointsBothWays) {
    host::Headless host({.size = {1080, 2400}});
    Camera& camera = Build(R"({"position": [1, 9, -20], "rotation": [20, 10, 0], "Camera": {}})").Need<Camera>();
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // From screen to world and back has to return the same point, in both projections.
        EXPECT_LT(glm::distance(camera.WorldToScreen(camera.ScreenToWorld({100, 2000}, 30)), {100, 2000}), 0.1f);
        // A mirrored mapping would survive the round trip above, so this checks the direction too:
        // a point to the right of the camera lands in the right half of a 1080 wide screen.
        EXPECT_GT(camera.WorldToScreen(camera.Self().ToWorld({1, 0, 30})).x, 540);
    }
}

TEST(Drawing, ParticlesRunOnGameTimeAndOutliveTheirEmission) {
    host::Headless host;
    auto& system = Build(R"({"ParticleSystem": {"playOnEnable": false}, "children": [{"name": "inner",
        "ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 50, "lifetime": 2}}]})")
                       .Need<ParticleSystem>();
    // The outer system answers for its children as well: the looping inner one is what keeps it
    // playing below.
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    host.Wait(0.5);
    system.Stop();
    Time::SetScale(0);
    // At time scale 0 the particles do not age, so these three seconds, longer than their lifetime
    // of 2, change nothing.
    host.Wait(3);
    Time::SetScale(1);
    // The youngest particles were born just before Stop. At an age of 1.5 s they still live, and
    // at 1.5 + 0.6 = 2.1 s they are gone.
    host.Wait(1.5);
    EXPECT_TRUE(system.IsPlaying());
    host.Wait(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(Drawing, AColourOutOfRangeOrNotANumberStillMakesAnInk) {
    // Not a number becomes 0, infinity 255, and -1 becomes 0. A half is 127.5 and rounds up to
    // 128. Converting such values to a byte without clamping them first would be undefined.
    EXPECT_EQ(Painter::Pack({NAN, INFINITY, -1, 0.5f}), Painter::Ink(0, 255, 0, 128));
}

TEST(Meshes, ClosedShapesHaveTheirSizeAndFaceOutwards) {
    host::Headless host;
    constexpr float kPi = 3.14159f;
    const struct {
        const char* part;
        float volume;
    } cases[] = {
        {R"("shape": "box")", 16},
        {R"("shape": "box", "radius": 1)", kPi * (2 + 4 / 3.0f)},
        {R"("shape": "sphere")", kPi * 8 / 3},
        {R"("shape": "dome")", kPi * 8 / 3},
        {R"("shape": "cone")", kPi * 4 / 3},
        {R"("shape": "capsule", "scale": [-1, 1, 1])", kPi * (2 + 4 / 3.0f)},
        {R"("shape": "extrude", "points": [[0, 0], [0.5, 1], [1, 0], [0.5, 0.5]])", 4},
    };
    for (const auto& [part, expected] : cases) {
        const auto mesh =
            Mesh::Parse(Resources(), "m", fmt::format(R"({{{}, "size": [2, 4, 2], "segments": 64}})", part));
        float volume = 0;
        for (glm::uvec3 corners : mesh->triangles) {
            const auto at = [&](int corner) { return mesh->vertices[corners[corner]].position; };
            // Each triangle forms a tetrahedron with the origin, whose signed volume is positive
            // if the triangle faces outwards. A shape turned inside out sums to a negative number,
            // which is what the mirrored capsule could do if its corners kept their order.
            volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
        }
        // Two percent leaves room for the flat facets, which enclose a little less than the round
        // shape.
        EXPECT_NEAR(volume, expected, expected / 50) << part;
        EXPECT_LT(glm::distance(mesh->boundsSize, {2, 4, 2}), 0.01f) << part;
    }
}

TEST(Meshes, FaultyOnesNameTheirFile) {
    host::Headless host;
    // In the last case the repeats multiply: 9000 * 900 is 8.1 million boxes, from a text of one
    // line.
    for (const char* text : {"{}", R"({"shape": "teapot"})", R"({"shape": "lathe", "points": [[1, 1]]})",
                             R"({"shape": "extrude"})", R"({"shape": "box", "position": 1e30})",
                             R"({"repeat": {"count": 9000}, "parts": [{"shape": "box", "repeat": {"count": 900}}]})"})
        EXPECT_THAT([&] { Mesh::Parse(Resources(), "bad.mesh.json", text); },
                    ThrowsMessage<Error>(HasSubstr("bad.mesh.json")))
            << text;
}

TEST(Pictures, FaultyOnesNameTheirFile) {
    const std::string good = EncodePng({8, 8}, std::vector<unsigned char>(8 * 8 * 4, 200));
    EXPECT_EQ(Texture::Decode("good.png", good)->Size(), glm::ivec2(8));

    std::string huge = good;
    // Byte 16 is the highest byte of the width in a PNG header, so the picture now claims to be
    // 268,435,464 pixels wide.
    huge[16] = 0x10;
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as plain C strings the last two would end at the first of
    // them.
    for (const std::string& bytes :
         {""s, "not a picture at all, just some words"s, good.substr(0, 45), huge,
          "\xFF\xD8\xFF\xC0\0\x11\x08\xF0\0\xF0\0\x03"s, "\xFF\xD8\xFF\xC0\0\x11\x08\0\x08\0\x08\x03"s})
        EXPECT_THAT([&] { Texture::Decode("bad.png", bytes); }, ThrowsMessage<Error>(HasSubstr("bad.png")));

    const host::TemporaryFolder folder;
    std::ofstream(folder.path / "page.png") << good;
    // One rectangle runs from 4 to 12 on a page 8 wide. The other fits, but 8 / 1e-38 is more than
    // a float can hold. Each stream is a temporary that closes at the end of its statement, so the
    // files are complete before they are loaded.
    std::ofstream(folder.path / "sprites.json")
        << R"({"sprites": {"astray": {"page": "page.png", "rect": [4, 4, 8, 8], "size": [8, 8]},
                           "speck": {"page": "page.png", "rect": [0, 0, 8, 8], "size": [1e-38, 8]}}})";
    for (const char* name : {"astray", "speck"})
        EXPECT_THAT([&] { Assets::OpenFolder(folder.path)->Load<Sprite>(name); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("sprites.json"), HasSubstr(name))));

    // The same 45 bytes that Decode refuses above: the header is whole, so the size is known, and
    // loading them as an asset gives a clear picture and no error.
    std::ofstream(folder.path / "cut.png") << good.substr(0, 45);
    EXPECT_THAT(Assets::OpenFolder(folder.path)->Load<Texture>("cut.png")->Pixels(), testing::Each(0))
        << "a page that breaks off after its header is drawn clear";
}
