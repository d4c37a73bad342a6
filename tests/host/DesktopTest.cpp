/*
 * Drives the desktop host from the outside: xdotool sends clicks to a private Xvfb server, and
 * what the game draws is read back from the server's screen file. Some tests step a host::Desktop
 * in this process, others start the built program and follow its log until a given text appears.
 * In both cases the VirtualDisplay comes first, because it sets the DISPLAY that the window or the
 * child process picks up. The LaneKeys tests need no display: they press keys on a headless host
 * and watch which pointer areas hear them.
 */
#include "host/desktop/Desktop.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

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
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;

/// An X server of 1024 by 768 pixels for as long as this lives, whose screen is a file.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // The shell prints its own pid and then becomes Xvfb through exec, so that pid is the
        // server's. With -displayfd 1 the server picks a free display and writes its number once
        // it accepts connections. Output of "4711" and "1" thus gives pid 4711 and DISPLAY ":1",
        // and reading both also waits for the server to be ready.
        const auto command =
            fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 -fbdir {}", folder.path.string());
        server = popen(command.c_str(), "r");
        int number = 0;
        // If Xvfb cannot be run, the pipe closes after the pid and only one number is read.
        if (fscanf(server, "%d %d", &pid, &number) != 2) throw Error("cannot start Xvfb");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
        // Either variable could lead SDL away from the X server just started. The changes are to
        // the whole process and outlive this object.
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~VirtualDisplay() {
        // pclose waits for the server to exit, which it would not do unasked, so the signal has to
        // come first.
        kill(pid, SIGTERM);
        pclose(server);
    }

    /// Where a point of the game's screen is, when its window is centred and 92% of the display high.
    static glm::ivec2 Place(glm::ivec2 point) { return Vec2(512, 384) + Vec2(point - glm::ivec2(360, 640)) * 0.552f; }

    /// Button 5 is a notch of the wheel, downwards.
    static void Click(glm::ivec2 point, int button = 1) {
        // The scale in Place is 768 * 0.92 / 1280 = 0.552. The game's centre (360, 640) lands on
        // (512, 384), and (140, 780) on (390, 461) after the fractions are cut off.
        const glm::ivec2 at = Place(point);
        // ASSERT leaves this function but not the test that called it.
        ASSERT_EQ(std::system(fmt::format("xdotool mousemove {} {} click {}", at.x, at.y, button).c_str()), 0);
    }

    sampler::Eye Look() const {
        // The file is read once and kept inside the returned function, so an Eye is a snapshot. To
        // see later frames, call Look again.
        return [dump = ReadFile(folder.path / "Xvfb_screen0", 1 << 24)](int x, int y) {
            // The header's length, then a colour table of 256 entries, then BGRX pixels.
            uint32_t header = 0;
            // The header's numbers are big-endian, hence the ntohl below.
            std::memcpy(&header, dump.data(), sizeof header);
            const glm::ivec2 at = Place({x, y});
            // A colour table entry takes 12 bytes and a pixel 4, with 1024 pixels to a row. The
            // pixel at (512, 384) starts (384 * 1024 + 512) * 4 = 1574912 bytes after the table.
            const auto* pixel =
                reinterpret_cast<const unsigned char*>(&dump[ntohl(header) + 256 * 12]) + (at.y * 1024 + at.x) * 4;
            return glm::ivec3(pixel[2], pixel[1], pixel[0]);
        };
    }

private:
    // Members are destroyed after the destructor's body, so the folder is still there until the
    // server has exited.
    host::TemporaryFolder folder;
    FILE* server = nullptr;
    int pid = 0;
};

/// The built program, running for as long as this lives. It makes no sound.
class RunningGame {
public:
    // The shell keeps the pipe as descriptor 3, sends normal output and errors to the log, and
    // writes its pid to the pipe before exec turns it into the game. The game inherits descriptor
    // 3, so the pipe hangs up when the game ends, which Await relies on.
    explicit RunningGame(const std::filesystem::path& dataHome) {
        // The mixer's file writer, given no file, is a driver without a device.
        const auto command =
            fmt::format("exec 3>&1 >'{}' 2>&1; echo $$ >&3; ALSOFT_DRIVERS=wave XDG_DATA_HOME='{}' exec '{}'",
                        logFile.string(), dataHome.string(), (app::InstallFolder() / "bin/zav3d").string());
        process = popen(command.c_str(), "r");
        // A pid proves just that the shell ran. A program that then fails to start shows up in
        // Await as a game that has ended.
        if (fscanf(process, "%d", &pid) != 1) throw Error("cannot start the game");
    }
    ~RunningGame() {
        // A test that called End itself has left process null. One that stopped early at a failed
        // assertion still has its game running, and it is killed here.
        if (process) End(SIGKILL);
    }

