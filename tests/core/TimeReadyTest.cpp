/*
 * Tests the countdown before a song, which is set off by the LoginNote event and answers with
 * sounds, pictures and events of its own. The fixture counts two of those events and begins one
 * countdown in its constructor, so each test starts with it already running.
 */
#include "core/TimeReady.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/scene/Prefab.h"
#include "play/runner/BigBox.h"
#include "support/Platform.h"

namespace {

using namespace core;
using namespace engine;

/// The countdown by itself, just begun.
struct Countdown : testing::Test {
    Countdown() {
        Instantiate("Prefab/Services");
        image = Instantiate("Prefab/Countdown").Need<Image>();
        // The image is passed along with each listener, so it has to be instantiated before these
        // calls.
        SceneBus::AddListener(GameSceneEvent::SoundStart, &*image, [this] { ++starts; });
        SceneFloatBus::AddListener(GameSceneEvent::HudFadeNote, &*image, [this] { ++reveals; });
        Begin();
    }
    static void Begin() { SceneBus::PostNotification(GameSceneEvent::LoginNote, nullptr); }

    host::Headless host;
    Ref<Image> image;
    int starts = 0, reveals = 0;
};

TEST_F(Countdown, TakesFourStepsAndStartsTheTracksOnce) {
    SaveData::Instance().Is3DMode = false;
    for (const auto& [sound, picture] :
         {std::pair{"intro3", "ready"}, {"intro2", "ready"}, {"intro1", "set"}, {"introGo", "go"}}) {
        // Each step lasts one second, 0.05 + 0.95, and is looked at shortly after it begins.
        host.Wait(0.05);
        EXPECT_TRUE(AudioManager::Instance().Source(sound).IsPlaying()) << sound;
        EXPECT_EQ(image->sprite->name, picture);
        EXPECT_EQ(starts, 0);
        host.Wait(0.95);
    }
    host.Wait(0.05);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_EQ(starts, 1);

    // The counters are not reset, so both still being 1 after a second full countdown means that
    // it added nothing to either.
    CurSong().SongID = "1098";
    Begin();
    host.Wait(5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(reveals, 1) << "that song brings its arrows into view by itself";
}

TEST_F(Countdown, In3DItWaitsForTheCarrierAndTheClockForThePlayFlag) {
    // Five seconds are more than the four steps take, so a picture still showing proves that the
    // countdown is held back until ISMOVE is set. The tracks then start, but the game clock keeps
    // its initial value until IsPlay is set as well.
    host.Wait(5);
    EXPECT_TRUE(image->IsEnabled());
    play::BigBox::ISMOVE = true;
    host.Wait(1);
    EXPECT_TRUE(*SoundManager::IsPlaying);
    EXPECT_EQ(*TimeReady::gametime, GameConfig::initgametime);

    GameManager::IsPlay = true;
    host.Wait(1);
    EXPECT_NEAR(TimeReady::gametime, 900, 10);
}

}  // namespace
