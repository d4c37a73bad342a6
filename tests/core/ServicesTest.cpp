/*
 * Tests the shared services of the game one by one: note speed, sound, song archives, object pool,
 * spare maps and small formatting helpers. The fixture gives each service test a headless host,
 * since most of these services are global instances that work on the running app. Several tests
 * depend on the order of their steps, because mode, switches and speed are kept in shared state
 * from one call to the next.
 */
#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/SaveData.h"
#include "core/StackObjectPool.h"
#include "core/Utility.h"
#include "engine/scene/Prefab.h"
#include "support/Platform.h"

namespace {

using namespace core;
using namespace engine;

struct Services : testing::Test {
    host::Headless host;
};

TEST_F(Services, TheNoteSpeedFollowsDifficultyAndMode) {
    const auto speed = [](bool is3DMode, std::optional<std::string> difficulty) {
        SaveData::Instance().Is3DMode = is3DMode;
        GameManager::DiffGame({.Difficulty = difficulty});
        return *GameConfig::ConfigSpeed;
    };
    // The order matters. The last two calls give an unknown difficulty and none at all, and expect
    // the 13 set by the second call to stay, even though the mode is 3D again.
    EXPECT_EQ(speed(true, ""), 180);
    EXPECT_EQ(speed(false, "-hard"), 13);
    EXPECT_EQ(speed(true, "-insane"), 13);
    EXPECT_EQ(speed(true, {}), 13);
}

TEST_F(Services, SoundsObeyTheSwitchesAndRestartOnlyWhenAsked) {
    Instantiate("Prefab/Services");
    AudioManager& audio = AudioManager::Instance();
    const AudioSource& source = audio.Source(MusicName::zav_loss_sfx);
    SaveData::Instance().soundSwitch = false;
    audio.PlaySound(MusicName::zav_loss_sfx);
    EXPECT_FALSE(source.IsPlaying());

    SaveData::Instance().soundSwitch = true;
    // An unknown name has to be ignored and must not throw.
    audio.PlaySound("missing");
    for (const bool isRePlay : {true, false}) {
        audio.PlaySound(MusicName::zav_loss_sfx, isRePlay);
        host.Wait(0.2);
    }
    // The second call passes false and lets the sound run on, so two waits of 0.2 s add up to 0.4.
    // The call after this one uses the default, which restarts it, and 0.1 s later the position is
    // 0.1.
    EXPECT_NEAR(source.Position(), 0.4, 0.03);
    audio.PlaySound(MusicName::zav_loss_sfx);
    host.Wait(0.1);
    EXPECT_NEAR(source.Position(), 0.1, 0.03);
}

TEST_F(Services, EachModeHasItsOwnArchivesAndADamagedOneIsDeleted) {
    DataManager::init();
    const SongData song{.SongScene = "scene5", .Player2 = "kettle", .SongName = "drizzle"};
    for (const char* name : {"scene5_kettle", "scene5_drizzle_music"})
        WriteBytes(App().settings.dataFolder / "abBundle/2D" / name, "not an archive");
    // The files lie in the 2D folder, so 3D mode does not find them. In 2D the check passes on
    // their presence alone; their content is first looked at by ABLoadAssets.
    EXPECT_FALSE(DataManager::checkSongAssest(song));
    SaveData::Instance().Is3DMode = false;
    EXPECT_TRUE(DataManager::checkSongAssest(song));

    DataManager::ABLoadAssets(song);
    EXPECT_EQ(DataManager::MusicArchive(song), nullptr);
    EXPECT_FALSE(DataManager::checkSongAssest(song));
}

TEST_F(Services, APoolHandsBackItsOldestWhereItWasLeft) {
    constexpr auto kKind = PoolObjectEnum::Note_up_break;
    PoolManager& pools = PoolManager::Instance();
    Object &first = pools.getObjectInPool(kKind, {1, 2, 3}), &second = pools.getObjectInPool(kKind);
    pools.returnObjectInPool(kKind, first);
    pools.returnObjectInPool(kKind, second);
    EXPECT_FALSE(first.IsActive());

    // First in, first out: both objects are waiting, and the one returned earlier comes back,
    // still at the position it was created with.
    EXPECT_EQ(&pools.getObjectInPool(kKind), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.WorldPosition(), Vec3(1, 2, 3));
    pools.clearPool();
    EXPECT_NE(&pools.getObjectInPool(kKind), &second);
}

TEST_F(Services, ASpareMapComesBackEmpty) {
    auto map = StackObjectPool<>::GetSODict();
    const auto* address = map.get();
    (*map)["key"] = 1;
    StackObjectPool<>::PutSODict(std::move(map));
    map = StackObjectPool<>::GetSODict();
    // The same address shows that the map is reused and not allocated anew, so it has to be
    // cleared on its way through the pool.
    EXPECT_EQ(map.get(), address);
    EXPECT_TRUE(map->empty());
}

TEST(Utility, RoundsAndFormats) {
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4, and 0.125 to 0.12.
    EXPECT_EQ(Utility::Round(2.5f, 0), 2);
    EXPECT_EQ(Utility::Round(3.5f, 0), 4);
    EXPECT_EQ(Utility::Round(0.125f, 2), 0.12f);
    EXPECT_EQ(Utility::SecondToTime(3725, "H"), "01:02:05");
    EXPECT_EQ(Utility::NumberCommaFormat(-123456), "-123,456");
    // The result is neither the number of characters, 3, nor that of UTF-8 bytes, 1 + 2 + 3 = 6.
    EXPECT_EQ(Utility::GetTextLength("aé♪"), 4);
    EXPECT_EQ(EMath::Parabola0({0, 0, 0}, {350, 10, 20}, 8, 0.5f), Vec3(-13, 9, 10));
}

}  // namespace