    // Reads the file anew on each call, so it gives what has been written so far.
    std::string Log() const { return ReadFile(logFile, 1 << 24); }

    /// Calls `meanwhile` until the log has that text. False if the game ends first, or takes minutes.
    bool Await(
        std::string_view text, const std::function<void()>& meanwhile = [] {}) const {
        const auto deadline = Clock::now() + 8min;
        while (Log().find(text) == std::string::npos) {
            // Nothing more comes down the pipe, so it stirs only when the game has ended.
            pollfd pipe{.fd = fileno(process), .events = POLLIN};
            // poll reports a hang-up even though only POLLIN is asked for. Otherwise it sleeps for
            // 100 ms, which paces the loop at some ten looks a second.
            if (poll(&pipe, 1, 100) > 0 || Clock::now() > deadline) return false;
            meanwhile();
        }
        return true;
    }

    /// Gives the exit status.
    int End(int signal) {
        kill(pid, signal);
        // Clearing process first keeps the destructor from closing it again, so End may be called
        // once. The status is 0 if the game handles the signal and exits normally; death by the
        // signal itself gives another value.
        return pclose(std::exchange(process, nullptr));
    }

private:
    host::TemporaryFolder folder;
    // Initialised from folder, which must therefore stay declared above it.
    std::filesystem::path logFile = folder.path / "log";
    FILE* process = nullptr;
    int pid = 0;
};

/// A button, known by its colour at one point.
struct Sight {
    std::string_view name;
    glm::ivec2 point;
    glm::ivec3 color;

    // The distance is taken over all three channels together: 6 off on each is about 10.4 and
    // passes, 7 off on each is about 12.1 and does not.
    bool IsSeen(const sampler::Eye& at) const { return glm::distance(Vec3(at(point.x, point.y)), Vec3(color)) < 12; }
};

}  // namespace

TEST(Desktop, DrawsInARealWindowWhereARealClickPressesTheButton) {
    // Declared before the desktop, so the window opens on this display and is closed before the
    // server stops.
    const VirtualDisplay display;
    const host::TemporaryFolder data;
    host::Desktop desktop(app::GameSettings(data.path));
    bool clicked = false;
    sampler::Create().Need<Button>("canvas/button").onClick.handler = [&](double, const PointerEvent&) {
        clicked = true;
    };
    for (int frame = 0; frame < 10; ++frame) desktop.Step();
    sampler::ExpectDrawn(display.Look());

    VirtualDisplay::Click(sampler::kButton);
    // The click comes from another process by way of the X server, so the frame in which it
    // arrives is not known. The loop ends at the first one that sees it.
    for (int frame = 0; frame < 300 && !clicked; ++frame) desktop.Step();
    EXPECT_TRUE(clicked);
}

TEST(Desktop, TheWheelScrollsTheListUnderThePointer) {
    const VirtualDisplay display;
    const host::TemporaryFolder data;
    host::Desktop desktop(app::GameSettings(data.path));
    // The rows are 3000 high in a list that fills the canvas, and hang from its top edge, so their
    // position starts at 0 and grows as the list scrolls down. They carry a Button, so the wheel
    // turns over a control inside the list.
    const Object& rows = Build(R"({"Canvas": {}, "children": [
      {"name": "list", "rect": {"anchor": "fill"}, "ScrollView": {"content": "rows"}, "children": [
        {"name": "rows", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [720, 3000]}, "Button": {}}]}]})")
                             .At("list/rows");
    for (int frame = 0; frame < 10; ++frame) desktop.Step();
    VirtualDisplay::Click({360, 640}, 5);
    for (int frame = 0; frame < 300 && rows.AnchoredPosition().y == 0; ++frame) desktop.Step();
    EXPECT_GT(rows.AnchoredPosition().y, 0);
}

