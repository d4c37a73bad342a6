// The saved record, its keys in the store, and the import of an older release's file.

#include "core/SaveData.h"

#include <date/date.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/DataManager.h"
#include "core/ZipUtils.h"
#include "engine/scene/Binder.h"
#include "engine/store/Store.h"

namespace core {

using namespace engine;
using namespace std::chrono_literals;

namespace {

PerRun<SaveData> instance;

/// No real list comes near it; a damaged count must not stall the launch.
constexpr int kMostEntries = 10'000;

// Each record's plain fields, under the names that both the store and the old file know them by.

void EachField(SaveData& save, auto visit) {
    visit("coin", save.coin);
    visit("Sensitivity", save.Sensitivity);
    visit("musicSwitch", save.musicSwitch);
    visit("soundSwitch", save.soundSwitch);
    visit("vibrateValue", save.vibrateValue);
    visit("caliBrateValue", save.caliBrateValue);
    visit("IsRemoveAd", save.IsRemoveAd);
    visit("IsUnlimited", save.IsUnlimited);
    visit("skinId", save.skinId);
    visit("isAcceptProctol", save.isAcceptProctol);
    visit("isAcceptProctolForAd", save.isAcceptProctolForAd);
    visit("isRate", save.isRate);
}

void EachField(SkinInfo& skin, auto visit) {
    visit("drawTimes", skin.drawTimes);
    visit("isUnlock", skin.isUnlock);
}

void EachField(SongInfo& song, auto visit) {
    visit("isPlay", song.isPlay);
    visit("isUnlock", song.isUnlock);
    visit("isTrial", song.isTrial);
    visit("star_easy", song.star_easy);
    visit("star_normal", song.star_normal);
    visit("star_hard", song.star_hard);
    visit("star_easy_2D", song.star_easy_2D);
    visit("star_normal_2D", song.star_normal_2D);
    visit("star_hard_2D", song.star_hard_2D);
}

void EachField(SongDiff& choice, auto visit) { visit("DiffValu", choice.DiffValu); }

void EachListPosition(SaveData& save, bool is3DMode, auto visit) {
    if (is3DMode) {
        visit("MainScrollcontentY", save.MainScrollcontentY);
        visit("MainTypeid", save.MainTypeid);
    } else {
        visit("MainScrollcontentY_2D", save.MainScrollcontentY_2D);
        visit("MainTypeid_2D", save.MainTypeid_2D);
    }
}

void EachMap(SaveData& save, auto visit) {
    visit("skinDic", save.skinDic);
    visit("songInfo", save.songInfo);
    visit("songDiff", save.songDiff);
}

/// Older releases wrote dates in the device's own format.
LocalTime ParseDate(std::string_view text) {
    for (const char* format : {"%FT%T", "%F %T", "%m/%d/%Y %T", "%d/%m/%Y %T", "%Y/%m/%d %T", "%d.%m.%Y %T", "%F"}) {
        std::istringstream stream{std::string(text)};
        date::sys_seconds parsed;
        if (!date::from_stream(stream, format, parsed)) continue;
        const bool afterNoon = parsed - floor<std::chrono::days>(parsed) >= 12h;
        if (text.ends_with(afterNoon ? "AM" : "PM")) parsed += afterNoon ? -12h : 12h;
        return LocalTime(parsed.time_since_epoch());
    }
    return kSaveEpoch;
}

void MendSkin(SaveData& save) {
    if (save.skinId < 0 || save.skinId >= std::ssize(DataManager::skinList)) save.skinId = 0;
}

// The store. An absent key leaves the field at its default.

void Read(std::string_view key, int& field) { field = Settings().GetInt(key, field); }
void Read(std::string_view key, bool& field) { field = Settings().GetInt(key, field) == 1; }
void Read(std::string_view key, float& field) { field = Settings().GetFloat(key, field); }
void Read(std::string_view key, std::string& field) { field = Settings().GetString(key); }

void Write(std::string_view key, bool flag) { Settings().Set(key, flag ? 1 : 0); }
void Write(std::string_view key, const auto& value) { Settings().Set(key, value); }

LocalTime ReadStamp(std::string_view key) { return DataManager::TimeStampToTime(Settings().GetInt(key)); }

/// A date that an older release kept as text takes the place of the stamp, once.
LocalTime ReadDate(std::string_view stampKey, std::string_view textKey) {
    if (!Settings().Has(textKey)) return ReadStamp(stampKey);
    const LocalTime parsed = ParseDate(Settings().GetString(textKey));
    Settings().Delete(textKey);
    Write(stampKey, DataManager::TimeToTimeStamp(parsed));
    return parsed;
}

template <class Map>
void ReadMap(std::string_view name, Map& map) {
    const int count = std::min(Settings().GetInt(fmt::format("{}_Count", name)), kMostEntries);
    for (int i = 0; i < count; ++i) {
        const std::string idKey = fmt::format("{}_key{}", name, i);
        if (!Settings().Has(idKey)) continue;
        typename Map::key_type id{};
        Read(idKey, id);
        EachField(map[id],
                  [&](const char* field, auto& value) { Read(fmt::format("{}_{}_{}", name, id, field), value); });
    }
}

void WriteMap(std::string_view name, auto& map) {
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
    save.skinDic[kFirstSkinId].isUnlock = true;
    // A trial lasts for one run.
    for (auto& [id, song] : save.songInfo) song.isTrial = false;
}

// The old file. An absent or null member leaves the field at its default; one of another type is an error.

const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) throw Error("expected an object holding {}", name);
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

auto Importer(const Json& object) {
    return [&object](const char* name, auto& field) {
        const Json* value = Member(object, name);
        if (!value) return;
        if (value->is_number() && std::abs(value->get<double>()) > INT_MAX) throw Error("{} is out of range", name);
        value->get_to(field);
    };
}

LocalTime ImportDate(const Json& object, const char* name) {
    const Json* text = Member(object, name);
    return text && text->is_string() ? ParseDate(text->get<std::string>()) : kSaveEpoch;
}

template <class Map>
void ImportMap(const Json& entries, Map& map) {
    for (const auto& entry : entries.get_ref<const Json::object_t&>()) {
        if constexpr (std::is_same_v<typename Map::key_type, int>)
            EachField(map[std::stoi(entry.first)], Importer(entry.second));
        else
            EachField(map[entry.first], Importer(entry.second));
    }
}

SaveData DecodeOldFile(const std::filesystem::path& file) {
    const Json record = ParseJson("its content", ZipUtils::DecompressString(ReadFile(file, ZipUtils::kMostBytes)));

    SaveData save;
    EachField(save, Importer(record));
    EachListPosition(save, true, Importer(record));
    EachListPosition(save, false, Importer(record));
    save.rateDate = ImportDate(record, "rateDate");
    save.spinDate = ImportDate(record, "spinDate");
    save.rewardTime = ImportDate(record, "rewardTime");
    EachMap(save, [&](const char* name, auto& map) {
        if (const Json* entries = Member(record, name)) ImportMap(*entries, map);
    });
    MendSkin(save);
    return save;
}

/// The file is decoded before the store is touched, and deleted only once the store holds its record.
bool ImportOldFile(const std::filesystem::path& file) {
    std::error_code failure;
    if (!exists(file, failure)) return false;
    try {
        instance = DecodeOldFile(file);
    } catch (const std::exception& error) {
        LogWarning("{} cannot be imported: {}", file.string(), error.what());
        return false;
    }
    Settings().DeleteAll();
    DataManager::SaveGameDataToJson();
    if (Settings().Commit()) remove(file, failure);
    return true;
}

}  // namespace

