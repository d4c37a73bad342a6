/*
 * Tests how saved game data travels between a SaveData object, the settings store and a compressed
 * JSON file of an older format. The fixture starts one headless run after another on a single
 * temporary folder, so a value passes from run to run through the disk. Launch puts raw values
 * into the store before loading, which lets a test play the part of an earlier session. Save
 * writes the record back and returns what has been committed. The later tests place an old file in
 * the folder first, and check whether it is imported and deleted or left alone.
 */
#include "core/SaveData.h"

#include "core/DataManager.h"
#include "core/ZipUtils.h"
#include "engine/store/Store.h"
#include "support/Platform.h"

namespace {

using namespace core;
using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

struct Saved : testing::Test {
    /// Quits, and launches on the same data folder after putting these values into the store.
    SaveData& Launch(const Store::Values& stored = {}) {
        run.reset();
        run.emplace(host::Headless::Options{.dataFolder = folder.path});
        // The values must be in the store before LoadGameDataFromJson reads it; set afterwards,
        // they would not reach the record that is returned.
        for (const auto& [key, value] : stored) Settings().Set(key, value);
        DataManager::init();
        DataManager::LoadGameDataFromJson();
        return SaveData::Instance();
    }
    Store::Values Save() {
        DataManager::SaveGameDataToJson();
        // A frame passes between the save and the read, because the result is taken from what is
        // committed and not from values just set.
        run->Step();
        return Settings().ReadCommitted();
    }

