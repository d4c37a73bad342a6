// The saved record and its keys in the store.

#include "core/SaveData.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/DataManager.h"
#include "core/OldSave.h"
#include "core/SaveFields.h"
#include "core/ZipUtils.h"
#include "engine/Log.h"
#include "engine/store/Store.h"

namespace core {

using namespace engine;

namespace {

// The record behind SaveData::Instance(), which loading and saving work on directly.
PerRun<SaveData> saved;

/// No real list comes near it; a damaged count must not stall the launch.
constexpr int kMostEntries = 10'000;

void MendSkin(SaveData& save) {
    // The skin table must be filled before this runs: while it is empty, every row is out of range
    // and becomes 0.
    if (save.skinId < 0 || save.skinId >= std::ssize(DataManager::skinList)) save.skinId = 0;
}

// An absent key leaves the field at its default.
void Read(std::string_view key, int& field) { field = Settings().GetInt(key, field); }
// A stored value other than 1 reads as false.
void Read(std::string_view key, bool& field) { field = Settings().GetInt(key, field) == 1; }
void Read(std::string_view key, float& field) { field = Settings().GetFloat(key, field); }
// Only map ids are texts, and ReadMap checks that their key exists before it comes here.
void Read(std::string_view key, std::string& field) { field = Settings().GetString(key); }

void Write(std::string_view key, bool flag) { Settings().Set(key, flag ? 1 : 0); }
void Write(std::string_view key, const auto& value) { Settings().Set(key, value); }

LocalTime ReadStamp(std::string_view key) { return DataManager::TimeStampToTime(Settings().GetInt(key)); }

/// A date that an older release kept as text takes the place of the stamp, once.
LocalTime ReadDate(std::string_view stampKey, std::string_view textKey) {
    // This is the usual path once the text has been converted.
    if (!Settings().Has(textKey)) return ReadStamp(stampKey);
    const LocalTime parsed = ParseOldDate(Settings().GetString(textKey));
    // If the text stayed, it would override the newer stamps of later saves at each launch. A text
    // in no known format gives kSaveEpoch and thus the stamp 0.
    Settings().Delete(textKey);
    Write(stampKey, DataManager::TimeToTimeStamp(parsed));
    return parsed;
}

// A map is stored as flat keys. A song "1169" at position 0 of songInfo has its id under
// songInfo_key0 and its fields under names such as songInfo_1169_star_easy, while songInfo_Count
// holds the size.
template <class Map>
void ReadMap(std::string_view name, Map& map) {
    const int count = std::min(Settings().GetInt(fmt::format("{}_Count", name)), kMostEntries);
    for (int i = 0; i < count; ++i) {
        const std::string idKey = fmt::format("{}_key{}", name, i);
        // A missing id skips only its own entry; the later positions are still read.
        if (!Settings().Has(idKey)) continue;
        typename Map::key_type id{};
        Read(idKey, id);
        EachField(map[id],
                  [&](const char* field, auto& value) { Read(fmt::format("{}_{}_{}", name, id, field), value); });
    }
}

void WriteMap(std::string_view name, auto& map) {
    // Entries of a formerly longer map stay in the store, but ReadMap stops at this count and does
    // not see them.
    Write(fmt::format("{}_Count", name), static_cast<int>(map.size()));
    int i = 0;
    for (auto& entry : map) {
        Write(fmt::format("{}_key{}", name, i++), entry.first);
        EachField(entry.second, [&](const char* field, auto& value) {
            Write(fmt::format("{}_{}_{}", name, entry.first, field), value);
        });
    }
}

void ReadStore(SaveData& save) {
    const auto read = [](const char* key, auto& field) { Read(key, field); };
    EachField(save, read);
    EachListPosition(save, true, read);
    EachListPosition(save, false, read);
    save.rateDate = ReadDate("rateTimeStamp", "rateDate");
    save.spinDate = ReadStamp("spinTimeStamp");
    save.rewardTime = ReadDate("rewardTimeStamp", "rewardTime");
    EachMap(save, [](const char* name, auto& map) { ReadMap(name, map); });

    MendSkin(save);
    // Indexing creates the entry when the store has none, so the default skin is unlocked on a
    // first launch too.
    save.skinDic[kFirstSkinId].isUnlock = true;
    // A trial lasts for one run.
    for (auto& [id, song] : save.songInfo) song.isTrial = false;
}

/// The file is decoded before the store is touched, and deleted only once the store holds its record.
bool ImportOldFile(const std::filesystem::path& file) {
    std::error_code failure;
    // With the error code, a file system failure does not throw but counts as no file.
    if (!exists(file, failure)) return false;
    try {
        // A throw while reading or decoding comes before the assignment, so the record keeps its
        // former state and the caller can fall back on the store.
        saved = DecodeOldSave(ReadFile(file, ZipUtils::kMostBytes));
    } catch (const std::exception& error) {
        LogWarning("{} cannot be imported: {}", file.string(), error.what());
        return false;
    }
    MendSkin(saved);
    // The store is emptied so that none of its earlier keys mix with the imported record.
    Settings().DeleteAll();
    DataManager::SaveGameDataToJson();
    // When the commit fails, the file stays and can be imported again at the next launch.
    if (Settings().Commit()) remove(file, failure);
    return true;
}

}  // namespace

SaveData& SaveData::Instance() { return saved; }

void SaveData::AddCoins(int amount) {
    // The sum is taken in 64 bits because an int overflow is undefined: 2147483647 + 1 is clamped
    // back to 2147483647. A negative amount lowers the balance.
    const long long sum = static_cast<long long>(coin) + amount;
    coin = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int& SongInfo::Stars(bool is3DMode, int difficulty) {
    // The result is a reference into the record, so assigning to it changes the stars. A
    // difficulty other than 1 or 2 counts as easy.
    if (difficulty == 2) return is3DMode ? star_hard : star_hard_2D;
    if (difficulty == 1) return is3DMode ? star_normal : star_normal_2D;
    return is3DMode ? star_easy : star_easy_2D;
}

void DataManager::LoadGameDataFromJson() {
    // A successful import has already filled both the record and the store, so the store is read
    // only without one.
    if (!ImportOldFile(*savePath)) ReadStore(saved);
}

void DataManager::SaveGameDataToJson() {
    SaveData& save = saved;
    const auto write = [](const char* key, auto& field) { Write(key, field); };
    EachField(save, write);
    // Only the current mode's position is written, and the other mode's keys are not touched.
    // ReadStore reads both.
    EachListPosition(save, save.Is3DMode, write);
    Write("rateTimeStamp", TimeToTimeStamp(save.rateDate));
    Write("spinTimeStamp", TimeToTimeStamp(save.spinDate));
    Write("rewardTimeStamp", TimeToTimeStamp(save.rewardTime));
    EachMap(save, [](const char* name, auto& map) { WriteMap(name, map); });
}

int DataManager::TimeToTimeStamp(LocalTime date) {
    // One day after kSaveEpoch gives 86400. Rounding to whole seconds means that a date can come
    // back up to half a second off.
    const auto seconds = std::chrono::round<std::chrono::seconds>(date - kSaveEpoch).count();
    // An int of seconds reaches about 68 years either way. A date beyond that becomes 0, which
    // reads back as never set.
    return std::in_range<int>(seconds) ? static_cast<int>(seconds) : 0;
}

LocalTime DataManager::TimeStampToTime(int stamp) { return kSaveEpoch + std::chrono::seconds(stamp); }

}  // namespace core
