/*
 * Checks that saved settings survive restarts, killed processes, damaged files and full disks.
 * Tests save through one Store, disturb the file or the process, then open a new Store on the same
 * folder and compare what it reads. Values set but not committed are visible to the getters, while
 * ReadCommitted shows only the saved record. Some tests fork a child process and use pipes to know
 * when it has reached the state they need.
 */
#include "engine/store/Store.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "support/FullDisk.h"
#include "support/Platform.h"

using namespace engine;
using host::TemporaryFolder;

namespace {

// Opens, commits and closes the store within the call, so whatever the test does next meets a
// finished file.
void Save(const std::filesystem::path& folder, const Store::Values& values) {
    Store store(folder);
    for (const auto& [key, value] : values) store.Set(key, value);
    ASSERT_TRUE(store.Commit());
}

}  // namespace

TEST(Store, KeepsTypesDeletionsAndOddTextsAcrossRuns) {
    const TemporaryFolder data;
    // The text holds a zero byte, so its length is given: one byte for the letter, one for the
    // zero and three for the character in UTF-8. The quoted key would break a statement built by
    // joining strings.
    const Store::Values values{
        {"int", -7}, {"float", 2.0f}, {"id", "1002"}, {"'; --", std::string("a\0歌", 5)}, {"", ""}};
    Save(data.path, values);
    {
        Store store(data.path);
        EXPECT_EQ(store.ReadCommitted(), values);
        // A text is not converted: "1002" read as an integer gives the fallback.
        EXPECT_EQ(store.GetInt("id", 5), 5);
        store.DeleteAll();
        store.Set("int", -7);
        store.Set("gone", 1);
        store.Delete("gone");
        // Nothing was committed since the deletion, so the saved record must still be whole.
        EXPECT_EQ(store.ReadCommitted(), values);
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(Store(data.path).ReadCommitted(), (Store::Values{{"int", -7}}));
}

TEST(Store, AnIntegerBeyondTheIntRangeReadsAsItsNearerEnd) {
    const TemporaryFolder data;
    // Saving once creates the table that the statement below writes into.
    Save(data.path, {{"int", -7}});
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((data.path / "settings.db").c_str(), &file), SQLITE_OK);
    // Written directly, because Set takes no such numbers. Cutting to 32 bits would turn
    // 1099511627776 into 0 and 4294967295 into -1, where the nearer end of the range is wanted.
    EXPECT_EQ(sqlite3_exec(file,
                           "REPLACE INTO settings VALUES ('coin', 1099511627776), ('debt', -1099511627776), "
                           "('wide', 4294967295), ('top', 2147483647), ('bottom', -2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(file);
    EXPECT_EQ(Store(data.path).ReadCommitted(), (Store::Values{{"int", -7},
                                                               {"coin", INT_MAX},
                                                               {"debt", INT_MIN},
                                                               {"wide", INT_MAX},
                                                               {"top", INT_MAX},
                                                               {"bottom", INT_MIN}}));
}

// A child saves one version after another, with the same value under every key, and is killed at a
// random moment. The record found afterwards must hold a single version, and no version that the
// child reported may be lost.
TEST(Store, AProcessKilledWhileSavingLeavesOneWholeRecord) {
    constexpr int kKeys = 300;
    const TemporaryFolder data;
    std::mt19937 random(7);
    int saved = 0;
    for (int round = 0; round < 30; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store store(data.path);
            for (int version = saved + 1;; ++version) {
                for (int key = 0; key < kKeys; ++key)
                    store.Set(std::to_string(key), std::to_string(version) + std::string(200, ' '));
                // One byte is sent after each commit, so the parent can count the versions that
                // were certainly saved.
                if (!store.Commit() || write(committed[1], "!", 1) != 1) _exit(1);
            }
        }
        // The parent must drop its own writing end, or the counting loop below would never see the
        // end of the pipe.
        close(committed[1]);
        char sign;
        ASSERT_EQ(read(committed[0], &sign, 1), 1);
        usleep(random() % 20000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The byte already read stands for version saved + 1, and each further byte for one more.
        // With 4 saved and two bytes in total, version 6 was reported.
        int reported = saved + 1;
        while (read(committed[0], &sign, 1) == 1) ++reported;
        close(committed[0]);

        const Store::Values record = Store(data.path).ReadCommitted();
        ASSERT_EQ(record.size(), kKeys);
        ASSERT_THAT(record, testing::Each(testing::Pair(testing::_, record.at("0"))));
        saved = std::stoi(std::get<std::string>(record.at("0")));
        // The kill may fall between a commit and its byte, so one version more than reported is
        // also right.
        ASSERT_THAT(saved, testing::AnyOf(reported, reported + 1));
    }
}

TEST(Store, ADamagedFileIsMovedAsideAndSavingGoesOn) {
    const TemporaryFolder data;
    const auto file = data.path / "settings.db";
    Save(data.path, {{"coin", 30}});
    const std::string good = ReadBytes(file);
    int number = 0;
    // Three kinds of damage: noise throughout, a good beginning followed by noise, and a file cut
    // short after 4096 bytes.
    for (const std::string& damaged : {Noise(9000), good.substr(0, 4096) + Noise(4096), good.substr(0, 4096)}) {
        WriteBytes(file, damaged);
        Save(data.path, {{"round", ++number}});
        EXPECT_EQ(Store(data.path).ReadCommitted(), (Store::Values{{"round", number}}));
        // Each damaged file is kept unchanged under the next free number, so the third round
        // leaves ".damaged3" beside the first two.
        EXPECT_TRUE(ReadBytes(fmt::format("{}.damaged{}", file.string(), number)) == damaged);
    }
}

TEST(Store, ADamagedFileGoesAsideWithTheSideFilesThatAnotherProcessStillUses) {
    const TemporaryFolder data;
    const auto file = data.path / "settings.db";
    Save(data.path, {{"coin", 30}});
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Without this the holder would keep the pipe open itself, and its read below would wait
        // forever instead of ending when the parent closes.
        close(done[1]);
        // Another process keeps the store open, with a change to its first page in the log.
        sqlite3* other = nullptr;
        const bool held = sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                          sqlite3_exec(other, "PRAGMA user_version = 2", nullptr, nullptr, nullptr) == SQLITE_OK;
        char sign;
        if (!held || write(ready[1], "!", 1) != 1) _exit(1);
        _exit(read(done[0], &sign, 1) == 0 ? 0 : 1);
    }
    // With this end closed, a holder that fails early ends the read below with 0 instead of
    // leaving the test hanging.
    close(ready[1]);
    close(done[0]);
    char sign;
    ASSERT_EQ(read(ready[0], &sign, 1), 1);

    WriteBytes(file, Noise(9000));
    Save(data.path, {{"round", 1}});
    EXPECT_EQ(Store(data.path).ReadCommitted(), (Store::Values{{"round", 1}}));
    // SQLite removes its side files when the last connection closes, so the holder keeps them in
    // place. They belong to the old file and must move with it, or the new one would meet a
    // foreign log.
    for (const char* side : {"", "-wal", "-shm"})
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged1" + side)) << side;

    close(done[1]);
    close(ready[0]);
    int status = -1;
    waitpid(holder, &status, 0);
    EXPECT_EQ(status, 0);
}

TEST(Store, AFullDiskLosesNothingThatWasSavedAndCatchesUpLater) {
    const TemporaryFolder data;
    Save(data.path, {{"coin", 30}});
    {
        // Declared before the store and so lifted after it: the 60 finds no room even when the
        // store closes, and is lost.
        const FullDisk full;
        Store store(data.path);
        EXPECT_EQ(store.GetInt("coin"), 30);
        store.Set("coin", 60);
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.GetInt("coin"), 60);
    }
    {
        Store store(data.path);
        // Declared after the store and so lifted first: when the store closes there is room again,
        // and the 90 must still reach the disk.
        const FullDisk full;
        store.Set("coin", 30);
        EXPECT_TRUE(store.Commit()) << "an unchanged value needs no disk";
        store.Set("coin", 90);
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(Store(data.path).GetInt("coin"), 90);
}

TEST(Store, AnUnusableFolderGivesAStoreForTheRunAndOneLineThatSaysSo) {
    const TemporaryFolder data;
    WriteBytes(data.path / "file", "in the way");
    Save(data.path, {{"coin", 30}});
    // Where no folder can be made, and where the saved record can be read but not written (with room for the log).
    for (const auto& [folder, bytes] : {std::pair(data.path / "file" / "data", RLIM_INFINITY), {data.path, 4000}}) {
        // Capturing starts before the store opens and stops after it has closed, so a second line
        // from either end would be counted.
        testing::internal::CaptureStderr();
        {
            const FullDisk full(bytes);
            Store store(folder);
            store.Set("coin", 60);
            EXPECT_FALSE(store.Commit());
            EXPECT_EQ(store.GetInt("coin"), 60);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("progress will last for this run only"));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    EXPECT_EQ(Store(data.path).GetInt("coin"), 30);
}
