/*
 * Builds a scene of drawable things and checks the picture at fixed points. The checks see it only
 * through a function that returns a pixel's colour, so they work for any way of drawing it. Layout
 * and points depend on each other: whoever moves an object must move its points too.
 */
#include "support/Sampler.h"

#include "engine/render/Mesh.h"

using namespace engine;

namespace sampler {
namespace {

constexpr const char* kScene = R"({"children": [
  {"name": "camera", "position": [0, 0, -20], "Camera": {"orthographic": true, "orthographicSize": 6.4, "background": "#14102B"}},
  {"name": "light", "rotation": [0, 90, 0], "Light": {}},
  {"name": "ball", "position": [0, -2.6, 0], "MeshRenderer": {"color": "#00FF00"}},
  {"name": "hidden", "position": [0, -2.6, 5], "SpriteRenderer": {"sprite": "UI/coin", "size": 1}},
  {"name": "sparks", "position": [0, -5.2, 0], "ParticleSystem": {"burst": 12, "lifetime": 1000, "box": [1, 0.2, 0],
    "color": "#0080FF", "additive": true}},
  {"name": "canvas", "Canvas": {}, "children": [
    {"name": "title", "rect": {"position": [0, 540]}, "Text": {"text": "∞ I ∞", "size": 140, "outlineColor": "#FF0000"}},
    {"name": "button", "rect": {"position": [0, 380], "size": [600, 110]}, "Image": {"sprite": "UI/buttonMain"}, "Button": {}},
    {"name": "list", "rect": {"position": [0, 100], "size": [400, 200]}, "Mask": {}, "ScrollView": {"content": "rows"},
     "children": [{"name": "rows", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [600, 400]}, "Image": {"color": "#FF00FF"},
       "children": [{"name": "veil", "rect": {"anchor": "top", "position": [100, -50]}, "Image": {"color": "#00000080"}}]}]}]}]})";

const glm::ivec3 kNight(0x14, 0x10, 0x2B);

// Allows for rounding and smoothed edges: 6 off in every channel is a distance of 10.4 and passes,
// 7 off is 12.1 and fails.
bool Near(glm::ivec3 a, glm::ivec3 b) { return glm::distance(Vec3(a), Vec3(b)) < 12; }

}  // namespace

Object& Create() {
    Object& scene = Build(kScene);
    // The ball is 300 pixels across, so its top is at row 750, and the outline is sampled just
    // above it at 740.
    scene.Need<MeshRenderer>("ball").mesh =
        Mesh::Parse(Resources(), "ball", R"({"shape": "sphere", "size": 3, "segments": 32, "outline": 0.2})");
    return scene;
}

void ExpectDrawn(const Eye& at) {
    const struct {
        const char* what;
        int x, y;
        glm::ivec3 color;
    } points[] = {
        {"the background", 10, 10, kNight},
        {"a letter", 360, 100, {255, 255, 255}},
        {"its outline", 360, 45, {255, 0, 0}},
        {"the list", 200, 600, {255, 0, 255}},
        {"a translucent image on it", 460, 490, {127, 0, 127}},
        {"the row beside the mask", 120, 600, kNight},
        {"the row below the mask", 200, 680, kNight},
        {"the button's round corner", 62, 207, kNight},
        {"the ball's outline", 360, 740, {0x0B, 0x08, 0x18}},
    };
    for (const auto& [what, x, y, color] : points)
        EXPECT_TRUE(Near(at(x, y), color)) << what << " is " << at(x, y).r << " " << at(x, y).g << " " << at(x, y).b;

    // Stretched whole, a button this long would still be curving here.
    EXPECT_TRUE(Near(at(120, 222), at(360, 222))) << "the nine-slice";
    EXPECT_GT(at(360, 260).r, 240) << "the button";
    // Lit and particle colours are only bounded, not matched. The light is turned sideways, so the
    // ball's left is bright and its right dim.
    EXPECT_GT(at(260, 900).g, 230) << "the ball's lit side";
    EXPECT_NEAR(at(460, 900).g, 110, 25) << "its shaded side";
    EXPECT_LT(at(350, 900).r, 10) << "the sprite behind it";
    EXPECT_GT(at(360, 1160).b, 200) << "the particles";
}

}  // namespace sampler
