#include "host/desktop/Desktop.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include "app/Game.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/ui/Controls.h"
#include "host/headless/Headless.h"
#include "host/headless/TemporaryFolder.h"
#include "support/Sampler.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// An X server of 1024 by 768 pixels for as long as this lives, whose screen is a file.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const auto command =
            fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 -fbdir {}", folder.path.string());
        server = popen(command.c_str(), "r");
        int number = 0;
        if (fscanf(server, "%d %d", &pid, &number) != 2) throw Error("cannot start Xvfb");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~VirtualDisplay() {
        kill(pid, SIGTERM);
        pclose(server);
    }

    /// Where a point of the game's screen is, when its window is centred and 92% of the display high.
    static glm::ivec2 Place(glm::ivec2 point) { return Vec2(512, 384) + Vec2(point - glm::ivec2(360, 640)) * 0.552f; }

    sampler::Eye Look() const {
        return [dump = ReadFile(folder.path / "Xvfb_screen0", 1 << 24)](int x, int y) {
            // The header's length, then a colour table of 256 entries, then BGRX pixels.
            uint32_t header = 0;
            std::memcpy(&header, dump.data(), sizeof header);
            const glm::ivec2 at = Place({x, y});
            const auto* pixel =
                reinterpret_cast<const unsigned char*>(&dump[ntohl(header) + 256 * 12]) + (at.y * 1024 + at.x) * 4;
            return glm::ivec3(pixel[2], pixel[1], pixel[0]);
        };
    }

private:
    host::TemporaryFolder folder;
    FILE* server = nullptr;
    int pid = 0;
};

}  // namespace

TEST(Desktop, DrawsInARealWindowWhereARealClickPressesTheButton) {
    const VirtualDisplay display;
    const host::TemporaryFolder data;
    host::Desktop desktop(app::GameSettings(data.path));
    bool clicked = false;
    sampler::Create().Need<Button>("canvas/button").onClick.handler = [&](double, const PointerEvent&) {
        clicked = true;
    };
    for (int frame = 0; frame < 10; ++frame) desktop.Step();
    sampler::ExpectDrawn(display.Look());

    const glm::ivec2 button = VirtualDisplay::Place(sampler::kButton);
    ASSERT_EQ(std::system(fmt::format("xdotool mousemove {} {} click 1", button.x, button.y).c_str()), 0);
    for (int frame = 0; frame < 300 && !clicked; ++frame) desktop.Step();
    EXPECT_TRUE(clicked);
}

TEST(Desktop, RunsWithoutASoundDeviceOrADataFolderAndSaysSo) {
    const VirtualDisplay display;
    // The mixer's file writer, given no file, is a driver without a device.
    const auto command = fmt::format("echo $$; ALSOFT_DRIVERS=wave XDG_DATA_HOME=/dev/null exec '{}' 2>&1",
                                     (app::InstallFolder() / "bin/zav3d").string());
    FILE* game = popen(command.c_str(), "r");
    int pid = 0;
    ASSERT_EQ(fscanf(game, "%d", &pid), 1);
    std::string log;
    for (char line[512]; fgets(line, sizeof line, game); log += line)
        if (std::strstr(line, "GetNetDateTime")) kill(pid, SIGTERM);
    EXPECT_EQ(pclose(game), 0) << log;
    EXPECT_THAT(log, testing::HasSubstr("no sound device"));
    EXPECT_THAT(log, testing::HasSubstr("progress will last for this run only"));
}

TEST(Desktop, SaysSoWhenThereIsNoDisplay) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const host::TemporaryFolder data;
    EXPECT_THAT([&] { host::Desktop desktop(app::GameSettings(data.path)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

TEST(LaneKeys, HoldSeveralLanesAndNothingUnderAPanel) {
    host::Headless host;
    Object& canvas = Build(R"({"Canvas": {}, "children": [
      {"rect": {"position": [-200, 0]}, "PointerArea": {}}, {"rect": {"position": [200, 0]}, "PointerArea": {}},
      {"name": "panel", "active": false, "rect": {"anchor": "fill"}, "PointerArea": {}}]})");
    std::vector<std::string> heard;
    for (int lane : {0, 1, 2}) {
        auto& area = canvas.Child(lane).Need<PointerArea>();
        area.onDown = {"Click_Down", lane, [&, lane](auto...) { heard.push_back(fmt::format("down {}", lane)); }};
        area.onUp = {"Click_Up", lane, [&, lane](auto...) { heard.push_back(fmt::format("up {}", lane)); }};
    }
    host::LaneKeys keys;
    for (int lane : {0, 1, 0}) keys.Press(lane);
    for (int lane : {0, 1}) keys.Release(lane);
    host.Step();
    canvas.At("panel").SetActive(true);
    keys.Press(1);
    keys.Release(0);
    host.Step();
    EXPECT_THAT(heard, ElementsAre("down 0", "down 1", "up 1", "up 0"));
}

TEST(LaneKeys, StepTheRunnerFromLaneToLaneAtAnySensitivity) {
    for (float sensitivity : {0.0f, 1.0f}) {
        host::Headless host;
        Build(R"({"Canvas": {}, "children": [{"rect": {"anchor": "fill"}, "TouchControl": {},
          "PointerArea": {"onDown": "onTouchDown", "onUp": "onTouchUp", "onDrag": "onTouchDrag"}}]})");
        core::SaveData::Instance().Sensitivity = sensitivity;
        Object& runner = Object::Create("runner");
        core::GameManager::Instance().playerObj = runner;

        host::LaneKeys keys;
        for (int direction : {-1, -1, -1, 1, 1, 1}) keys.Steer(direction);
        for (float lane : {-4, -12, -12, -4, 4, 12, 12}) {
            keys.Update();
            host.Step();
            EXPECT_NEAR(runner.WorldPosition().x, lane, 0.01f);
        }
    }
}