    // Declared before run, and so destroyed after it: the headless host is gone before its data
    // folder is. oldFile is built from this path and has to follow it too.
    host::TemporaryFolder folder;
    std::optional<host::Headless> run;
    const std::filesystem::path oldFile = folder.path / "SavaData/data.json";
};

// clang-format off
const Store::Values kEveryKey = {
    {"coin", 70}, {"MainScrollcontentY", 12.5f}, {"MainTypeid", 3}, {"MainScrollcontentY_2D", 7.5f}, {"MainTypeid_2D", 4},
    {"Sensitivity", 0.25f}, {"musicSwitch", 0}, {"soundSwitch", 0}, {"vibrateValue", 9}, {"caliBrateValue", -40},
    {"IsRemoveAd", 1}, {"IsUnlimited", 1}, {"rateTimeStamp", 11}, {"spinTimeStamp", 22}, {"rewardTimeStamp", 33},
    {"skinId", 5}, {"isAcceptProctol", 1}, {"isAcceptProctolForAd", 1}, {"isRate", 1},
    {"skinDic_Count", 2}, {"skinDic_key0", 101}, {"skinDic_101_drawTimes", 0}, {"skinDic_101_isUnlock", 1},
    {"skinDic_key1", 106}, {"skinDic_106_drawTimes", 13}, {"skinDic_106_isUnlock", 1},
    {"songInfo_Count", 1}, {"songInfo_key0", "1002"}, {"songInfo_1002_isPlay", 1}, {"songInfo_1002_isUnlock", 1},
    {"songInfo_1002_isTrial", 0}, {"songInfo_1002_star_easy", 1}, {"songInfo_1002_star_normal", 2},
    {"songInfo_1002_star_hard", 3}, {"songInfo_1002_star_easy_2D", 3}, {"songInfo_1002_star_normal_2D", 1},
    {"songInfo_1002_star_hard_2D", 2},
    {"songDiff_Count", 1}, {"songDiff_key0", "1002"}, {"songDiff_1002_DiffValu", 2}};
// clang-format on

TEST_F(Saved, EveryKeySurvivesAQuit) {
    Launch(kEveryKey);
    Save();
    SaveData& save = Launch();
    // Each of the six star counts is a key of its own. False with index 2 picks
    // songInfo_1002_star_hard_2D, which is 2, and not songInfo_1002_star_hard, which is 3.
    EXPECT_EQ(save.songInfo["1002"].Stars(false, 2), 2);
    EXPECT_EQ(save.spinDate, kSaveEpoch + 22s);

    // Written afresh from the record alone; each mode writes its own list position.
    Settings().DeleteAll();
    // The store was emptied just before, so a key found here can come only from this save. It runs
    // in 3D mode and leaves the 2D list position out.
    EXPECT_FALSE(Save().contains("MainTypeid_2D"));
    save.Is3DMode = false;
    // The 2D save must not touch the 3D position. MainTypeid therefore stays 3 from the save
    // before, although the field is now 0, and MainTypeid_2D gets the 4 that was loaded. The
    // comparison covers the whole map, so a surplus key fails as well.
    save.MainTypeid = 0;
    EXPECT_EQ(Save(), kEveryKey);
}

TEST_F(Saved, AFirstLaunchHasTheDefaultsAndATrialLastsOneRun) {
    SaveData& save = Launch();
    EXPECT_TRUE(save.musicSwitch && save.soundSwitch && !save.isAcceptProctol);
    EXPECT_EQ(save.vibrateValue, 50);
    EXPECT_EQ(save.Sensitivity, 0.5f);
    EXPECT_THAT(save.skinDic, ElementsAre(Key(101)));
    EXPECT_TRUE(save.skinDic[101].isUnlock);

    save.songInfo["1033"].isTrial = true;
    // The flag does reach the store, as the integer 1; it is the next launch that drops it. Using
    // at() there also demands that the song's entry itself survives.
    EXPECT_EQ(Save().at("songInfo_1033_isTrial"), Store::Value(1));
    EXPECT_FALSE(Launch().songInfo.at("1033").isTrial);
}

TEST_F(Saved, DamagedValuesTakeTheirDefaults) {
    // One fault per key: an id past the accepted ones (5 loads, 6 does not), text for a number, 2
    // for a flag, and text that is no date. A bad value costs its own key and not the rest of the
    // load.
    const SaveData& save = Launch({{"skinId", 6},
                                   {"coin", "many"},
                                   {"isRate", 2},
                                   {"rewardTime", "soon"},
                                   {"skinDic_Count", 2'000'000'000},
                                   {"skinDic_key0", 103},
                                   {"skinDic_key1", 103},
                                   {"songDiff_Count", 1},
                                   {"songDiff_key0", "1002"},
                                   {"songDiff_key1", "1019"}});
    EXPECT_EQ(save.skinId, 0);
    EXPECT_EQ(save.coin, 0);
    EXPECT_FALSE(save.isRate);
    EXPECT_EQ(save.rewardTime, kSaveEpoch);
    // The huge count must not be walked to its end, and the key listed twice gives one entry. Skin
    // 101 is there although no key names it.
    EXPECT_THAT(save.skinDic, ElementsAre(Key(101), Key(103)));
    // The count rules here: key1 is in the store, but a count of 1 ends the list after key0.
    EXPECT_THAT(save.songDiff, ElementsAre(Key("1002")));
}

TEST_F(Saved, DatesKeptAsTextBecomeStamps) {
    // All six spell 2 January 2020, 13:00:05, which is 24 + 13 = 37 hours and 5 seconds after the
    // epoch. With slashes the month comes before the day, with dots the day comes first.
    for (const char* text : {"2020-01-02T13:00:05", "2020-01-02 13:00:05", "1/2/2020 1:00:05 PM", "01/02/2020 13:00:05",
                             "2020/1/2 13:00:05", "02.01.2020 13:00:05"}) {
        EXPECT_EQ(Launch({{"rateDate", text}}).rateDate, kSaveEpoch + 37h + 5s) << text;
        run->Step();
        EXPECT_FALSE(Settings().Has("rateDate"));
        EXPECT_EQ(Launch().rateDate, kSaveEpoch + 37h + 5s) << "lost by a quit without a save";
        // Without this, the stamp from one spelling would still be in the store and could satisfy
        // the next round.
        Settings().DeleteAll();
        run->Step();
    }
    // Halves go to the even second: 2.5 gives 2 and 3.5 gives 4. Sixty-nine years are about 2.18
    // billion seconds, more than an int holds, and give 0 instead of a wrapped number.
    EXPECT_EQ(DataManager::TimeToTimeStamp(kSaveEpoch + 2500ms), 2);
    EXPECT_EQ(DataManager::TimeToTimeStamp(kSaveEpoch + 3500ms), 4);
    EXPECT_EQ(DataManager::TimeToTimeStamp(kSaveEpoch + std::chrono::years(69)), 0);
}

TEST_F(Saved, AnOldFileReplacesTheStoreAndIsDeleted) {
    // The file mixes good values with a null, an id out of range, a date before the epoch and a
    // key that the record does not use. None of these may stop the import.
    WriteBytes(oldFile, ZipUtils::CompressString(R"({"coin": 450, "skinId": 9, "rewardTime": null,
        "rateDate": "01/01/0001 00:00:00", "spinDate": "01/01/2020 00:01:00", "RankVersion": 1,
        "skinDic": {"102": {"drawTimes": 4, "isUnlock": true}}, "songInfo": {"1019": {"star_hard": 2}}})"));
    EXPECT_THAT(Launch({{"NowPrefab", "scene1_dad"}, {"isRate", 1}}).skinDic, ElementsAre(Key(102)));

    EXPECT_FALSE(exists(oldFile));
    // No frame is stepped between the launch and this read, so the import has to commit by itself
    // before the old file is gone.
    const Store::Values onDisk = Settings().ReadCommitted();
    EXPECT_FALSE(onDisk.contains("NowPrefab"));
    // What the file does not mention falls back to its default: isRate was 1 in the store and is
    // now 0. The year 1 becomes stamp 0, and one minute past the epoch becomes 60.
    EXPECT_THAT(onDisk, testing::IsSupersetOf(Store::Values{{"coin", 450},
                                                            {"skinId", 0},
                                                            {"isRate", 0},
                                                            {"rateTimeStamp", 0},
                                                            {"spinTimeStamp", 60},
                                                            {"skinDic_102_drawTimes", 4},
                                                            {"songInfo_1019_star_hard", 2}}));
}

TEST_F(Saved, AWholeNumberBeyondTheIntRangeInAnOldFileImportsAsItsNearerEnd) {
    // Integers are clamped, also inside a nested entry, and the file still counts as readable: it
    // replaces the stored 70 and is deleted.
    WriteBytes(oldFile, ZipUtils::CompressString(R"({"coin": 3e9, "caliBrateValue": -3e9, "vibrateValue": 9,
        "skinDic": {"102": {"drawTimes": 1e12, "isUnlock": true}}})"));
    const SaveData& save = Launch({{"coin", 70}});
    EXPECT_EQ(save.coin, INT_MAX);
    EXPECT_EQ(save.caliBrateValue, INT_MIN);
    EXPECT_EQ(save.vibrateValue, 9);
    EXPECT_EQ(save.skinDic.at(102).drawTimes, INT_MAX);
    EXPECT_TRUE(save.skinDic.at(102).isUnlock);
    EXPECT_EQ(Settings().ReadCommitted().at("coin"), Store::Value(INT_MAX));
    EXPECT_FALSE(exists(oldFile));
}

TEST_F(Saved, AnUndecodableOldFileChangesNothing) {
    const std::string sound = ZipUtils::CompressString(R"({"coin": 1})");
    // Besides broken encodings, these are a cut-off file, a top level that is an array, text for a
    // number, a float out of range, and valid JSON padded past kMostBytes once unpacked. Unlike a
    // bad key in the store, one bad value here rejects the whole file.
    for (const std::string& content :
         {std::string(), std::string("not Base64!"), std::string("bm90IGd6aXA="), sound.substr(0, sound.size() - 8),
          ZipUtils::CompressString("[1]"), ZipUtils::CompressString(R"({"coin": "x"})"),
          ZipUtils::CompressString(R"({"Sensitivity": 3e9})"),
          ZipUtils::CompressString(R"({"coin": 1})" + std::string(ZipUtils::kMostBytes, ' '))}) {
        WriteBytes(oldFile, content);
        EXPECT_EQ(Launch({{"coin", 70}}).coin, 70) << content.substr(0, 40);
        EXPECT_EQ(Settings().GetInt("coin"), 70);
        // The file stays on disk, so a failed import loses nothing.
        EXPECT_TRUE(exists(oldFile));
    }
}

}  // namespace