SaveData& SaveData::Instance() { return instance; }

int& SongInfo::Stars(bool is3DMode, int difficulty) {
    if (difficulty == 2) return is3DMode ? star_hard : star_hard_2D;
    if (difficulty == 1) return is3DMode ? star_normal : star_normal_2D;
    return is3DMode ? star_easy : star_easy_2D;
}

void DataManager::LoadGameDataFromJson() {
    if (!ImportOldFile(*savePath)) ReadStore(instance);
}

void DataManager::SaveGameDataToJson() {
    SaveData& save = instance;
    const auto write = [](const char* key, auto& field) { Write(key, field); };
    EachField(save, write);
    EachListPosition(save, save.Is3DMode, write);
    Write("rateTimeStamp", TimeToTimeStamp(save.rateDate));
    Write("spinTimeStamp", TimeToTimeStamp(save.spinDate));
    Write("rewardTimeStamp", TimeToTimeStamp(save.rewardTime));
    EachMap(save, [](const char* name, auto& map) { WriteMap(name, map); });
}

int DataManager::TimeToTimeStamp(LocalTime date) {
    const auto seconds = std::chrono::round<std::chrono::seconds>(date - kSaveEpoch).count();
    return std::in_range<int>(seconds) ? static_cast<int>(seconds) : 0;
}

LocalTime DataManager::TimeStampToTime(int stamp) { return kSaveEpoch + std::chrono::seconds(stamp); }

}  // namespace core
