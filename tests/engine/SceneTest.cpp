/*
 * Checks how objects, components, routines, triggers and scenes live and end, frame by frame on a
 * headless host. Probe components record the hooks they receive, and tests compare that record, or
 * a count of calls, after a number of frames. The template tests write JSON files into a temporary
 * folder that the host uses for its resources, then build objects from them. Destruction, queued
 * work and scene changes take effect during a later step, so the checks depend on where the host
 * is stepped.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/MainThread.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "host/headless/Headless.h"
#include "host/headless/TemporaryFolder.h"
#include "support/Probe.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The action is taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the first wait.
Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

// Awaiting one routine inside another runs them in turn, so the calls come 0.1 s and 0.2 s after
// the start.
Routine CallTwice(std::function<void()> action) {
    co_await CallAfter(0.1, action);
    co_await CallAfter(0.1, action);
}

TEST(Lifetimes, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
    host::Headless host;
    std::vector<std::string> heard;
    {
        const Ref<Probe> probe = Object::Create("a").Add<Probe>();
        EXPECT_THAT(probe->heard, ElementsAre("create", "enable"));
        // The handler is set after creation, so this list starts with the first frame; the probe's
        // own record already holds "create" and "enable".
        probe->onHook = [&](const std::string& hook) { heard.push_back(hook); };
        probe->Self().Destroy();
        // Destroy only marks the object. The reference stays valid until the step ends, and from
        // then on it tests false and using it throws.
        EXPECT_TRUE(probe);
        host.Step();
        EXPECT_FALSE(probe);
        EXPECT_THROW(probe->Self(), Error);
    }
    EXPECT_THAT(heard, ElementsAre("first", "update", "late", "disable", "destroy"));
}

TEST(Lifetimes, ARoutineCountsGameTimeAndEndsWithItsOwnersDeactivation) {
    host::Headless host;
    Object& parent = Object::Create("parent");
    Probe& probe = Object::Create("child", &parent).Add<Probe>();
    int calls = 0;
    probe.StartRoutine(CallTwice([&] { ++calls; }));

    Time::SetScale(0);
    host.Wait(1);
    EXPECT_EQ(calls, 0);
    Time::SetScale(1);
    // The frozen second must not count towards the wait: the first call comes only after 0.1 s at
    // normal scale.
    host.Wait(0.1);
    EXPECT_EQ(calls, 1);

    // The owner is switched off through its parent and back on with no frame between. That must
    // still end the routine for good, or the second call would raise the count to 2.
    parent.SetActive(false);
    parent.SetActive(true);
    host.Wait(1);
    EXPECT_EQ(calls, 1);
}

// Runs each of the two endings from each of the three triggers. The action must run exactly once:
// a hook or routine that went on after ending its own object would call again within the 0.5 s.
TEST(Lifetimes, AComponentMayEndItselfFromItsHookRoutineOrTween) {
    using Ending = void (*)(Object&);
    using Trigger = void (*)(Probe&, const std::function<void()>&);
    const Ending endings[] = {[](Object& object) { object.Destroy(); },
                              [](Object& object) { object.SetActive(false); }};
    const Trigger triggers[] = {
        [](Probe& probe, const std::function<void()>& end) {
            probe.onHook = [end](const std::string& hook) { hook == "update" ? end() : void(); };
        },
        [](Probe& probe, const std::function<void()>& end) { probe.StartRoutine(CallTwice(end)); },
        [](Probe& probe, const std::function<void()>& end) { tween::Scale(probe.Self(), 2, 0.1f).OnComplete(end); },
    };
    host::Headless host;
    for (const Ending ending : endings)
        for (const Trigger trigger : triggers) {
            const Ref<Object> object = Object::Create("a");
            int calls = 0;
            trigger(object->Add<Probe>(), [&] { ++calls, ending(*object); });
            host.Wait(0.5);
            EXPECT_EQ(calls, 1);
            // A destroyed object leaves the reference empty, while a deactivated one is still
            // there but inactive, so this covers both endings.
            EXPECT_FALSE(object && object->IsActive());
        }
}

TEST(Lifetimes, AFaultEndsItsOwnCallAlone) {
    host::Headless host;
    Object::Create("a").Add<Probe>().onHook = [](const std::string& hook) {
        if (hook == "update") throw Error("broken");
    };
    const Probe& other = Object::Create("b").Add<Probe>();
    // The error from the first object's hook comes out of the step, but only after the second
    // object has had its own update.
    EXPECT_THROW(host.Step(), Error);
    EXPECT_THAT(other.heard, testing::Contains("update"));
}

TEST(GameTime, AFreezeByInputLosesNoTime) {
    host::Headless host({.jitter = true});
    double running = 0;
    for (int pause = 0; pause < 5; ++pause) {
        const double start = host.Elapsed();
        host.Wait(0.3);
        // The change is queued and applied in the next step. The time of that step was still spent
        // running, so it is counted below; the step that unfreezes is left out, as the next start
        // is read after it.
        RunOnMainThread([] { Time::SetScale(0); });
        host.Step();
        running += host.Elapsed() - start;
        host.Wait(0.3);
        RunOnMainThread([] { Time::SetScale(1); });
        host.Step();
    }
    // Frame lengths vary here, so a frame dropped or counted twice at a freeze would show up far
    // above this tolerance.
    EXPECT_NEAR(Time::Now(), running, 1e-9);
}

TEST(Triggers, AFastBoxTriggersOnceAtAnyFrameRate) {
    for (const bool flat : {false, true})
        for (const int fps : {20, 60, 240}) {
            host::Headless host({.fps = fps});
            Object& zone = Object::Create("zone");
            auto& sensor = zone.Add<BoxCollider>();
            sensor.sensor = true;
            sensor.flat = flat;
            Probe& probe = zone.Add<Probe>();
            Object &box = Object::Create("box"), &aside = Object::Create("aside", &box);
            box.Add<BoxCollider>();
            aside.Add<BoxCollider>();
            // A child that travels 2 units to the side of the box and must miss the zone, or
            // further events would be heard.
            aside.SetLocalPosition({2, 0, 0});
            const Vec3 way = flat ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
            // The box covers 200 units in a second. At 20 frames per second it moves 10 at a time,
            // standing at 5 and then at -5, so it can jump over the zone between two frames.
            box.SetLocalPosition(way * 105.0f);
            tween::LocalMove(box, way * -95.0f, 1).SetEase(Ease::Linear);
            host.Wait(1.2);
            std::erase_if(probe.heard, [](const std::string& hook) { return hook != "enter" && hook != "exit"; });
            EXPECT_THAT(probe.heard, ElementsAre("enter", "exit")) << fps;
        }
}

class Templates : public testing::Test {
protected:
    Templates() { Register<Probe>("Probe"); }
    // Creates the folders in the name too, as "Scenes/Start" needs. The temporary stream closes at
    // the end of its statement, so the text is on disk before anything loads it.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((folder.path / name).parent_path());
        std::ofstream(folder.path / (name + ".json")) << text;
    }

    // Must be declared before the host, whose initializer reads the path; it is also removed after
    // the host is gone.
    host::TemporaryFolder folder;
    host::Headless host{{.resourcesFolder = folder.path}};
};

TEST_F(Templates, IncludeWithOverridesReferencesAndActions) {
    Write("row", R"({"rect": {"size": [200, 50]}, "Probe": {"number": 1, "other": "label"},
                     "children": [{"name": "label", "Probe": {"number": 2}}]})");
    Write("list", R"({"rect": {"size": [400, 400]}, "Probe": {}, "children": [
        {"name": "first", "include": "row", "rect": {"anchor": "top", "position": [0, -25]},
         "Probe": {"action": {"action": "Note", "arg": 7, "target": "/"}}, "set": {"label": {"Probe": {"number": 3}}}}]})");
    Object& list = Instantiate("list");
    EXPECT_EQ(list.name, "list(Clone)");
    // The include keeps what it does not override: number stays 1 although its Probe block adds an
    // action, while "set" reaches the nested label and changes its 2 to 3.
    const Probe& first = list.Need<Probe>("first");
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.other->number, 3);
    EXPECT_EQ(first.Self().Size(), Vec2(200, 50));
    // The top edge of a 400 high list lies at 200, and the position lowers the row by 25, which
    // gives 175.
    EXPECT_EQ(first.Self().WorldPosition(), Vec3(0, 175, 0));
    // The target "/" leads to the root of the whole instance, not of the included row, so the
    // list's own probe receives the 7.
    first.action();
    EXPECT_EQ(list.Need<Probe>().number, 7);
}

TEST_F(Templates, AFaultNamesTheFileAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "it", "Nothing": {}}]})", "it\": Nothing: unknown component"},
        {R"({"children": [{"name": "it", "Probe": {"count": 1}}]})", "unknown field \"count\""},
        {R"({"Probe": {"number": "one"}})", "number: expected a number"},
        {R"({"Probe": {"other": "nowhere"}})", "no object \"nowhere\""},
        {R"({"Probe": {"action": "onNothing"}})", "unknown action"},
        {R"({"Image": {"sprite": "UI/none"}})", "UI/none"},
        {R"({"rect": {"anchor": "middle"}})", "anchor"},
        {R"({"children": [{"include": "missing"}]})", "missing"},
        {R"({"include": "bad8"})", "includes itself"},
        {R"({"children": [)", "parse error"},
        {"[1]", "expected an object"},
    };
    // The index becomes the file name, so the entry that includes "bad8" has to stay ninth in the
    // table to include itself.
    for (int number = 0; const auto& [text, reason] : cases) {
        const std::string name = "bad" + std::to_string(number++);
        Write(name, text);
        EXPECT_THAT([&] { Instantiate(name); },
                    testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr(name + ".json"), HasSubstr(reason))));
    }
    // Some faults appear only after objects were already made, so a failed build has to remove
    // them again.
    EXPECT_EQ(World::Root().ChildCount(), 0);
}

TEST_F(Templates, AHeldSceneReplacesTheLastOneOnlyWhenReleased) {
    Write("Scenes/Start", R"({"children": [{"name": "kept"}, {"name": "lost"}]})");
    Write("Scenes/Menu", R"({"children": [{"name": "menu"}]})");
    App().Launch();
    World::Find("kept")->KeepAcrossScenes();
    int unloads = 0;
    World::OnSceneUnloaded([&] { ++unloads; });

    const auto load = World::LoadSceneAsync(1);
    // While held, loading stops at 0.9 and the old scene stays current, however many frames pass.
    load->allowActivation = false;
    host.Wait(0.1);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(World::SceneIndex(), 0);

    // Once released, one step swaps the scenes: "lost" goes with the old one, and "kept" survives
    // because it was marked.
    load->allowActivation = true;
    host.Step();
    EXPECT_TRUE(load->IsDone() && World::Find("menu") && World::Find("kept") && !World::Find("lost"));
    EXPECT_EQ(unloads, 1);
}

}  // namespace
