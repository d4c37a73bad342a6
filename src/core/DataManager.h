#pragma once

#include <array>
#include <filesystem>

#include "core/SongData.h"
#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/assets/Assets.h"

namespace engine {
class Binder;
struct Sprite;
}  // namespace engine

namespace core {

/// A row of "GameData/skinData".
struct SkinData {
    enum Effect { kNone, kMoreHealth, kMoreCoins };
    void Bind(engine::Binder& bind);

    int id = 0;
    std::string name;
    int extraEffectType = kNone;
    float extraEffectValue = 0;
};

/// A row of "GameData/boxReward".
struct SkinBoxRewardData {
    void Bind(engine::Binder& bind);

    int id = 0, poolID = 0, rewardType = 0, rewardNum = 0, rewardWeights = 0;
    std::string memo;
};

/// A row of "GameData/spinReward".
struct SpinRewardData {
    void Bind(engine::Binder& bind);

    int rewardType = 0, rewardNum = 0;
    float rewardWeights = 0;
};

/// The built-in sprites under one path.
struct SpriteAtlas {
    /// Null when missing.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;

    std::string path;
};

/// The tables, paths and song archives of the run, and the load and save of `SaveData`. Main thread only.
class DataManager {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    using Songs = std::vector<SongPtr>;

    // At start-up, in this order.
    static void init();
    static void loadGameSpriteAtlas();
    static void LoadGameDataFromJson();

    /// Writes every key of the saved state; the store commits at the frame's end.
    static void SaveGameDataToJson();
    /// Seconds since 2020; 0 for a date too far off to be stored.
    static int TimeToTimeStamp(engine::LocalTime date);
    static engine::LocalTime TimeStampToTime(int stamp);

    /// The current mode's prefix of archive files and keys: "" or "2D/".
    static const char* ToString2D();
    /// Where the current mode keeps the song's two archives.
    static std::filesystem::path StageFile(const SongData& song);
    static std::filesystem::path MusicFile(const SongData& song);
    /// Both are on disk.
    static bool checkSongAssest(const SongData& song);
    /// Deletes both, so that the next start downloads them again.
    static void DeleteSongAssest(const SongData& song);
    static void ABUnload();
    /// Loads those that are on disk. A damaged one is deleted, so that the next attempt downloads it again.
    static void ABLoadAssets(const SongData& song);
    /// The song's loaded archives in the current mode, or null.
    static engine::Assets* StageArchive(const SongData& song);
    static engine::Assets* MusicArchive(const SongData& song);

    static void GoToMain();
    static void CheckIsFailLoad(const SongData& song);
    static void CheckIsManifestFailLoad(const SongData& song);

    /// The charts read in the current mode, by chart name. The modes make different tables of one chart.
    static ByName<SongPtr>& SongMainDic();
    /// One of them, or null. Allocates nothing.
    static const SongData* FindChart(std::string_view chartName);

    /// Every list entry by id; for a song of both modes, the 3D one.
    static inline engine::PerRun<std::map<int, SongPtr>> SongDataList;
    /// Each mode's songs in display order, and the same by pack.
    static inline engine::PerRun<Songs> SongList, Song2DList;
    static inline engine::PerRun<ByName<Songs>> SeriesSongDict, Series2DSongDict;
    static inline engine::PerRun<SpriteAtlas> songAtlas;

    static inline engine::PerRun<std::vector<SkinData>> skinDataList;
    static inline engine::PerRun<std::vector<SkinBoxRewardData>> skinBoxDataList;
    static inline engine::PerRun<std::vector<SpinRewardData>> spinRewardDataList;
    /// The runner's models under "Prefab/GameScene/", by skin index.
    static constexpr std::array<const char*, 6> skinList = {
        "ZAV", "skin_poppy_girlfrend", "skin_freddy", "skin_poppy", "Skin_blue", "skin_SugerGuy"};

    /// An older release's save file, the archive folder and the promotion cache.
    static inline engine::PerRun<std::filesystem::path> savePath, abBundlePath, promoPath;
    /// The asset server's base address.
    static inline engine::PerRun<std::string> downloadPath;
    /// The loaded stage and music archives.
    static inline engine::PerRun<ByName<std::shared_ptr<engine::Assets>>> ABDic, ABDic_music;
};

}  // namespace core
