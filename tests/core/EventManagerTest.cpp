/*
 * Checks how the event buses deliver: to whom, in what order, and what happens when listeners are
 * removed, fail or are destroyed. Listeners add a letter to one string, so a single comparison
 * shows both who was called and when.
 */
#include "core/EventManager.h"

#include "support/Platform.h"
#include "support/Probe.h"

namespace {

using namespace core;
using namespace engine;
using enum GameSceneEvent;

struct Bus : testing::Test {
    static Probe* Owner() { return &Object::Create("owner").Add<Probe>(); }
    auto Hear(char letter) {
        return [this, letter] { heard += letter; };
    }

    host::Headless host;
    std::string heard;
};

TEST_F(Bus, CallsTheListenersOfItsOwnPairInOrder) {
    Probe *owner = Owner(), *poster = Owner();
    // An inactive owner must still be called.
    owner->Self().SetActive(false);
    SceneBus::AddListener(HudFade, owner, Hear('x'));
    SceneFloatBus::AddListener(Revive, owner, Hear('y'));
    SceneFloatBus::AddListener(HudFade, owner, Hear('a'));
    // Adds its letter only if the sender and the value arrive unchanged.
    SceneFloatBus::AddListener(HudFade, owner, [&](Component* sender, float value) {
        if (sender == poster && value == 0.5f) heard += 'b';
    });
    // A second listener that does the same is kept, hence the second "a"; "x" and "y" differ in
    // bus or event and stay silent.
    SceneFloatBus::AddListener(HudFade, owner, Hear('a'));
    SceneFloatBus::PostNotification(HudFade, poster, 0.5f);
    EXPECT_EQ(heard, "aba");
}

TEST_F(Bus, APostWorksOnTheListAsItStoodWhenItBegan) {
    Probe *fickle = Owner(), *steady = Owner();
    SceneBus::AddListener(Revive, fickle, [&] {
        // Removes both listeners of this owner, including the one now running, which must still be
        // able to finish.
        SceneBus::RemoveListener(fickle);
        SceneBus::AddListener(Revive, steady, Hear('n'));
        heard += 'f';
    });
    SceneBus::AddListener(Revive, fickle, Hear('x'));
    SceneBus::AddListener(Revive, steady, Hear('s'));
    SceneBus::PostNotification(Revive, nullptr);
    SceneBus::PostNotification(Revive, nullptr);
    // The first post gives "fs": "x" was removed before its turn, and "n" was added too late. The
    // second gives "sn".
    EXPECT_EQ(heard, "fssn");
}

TEST_F(Bus, AFailureReachesThePosterAndTheDestroyedAreDropped) {
    Probe* owner = Owner();
    SceneBus::AddListener(Revive, owner, [] { throw Error("broken"); });
    SceneBus::AddListener(Revive, owner, Hear('x'));
    // The error also ends the post, so the "x" after it isn't heard.
    EXPECT_THAT([] { SceneBus::PostNotification(Revive, nullptr); }, ThrowsAbout("broken"));

    owner->Self().Destroy();
    host.Step();
    // Would throw again if the destroyed owner's first listener were still called.
    SceneBus::PostNotification(Revive, nullptr);
    SceneBus::RemoveRedundancies();
    EXPECT_EQ(heard, "");
    // The list must be empty after RemoveRedundancies, not merely silent.
    EXPECT_TRUE(SceneBus::Listeners().empty());
}

}  // namespace