TEST(Desktop, ANewPlayerClicksThroughToTheFirstSong) {
    const glm::ivec3 gold(0xFF, 0xC9, 0x3C);
    const Sight buttons[] = {{"consent", {140, 780}, {0x3D, 0x6B, 0xF2}},
                             {"ad", {640, 42}, {0x45, 0x4A, 0x5E}},
                             {"terms", {148, 1072}, gold},
                             {"continue", {120, 734}, gold}};
    const VirtualDisplay display;
    const host::TemporaryFolder data;
    RunningGame game(data.path);

    std::vector<std::string_view> clicked;
    // Needs no starting value: the first click is of a new button, which sets this before it is
    // compared.
    Clock::time_point nextTry;
    const auto clickWhatShows = [&] {
        // One snapshot serves all the buttons of a pass.
        const sampler::Eye screen = display.Look();
        for (const Sight& button : buttons) {
            // A panel that is still opening may let a click pass, so one that stays is clicked again.
            const bool isNew = clicked.empty() || clicked.back() != button.name;
            // A button other than the last one clicked is pressed at once, the same one again only
            // after three seconds.
            if (!button.IsSeen(screen) || (!isNew && Clock::now() < nextTry)) continue;
            if (isNew) clicked.push_back(button.name);
            VirtualDisplay::Click(button.point);
            nextTry = Clock::now() + 3s;
        }
    };
    ASSERT_TRUE(game.Await("The song begins", clickWhatShows)) << testing::PrintToString(clicked) << game.Log();
    // Whether an ad has loaded in time depends on the machine's speed.
    std::erase(clicked, "ad");
    // Taking out the ad can bring two clicks of one button together: terms, ad, terms becomes
    // terms, terms, and then a single terms.
    clicked.erase(std::unique(clicked.begin(), clicked.end()), clicked.end());
    EXPECT_THAT(clicked, ElementsAre("consent", "terms", "continue"));
    // The game is ended before its log is checked, so messages from its shutdown count too.
    EXPECT_EQ(game.End(SIGTERM), 0) << game.Log();
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr(" E ")));
}

TEST(Desktop, RunsWithoutASoundDeviceOrADataFolderAndSaysSo) {
    const VirtualDisplay display;
    // /dev/null is no directory, so no data folder can be made below it.
    RunningGame game("/dev/null");
    ASSERT_TRUE(game.Await("GetNetDateTime")) << game.Log();
    EXPECT_EQ(game.End(SIGTERM), 0) << game.Log();
    EXPECT_THAT(game.Log(), HasSubstr("no sound device"));
    EXPECT_THAT(game.Log(), HasSubstr("progress will last for this run only"));
}

TEST(Desktop, SaysSoWhenThereIsNoDisplay) {
    // An earlier test in this process may have left DISPLAY set to a server that is gone.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const host::TemporaryFolder data;
    EXPECT_THAT([&] { host::Desktop desktop(app::GameSettings(data.path)); },
                testing::ThrowsMessage<Error>(HasSubstr("no display")));
}

TEST(LaneKeys, HoldSeveralLanesAndNothingUnderAPanel) {
    host::Headless host;
    // Two areas side by side stand for lanes 0 and 1. The third covers the canvas and starts
    // inactive.
    Object& canvas = Build(R"({"Canvas": {}, "children": [
      {"rect": {"position": [-200, 0]}, "PointerArea": {}}, {"rect": {"position": [200, 0]}, "PointerArea": {}},
      {"name": "panel", "active": false, "rect": {"anchor": "fill"}, "PointerArea": {}}]})");
    std::vector<std::string> heard;
    // The panel reports as lane 2, so a press that reached it would show up in the list.
    for (int lane : {0, 1, 2}) {
        auto& area = canvas.Child(lane).Need<PointerArea>();
        area.onDown = {"Click_Down", lane, [&, lane](auto...) { heard.push_back(fmt::format("down {}", lane)); }};
        area.onUp = {"Click_Up", lane, [&, lane](auto...) { heard.push_back(fmt::format("up {}", lane)); }};
    }
    host::LaneKeys keys;
    // Lane 0 is pressed twice but goes down once, and it takes two releases to let it go. The
    // first round of releases therefore gives "up 1" alone.
    for (int lane : {0, 1, 0}) keys.Press(lane);
    for (int lane : {0, 1}) keys.Release(lane);
    host.Step();
    canvas.At("panel").SetActive(true);
    // With the panel up, a new press is heard by nobody, while the second release of lane 0 still
    // ends the press begun before.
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
        // All six steps are queued before the first update, and each update carries out one. The
        // third step left stays at -12, the outermost lane, and the seventh update finds nothing
        // to do and leaves the runner at 12.
        for (int direction : {-1, -1, -1, 1, 1, 1}) keys.Steer(direction);
        for (float lane : {-4, -12, -12, -4, 4, 12, 12}) {
            keys.Update();
            host.Step();
            EXPECT_NEAR(runner.WorldPosition().x, lane, 0.01f);
        }
    }
}
