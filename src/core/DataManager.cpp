/*
 * Reads the skin and reward tables, works out where a song's archives lie on disk and keeps the
 * opened ones in memory. init has to run first, and after Config::Current is set, since archive
 * paths are built on abBundlePath and downloadPath is copied from the configuration. A song's
 * files and its keys in ABDic and ABDic_music both begin with the current mode's prefix.
 * ABLoadAssets stores archives under those keys, and StageArchive and MusicArchive find them again
 * only while the mode is the same.
 */
#include "core/DataManager.h"

#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "ui/UIManager.h"
#include "ui/loading/DownloadMgr.h"

namespace core {

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Archives = DataManager::ByName<std::shared_ptr<Assets>>;

PerRun<DataManager::ByName<SongPtr>> charts3D, charts2D;

template <class Row>
std::vector<Row> ReadTable(const std::string& path) {
    std::vector<Row> table;
    // Each JSON element gets a fresh row that starts from the struct's default values, and the
    // rows keep the file's order.
    for (const Json& row : ParseJson(path, Resources().ReadText(path)))
        Binder::Fill(table.emplace_back(), row, {Resources()});
    return table;
}

std::string StageName(const SongData& song) { return song.SongScene + "_" + song.Player2; }
// With SongScene "A" and Player2 "B" the key is "A_B" in 3D and "2D/A_B" in 2D. SongName plays no
// part, so songs that agree in the other two share one stage archive.
std::string StageKey(const SongData& song) { return DataManager::ToString2D() + StageName(song); }
std::string MusicKey(const SongData& song) { return DataManager::ToString2D() + song.SongScene + "_" + song.SongName; }

bool IsOnDisk(const fs::path& file) {
    std::error_code unreadable;
    // The error_code overload does not throw: a file that cannot be examined counts as absent.
    return is_regular_file(file, unreadable);
}

void Delete(const fs::path& file) {
    std::error_code ignored;
    remove(file, ignored);
}

void LoadArchive(Archives& loaded, const std::string& key, const fs::path& file) {
    if (!IsOnDisk(file)) return;
    try {
        // OpenArchive finishes before the table changes, so if it throws, an entry already under
        // this key stays.
        loaded.insert_or_assign(key, Assets::OpenArchive(file, App().resources));
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
        Delete(file);
    }
}

template <class T>
T* Lookup(const DataManager::ByName<std::shared_ptr<T>>& table, std::string_view key) {
    const auto found = table.find(key);
    // The pointer is borrowed from the table's shared_ptr. Do not keep an archive's pointer past
    // ABUnload.
    return found == table.end() ? nullptr : found->second.get();
}

}  // namespace

void SkinData::Bind(Binder& bind) {
    // The quoted names are the fields' names in the data, so renaming one here means renaming it
    // in the table too.
    bind.Field("id", id);
    bind.Field("name", name);
    bind.Field("extraEffectType", extraEffectType);
    bind.Field("extraEffectValue", extraEffectValue);
}

void SkinBoxRewardData::Bind(Binder& bind) {
    bind.Field("id", id);
    bind.Field("poolID", poolID);
    bind.Field("rewardType", rewardType);
    bind.Field("rewardNum", rewardNum);
    bind.Field("rewardWeights", rewardWeights);
    bind.Field("memo", memo);
}

void SpinRewardData::Bind(Binder& bind) {
    bind.Field("rewardType", rewardType);
    bind.Field("rewardNum", rewardNum);
    bind.Field("rewardWeights", rewardWeights);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    return Resources().Find<Sprite>(fmt::format("{}/{}", path, name));
}

void DataManager::init() {
    const fs::path& data = App().settings.dataFolder;
    savePath = data / "SavaData/data.json";
    abBundlePath = data / "abBundle";
    promoPath = data / "Promotion/savePath/";
    downloadPath = Config::Current().assetServer;
    Log("song archives are kept in {}", abBundlePath->string());

    skinDataList = ReadTable<SkinData>("GameData/skinData");
    skinBoxDataList = ReadTable<SkinBoxRewardData>("GameData/boxReward");
    spinRewardDataList = ReadTable<SpinRewardData>("GameData/spinReward");
}

void DataManager::loadGameSpriteAtlas() { songAtlas->path = "SpriteAtlas/SongAtlas"; }

const char* DataManager::ToString2D() { return SaveData::Instance().Is3DMode ? "" : "2D/"; }

fs::path DataManager::StageFile(const SongData& song) { return *abBundlePath / StageKey(song); }

// Only the file name ends in "_music". For SongScene "A" and SongName "S" in 3D, the file is
// "A_S_music" and the key in ABDic_music is "A_S".
fs::path DataManager::MusicFile(const SongData& song) { return *abBundlePath / (MusicKey(song) + "_music"); }

bool DataManager::checkSongAssest(const SongData& song) {
    return IsOnDisk(StageFile(song)) && IsOnDisk(MusicFile(song));
}

void DataManager::DeleteSongAssest(const SongData& song) {
    // Other songs with the same SongScene and Player2 use this file as well and will then fail
    // checkSongAssest.
    Delete(StageFile(song));
    Delete(MusicFile(song));
}

void DataManager::ABUnload() {
    ABDic->clear();
    ABDic_music->clear();
}

void DataManager::ABLoadAssets(const SongData& song) {
    Log("loading {}", StageFile(song).string());
    LoadArchive(ABDic, StageKey(song), StageFile(song));
    LoadArchive(ABDic_music, MusicKey(song), MusicFile(song));
    if (MusicArchive(song)) Log("loaded {}", MusicFile(song).string());
}

Assets* DataManager::StageArchive(const SongData& song) { return Lookup(*ABDic, StageKey(song)); }

Assets* DataManager::MusicArchive(const SongData& song) { return Lookup(*ABDic_music, MusicKey(song)); }

void DataManager::GoToMain() {
    ui::UIManager& panels = ui::UIManager::Instance();
    if (panels.IsActive(ui::UIType::GAMEOVER)) panels.HidePanel(ui::UIType::GAMEOVER, false);
    panels.HidePanel(ui::UIType::LOAD, false);
    ui::DownloadMgr::Instance().ClearAllDownloads();
    PlaySound(MusicName::tap);
}

// Uses StageName, not StageKey, so the name has no mode prefix and is the same in 3D and 2D.
void DataManager::CheckIsFailLoad(const SongData& song) { Delete(*abBundlePath / (StageName(song) + ".temp")); }

void DataManager::CheckIsManifestFailLoad(const SongData& song) {
    Delete(*abBundlePath / (StageName(song) + ".manifest.temp"));
}

// Hands out the live table of the mode set at this moment. A reference kept across a mode switch
// still points to the old mode's charts.
DataManager::ByName<SongPtr>& DataManager::SongMainDic() { return SaveData::Instance().Is3DMode ? charts3D : charts2D; }

const SongData* DataManager::FindChart(std::string_view chartName) { return Lookup(SongMainDic(), chartName); }

}  // namespace core
