/*
 * Checks what the song decides about a duel's camera, stage and effects. The StageCamera tests
 * need no duel: they put a camera and its mover in a bare host, start a song through SongBus and
 * steer by notices on the scene buses. The later tests run a whole Duel where an effect depends on
 * the music, and kill the player in the midst of it to see that the effect picks up properly after
 * the revive.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/store/Store.h"
#include "stage/duel/BGcameraMove2D.h"
#include "stage/duel/BgMove.h"
#include "support/Duel.h"

namespace {

using namespace core;
using namespace engine;
using namespace stage;
using enum GameSceneEvent;

class StageCamera : public testing::Test {
protected:
    // Puts the camera back to known values before the song is announced, because one test runs
    // several songs on the same camera. A 50 or an 8 in the expectations is thus a value that the
    // song left alone.
    void Begin(const char* id, const char* scene = "scene1", const char* pack = "") {
        object.SetLocalPosition({0, -1.5f, -10});
        camera.fieldOfView = 50;
        camera.orthographicSize = 8;
        SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, {.SongID = id, .SongScene = scene, .tag = pack});
    }
    // Waits 1.1 s so that a pan or a zoom has come to rest before it is measured.
    void PostAndSettle(GameSceneEvent event) {
        SceneBus::PostNotification(event, nullptr);
        host.Wait(1.1);
    }

    // Declared first, so the host exists before the objects below are made and outlives the
    // references to them.
    host::Headless host;
    Object& object = Object::Create("BGCamera");
    Camera& camera = object.Add<Camera>();
    BGcameraMove2D& mover = object.Add<BGcameraMove2D>();
};

TEST_F(StageCamera, ChoosesItsLensAndItsPansByTheSong) {
    struct Case {
        const char *id, *scene, *pack;
        bool orthographic;
        float field, size;
        Vec2 opponent, player;
    };
    const Case cases[] = {
        {"1002", "scene1", "week1-7", true, 50, 6.4f, {-1, -1.5f}, {1, -1.5f}},
        {"1034", "scene21", "spiderman", true, 50, 8, {0, -1.5f}, {0, -1.5f}},
        {"1055", "scene8", "palytime", true, 50, 7, {0, -0.65f}, {0, -1}},
        {"1079", "scene37", "garcello", false, 50, 6.4f, {-0.3f, -1.5f}, {1.2f, -1.5f}},
        {"1126", "scene70", "alphabet", false, 65, 6.4f, {-1, -2.7f}, {1, -2.7f}},
        {"1176", "scene102", "mario", false, 100, 8, {0, -1.5f}, {0, -1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Begin(c.id, c.scene, c.pack);
        // The opponent's turn comes first, so the player's pan starts from the opponent's place
        // and not from the reset one.
        for (const auto& [turn, place] : {std::pair{Note_Belong_Other, c.opponent}, {Note_Belong_Self, c.player}}) {
            PostAndSettle(turn);
            EXPECT_LT(glm::distance(Vec2(object.LocalPosition()), place), 0.001);
        }
        EXPECT_EQ(camera.orthographic, c.orthographic);
        EXPECT_FLOAT_EQ(camera.fieldOfView, c.field);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.size);
    }
}

// For this song the field rests at 65. The pulse of 0.2 takes it to 64 after 0.2 s and it is back
// 0.3 s later, whereas Camera_Return settles at 70.
TEST_F(StageCamera, AZoomPulseComesBackAndAReturnSuitsTheSong) {
    Begin("1128");
    SceneFloatBus::PostNotification(Camera_Add_null, nullptr, 0.2f);
    host.Wait(0.2);
    EXPECT_NEAR(camera.fieldOfView, 64, 0.1);
    host.Wait(0.3);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 65);
    PostAndSettle(Camera_Return);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 70);
    PostAndSettle(Note_Belong_O);
    EXPECT_EQ(object.LocalPosition(), Vec3(0, -1.5f, -10));
}

// The shake starts 0.6 s into the pan and is still on at 0.8 s, where the height is off. By 1.5 s
// both are over, and the camera must stand exactly at the pan's goal, not at the spot where the
// shake began.
TEST_F(StageCamera, AShakeLeavesNoTraceEvenWhenAPanEndsDuringIt) {
    Begin("1002");
    SceneBus::PostNotification(Note_Belong_Self, nullptr);
    host.Wait(0.6);
    SceneBus::PostNotification(Shake, nullptr);
    host.Wait(0.2);
    EXPECT_NE(object.LocalPosition().y, -1.5f);
    host.Wait(0.7);
    EXPECT_LT(glm::distance(object.LocalPosition(), Vec3(1, -1.5f, -10)), 0.0001);
}

TEST(Decorations, FlyAgainAndAgainUntilTheyAreClosed) {
    host::Headless host;
    Object& lantern = Object::Create("lantern");
    lantern.Add<BgMove>().Songid = 1178;
    SceneFloatBus::PostNotification(SceneUIMaskStart, nullptr, 0);
    int flights = 0;
    // Counts the frames in which the lantern jumps up by more than 4, which marks a new flight.
    // The exchange returns the old height and stores the new one: from -20 to -10 counts, since
    // -20 is less than -14.
    for (float height = 0; host.Elapsed() < 21; host.Step())
        if (std::exchange(height, lantern.LocalPosition().y) < lantern.LocalPosition().y - 4) ++flights;
    EXPECT_GE(flights, 3);
    SceneFloatBus::PostNotification(SceneUIMaskCloss, nullptr, 0);
    // Leaves the flight under way time to end; after that the lantern must rest at its low point.
    host.Wait(11);
    EXPECT_EQ(lantern.LocalPosition(), Vec3(0, -20, 0));
}

TEST(StageBuild, PlacesTheStageAndTheCameraByTheSong) {
    struct Case {
        const char* id;
        float cameraY, stageY;
    };
    for (const Case& c : {Case{"1065", -3, 1.2f}, Case{"1121", -1.5f, 1.2f}, Case{"1144", -2.7f, 0}}) {
        Duel duel({Yours(60000)}, {.songId = c.id});
        EXPECT_FLOAT_EQ(World::Find("BGCamera")->WorldPosition().y, c.cameraY) << c.id;
        EXPECT_FLOAT_EQ(Duel::Stage().WorldPosition().y, c.stageY) << c.id;
        EXPECT_EQ(Duel::Stage().Need<SpriteRenderer>("gf").sortingLayer, SortingLayer::Player);
        EXPECT_EQ(Settings().GetString("NowPrefab"), "scene1_dad");
    }
}

TEST(StageEffects, TheRedLightFlashesInTheSecondHalfAndStopsForADeath) {
    Duel duel({Yours(200000)}, {.songId = "1029", .host = {.fps = 30}});
    const SpriteRenderer& light = World::Find("BGManager")->Need<SpriteRenderer>("Mask");
    const auto flashesWithin = [&](double seconds) {
        return duel.game.WaitUntil([&] { return light.color.a > 0.2f; }, seconds);
    };
    // Half the clip's length in seconds, plus 1.8, must pass without a flash; the first one falls
    // in the 0.6 s after that.
    EXPECT_FALSE(flashesWithin(SoundManager::instance->BgmAudio->Clip()->Length() / 2 + 1.8));
    EXPECT_TRUE(flashesWithin(0.6));
    duel.DieAndRevive();
    // The wait starts over after the revive: again 1.8 s of quiet and then a flash within 0.6 s.
    EXPECT_FALSE(flashesWithin(1.8));
    EXPECT_TRUE(flashesWithin(0.6));
}

TEST(StageEffects, TheDarkLiftsAgainAlthoughThePlayerDiedInIt) {
    Duel duel({Yours(200000)}, {.songId = "1039", .host = {.fps = 30}});
    // The test adds this layer itself and makes it clear, so that any darkness seen later was put
    // there by the song's effect.
    SpriteRenderer& dark = Object::Create("BlackLayer", &Duel::Stage()).Add<SpriteRenderer>();
    dark.color = kClear;
    duel.PlayTo(25900);
    EXPECT_EQ(dark.color, kClear);
    duel.PlayTo(29000);
    EXPECT_EQ(dark.color, kBlack);
    duel.DieAndRevive();
    duel.PlayTo(35000);
    EXPECT_EQ(dark.color, kClear);
}

}  // namespace
