#include "playtest/Player.h"
#include "support/FullDisk.h"
#include "support/Platform.h"

namespace {

using testing::HasSubstr;

constexpr const char* kFirstSong = R"(
    tap AcceptTouch
    tap ContinueGame
    tap SkipSong
    until panels has GAMEOVER
    home)";

/// The warnings and errors of a launch on that data folder.
std::string LogOf(const std::filesystem::path& data, const std::string& script) {
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(playtest::Player({.dataFolder = data, .fps = 20}).Run(script));
    return testing::internal::GetCapturedStderr();
}

TEST(Trouble, AFullDiskLeavesTheBuiltInSongAndALogThatSaysWhy) {
    const host::TemporaryFolder data;
    std::string log;
    {
        // Room for the log, and for neither the store nor a song.
        const FullDisk full(4000);
        log = LogOf(data.path, std::string(kFirstSong) + R"(
            song 1019
            tap OnClikPlay
            tap onBackBtn
            song 1002
            tap OnClikPlay
            until playing = true within 30)");
    }
    EXPECT_THAT(log, HasSubstr("progress will last for this run only"));
    constexpr std::string_view kRefusal = "scene5_kettle.temp cannot be written: File too large";
    EXPECT_THAT(log, HasSubstr(kRefusal));
    EXPECT_EQ(log.find(kRefusal), log.rfind(kRefusal)) << "once, not for every attempt";
}

TEST(Trouble, ADamagedStoreGivesAFirstLaunchThatIsSaved) {
    const host::TemporaryFolder data;
    WriteBytes(data.path / "settings.db", Noise(9000));
    // One line says what was wrong and where the file went.
    EXPECT_THAT(LogOf(data.path, std::string(kFirstSong) + "\n expect store.isAcceptProctol = 1"),
                HasSubstr("settings.db: file is not a database; the damaged store is kept as"));
}

}  // namespace
