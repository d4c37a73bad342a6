/*
 * Checks layout and touch by sending pointer events to a small panel and stepping a headless host.
 * The fixture builds the panel from JSON and notes clicks, presses and releases as words in one
 * list, which tests compare with the expected order. A drag sends one move per frame and remembers
 * the finger's last place, which the following lift uses. Scrolling is read from the position of
 * the list's content, 0 being its top end.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"
#include "host/headless/Headless.h"
#include "support/Sampler.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A list from y 440 to 840 of the screen, with a row at 790, a slider at 640 and a row that is out of view at 290.
constexpr const char* kPanel = R"({"Canvas": {}, "children": [
  {"name": "pad", "rect": {"anchor": "fill"}, "PointerArea": {}},
  {"name": "list", "rect": {"size": [400, 400]}, "Mask": {}, "ScrollView": {"content": "content"}, "CanvasGroup": {}, "children": [
    {"name": "content", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 2000]}, "children": [
      {"name": "row", "rect": {"anchor": "top", "position": [0, -50], "size": [200, 100]}, "Button": {"touchPadding": 20}},
      {"name": "slider", "rect": {"anchor": "top", "position": [0, -200], "size": [200, 60]}, "Slider": {}},
      {"name": "far", "rect": {"anchor": "top", "position": [0, -550]}, "Button": {}}]}]},
  {"name": "shade", "rect": {"anchor": "topLeft", "pivot": [0, 1]}, "Image": {"color": "#00000000", "blocksTouch": true}}]})";

class Touch : public testing::Test {
protected:
    Touch() {
        Hear(panel.Need<Button>("list/content/row").onClick, "click");
        Hear(panel.Need<PointerArea>("pad").onDown, "down");
        Hear(panel.Need<PointerArea>("pad").onUp, "up");
    }

    // Replaces the action's handler, so an action is heard under one word only.
    void Hear(Action& action, const char* word) {
        action.handler = [this, word](double, const PointerEvent&) { heard.push_back(word); };
    }
    /// Presses and moves, without lifting.
    void Drag(Vec2 from, Vec2 to, int frames = 12) {
        Input::PointerDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The 1.0f keeps the division from being done in integers, which would hold the finger
            // at its start until the last frame.
            Input::PointerMove(0, finger = glm::mix(from, to, 1.0f * frame / frames));
            host.Step();
        }
    }
    void Lift() {
        Input::PointerUp(0, finger);
        host.Step();
    }
    // Press and lift fall in two successive frames.
    void Tap(Vec2 at) {
        Drag(at, at, 1);
        Lift();
    }
    std::string HitAt(Vec2 at) { return Input::HitTest(at)->Self().name; }
    float Offset() { return panel.At("list/content").AnchoredPosition().y; }

    // The host comes first because the panel is built in its world, and the constructor body then
    // finds both ready.
    host::Headless host;
    Object& panel = Build(kPanel);
    std::vector<std::string> heard;
    Vec2 finger{0};
    // The middle of the row, which spans x 260 to 460 and y 740 to 840 while the list is
    // unscrolled.
    const Vec2 row{360, 790};
};

}  // namespace

TEST(Layout, TheCanvasCoversAnyScreenAndLiesBeforeItsCamera) {
    // The canvas keeps the screen's shape and covers at least 720 by 1280. For 1500 by 2000 the
    // smaller ratio is 2000 / 1280 = 1.5625, which gives a width of 960.
    for (auto [screen, size] : {std::pair{glm::ivec2(720, 1280), Vec2(720, 1280)},
                                {{1080, 2400}, {720, 1600}},
                                {{1500, 2000}, {960, 1280}}}) {
        host::Headless host({.size = screen});
        Object& scene = Build(R"({"children": [
          {"name": "camera", "position": [3, 1, -10], "Camera": {"orthographic": true}},
          {"name": "canvas", "Canvas": {"camera": "../camera"}, "children": [
            {"name": "corner", "rect": {"anchor": "topRight", "position": [-72, 0]}}]}]})");
        host.Step();
        EXPECT_LT(glm::distance(scene.At("canvas").Size(), size), 0.01f);
        const Object& corner = scene.At("canvas/corner");
        // The offset of 72 is in canvas units: on the 1080 wide screen it becomes 108 pixels, so
        // the corner is at x 972.
        const Vec2 expected(screen.x - 72 * screen.x / size.x, screen.y);
        EXPECT_LT(glm::distance(Input::ScreenPoint(corner), expected), 0.1f);
        // The camera stands off the origin, so both ways to the screen agree only if the canvas is
        // laid out in front of it.
        EXPECT_LT(glm::distance(scene.Need<Camera>("camera").WorldToScreen(corner.WorldPosition()), expected), 0.1f);
    }
}

TEST_F(Touch, LandsOnWhatIsTopmostAndWithinItsMask) {
    EXPECT_EQ(HitAt(row), "row");
    // The row ends at x 460 and its padding of 20 reaches to 480, so 475 still hits and 485 falls
    // to the list.
    EXPECT_EQ(HitAt({475, 790}), "row") << "on its padding";
    EXPECT_EQ(HitAt({485, 790}), "list");
    EXPECT_EQ(HitAt({360, 290}), "pad") << "the row there is masked";
    // The shade is fully transparent, yet it takes the touch because it is told to block.
    EXPECT_EQ(HitAt({50, 1230}), "shade");

    auto& group = panel.Need<CanvasGroup>("list");
    // Not interactable still stops the touch, so the pad behind hears nothing; only with
    // blocksRaycasts off does it pass through.
    group.interactable = false;
    Tap(row);
    EXPECT_THAT(heard, IsEmpty()) << "it is swallowed";
    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt(row), "pad");
    group.blocksRaycasts = true;
    // Scaled to zero, the list has no area left to hit.
    panel.At("list").scale = Vec3(0);
    EXPECT_EQ(HitAt({360, 640}), "pad");

    Build(R"({"Canvas": {"depth": 101}, "children": [{"name": "front", "rect": {"anchor": "fill"}, "Button": {}}]})");
    // Built last but with the lower depth, so depth and not the order of building has to decide.
    Build(R"({"Canvas": {"depth": 99}, "children": [{"name": "back", "rect": {"anchor": "fill"}, "Button": {}}]})");
    EXPECT_EQ(HitAt(row), "front");
}

TEST_F(Touch, AButtonClicksOnlyWhenLetGoOverIt) {
    // The finger ends at x 660, outside the row, so lifting there is no click.
    Drag(row, row + Vec2(300, 0));
    Lift();
    Drag(row, row);
    Input::PointerCancel(0);
    Lift();
    EXPECT_THAT(heard, IsEmpty());
    // Moves within the row and mostly sideways, so it remains a click and does not scroll the
    // list.
    Drag(row, row + Vec2(40, 8));
    Lift();
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_EQ(Offset(), 0);
}

TEST_F(Touch, APressInAListBecomesItsDragButASliderKeepsItsOwn) {
    // The finger ends at x 410 on a slider that spans 260 to 460: 150 / 200 = 0.75. It also rises
    // by 100, which must not scroll the list.
    Drag({310, 640}, {410, 740});
    Lift();
    EXPECT_NEAR(panel.Need<Slider>("list/content/slider").Value(), 0.75f, 0.001f);
    EXPECT_EQ(Offset(), 0);

    // The row moves along with the finger, which is therefore still over it when lifted; the press
    // must give no click because it became a drag.
    Drag(row, row + Vec2(0, 30));
    host.Wait(0.5);
    Lift();
    host.Wait(1);
    EXPECT_NEAR(Offset(), 30, 0.01f) << "a finger that rested gives no glide";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touch, AListGlidesAndSpringsBackFromBothEnds) {
    int changes = 0;
    panel.Need<ScrollView>("list").onChange.handler = [&](double, const PointerEvent&) { ++changes; };
    Drag(row, row - Vec2(0, 300));
    // Pulled 300 past the top end, the content follows only part of the way, then springs back to
    // 0 when let go.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Lift();
    host.Wait(1.5);
    EXPECT_EQ(Offset(), 0);

    Drag({200, 450}, {200, 1100});
    Lift();
    host.Wait(4);
    // The far end is the content's height less the list's: 2000 - 400 = 1600.
    EXPECT_NEAR(Offset(), 1600, 0.01f);
    EXPECT_GT(std::exchange(changes, 0), 100);
    // Once at rest the list must stop reporting changes, so the count is reset and has to stay at
    // 0.
    host.Wait(1);
    EXPECT_EQ(changes, 0);
}

TEST_F(Touch, CatchingARushingListPressesNothing) {
    // Makes the row so tall that the taps land on it wherever the list has glided; the slider is
    // switched off so as not to take one.
    panel.At("list/content/row").SetSize({200, 3000});
    panel.At("list/content/slider").SetActive(false);
    Drag({360, 500}, {360, 650});
    Lift();
    // This tap only stops the moving list. The next one, on a list at rest, is a click again.
    Tap(row);
    const float caught = Offset();
    host.Wait(0.5);
    EXPECT_NEAR(Offset(), caught, 0.01f);
    EXPECT_THAT(heard, IsEmpty());
    Tap(row);
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(Touch, AControlHiddenWhilePressedIsReleasedOnce) {
    Drag({50, 50}, {50, 50});
    // The release comes with the next frame although the finger is still down, and the later lift
    // must not add a second one.
    panel.At("pad").SetActive(false);
    host.Step();
    EXPECT_THAT(heard, ElementsAre("down", "up"));
    Lift();

    Drag(row, row);
    panel.Need<Button>("list/content/row").SetEnabled(false);
    Lift();
    panel.At("pad").SetActive(true);
    Drag({50, 50}, {50, 50});
    // Unlike a hidden control, a destroyed one is not told of the release, so the last word is
    // "down".
    panel.At("pad").Destroy();
    host.Step();
    Lift();
    EXPECT_THAT(heard, ElementsAre("down", "up", "down"));
}

TEST_F(Touch, WithoutMultiTouchOnlyKeysJoinTheFirstFinger) {
    Input::SetMultiTouch(false);
    // The second finger is ignored, down and up alike, while both keys count beside the first
    // finger: three presses and no release.
    for (int pointer : {0, 1, Input::kFirstKeyPointer, Input::kFirstKeyPointer + 1})
        Input::PointerDown(pointer, {50, 50});
    Input::PointerUp(1, {50, 50});
    host.Step();
    EXPECT_THAT(heard, ElementsAre("down", "down", "down"));
}
