#pragma once

#include <map>
#include <string>

#include "engine/Application.h"

namespace core {

/// Stored dates count their seconds from here, and a date that was never set reads as this.
inline constexpr engine::LocalTime kSaveEpoch = std::chrono::local_days(std::chrono::year(2020) / 1 / 1);

/// The default skin, which is always unlocked. Row r of the skin table is skin `kFirstSkinId` + r.
inline constexpr int kFirstSkinId = 101;

struct SongInfo {
    bool isPlay = false, isUnlock = false, isTrial = false;
    /// The best stars, 0 to 3.
    int star_easy = 0, star_normal = 0, star_hard = 0;
    int star_easy_2D = 0, star_normal_2D = 0, star_hard_2D = 0;

    /// The best stars of a mode for a `DiffValu`.
    int& Stars(bool is3DMode, int difficulty);
};

struct SongDiff {
    /// 0 easy, 1 normal, 2 hard.
    int DiffValu = 0;
};

struct SkinInfo {
    /// Draws or videos counted toward the skin.
    int drawTimes = 0;
    bool isUnlock = false;
};

/// The player's saved state. Change it, then call `DataManager::SaveGameDataToJson`.
struct SaveData {
    static SaveData& Instance();

    /// The chart name's ending for a `DiffValu`.
    static const char* Diff(int difficulty) { return difficulty == 2 ? "-hard" : difficulty == 1 ? "" : "-easy"; }

    int coin = 0;
    /// Credits coins. The balance stops at the largest int rather than wrapping round.
    void AddCoins(int amount);

    bool musicSwitch = true, soundSwitch = true;
    /// 0 to 100.
    int vibrateValue = 50;
    /// Milliseconds by which the notes arrive later.
    int caliBrateValue = 0;
    bool IsRemoveAd = false, IsUnlimited = false;
    /// The last rating prompt.
    engine::LocalTime rateDate = kSaveEpoch;
    /// The row of the skin in use, not its id.
    int skinId = 0;
    /// The first song has been finished.
    bool isAcceptProctol = false;
    /// The terms have been accepted.
    bool isAcceptProctolForAd = false;
    bool isRate = false;
    /// The last daily reward, and the last free spin.
    engine::LocalTime rewardTime = kSaveEpoch, spinDate = kSaveEpoch;
    /// Of the 3D steering, 0 to 1.
    float Sensitivity = 0.5f;

    std::map<int, SkinInfo> skinDic;
    std::map<std::string, SongInfo, std::less<>> songInfo;
    std::map<std::string, SongDiff, std::less<>> songDiff;

    /// Each mode's selected pack tab and list position.
    int MainTypeid = 0, MainTypeid_2D = 0;
    float MainScrollcontentY = 0, MainScrollcontentY_2D = 0;

    // The rest is never saved.
    bool Is3DMode = true;
    /// Bonus terms of the scoring.
    float coinper = 0, hpper = 0, scoreper = 0;
    float skin_coin_Per_sum = 0, skin_score_sum = 0, skin_hp_Per_sum = 0, skin_coin_Int_sum = 0, skin_hp_Int_sum = 0;
    bool IsBattleMode = false, Other_IsOffNet = false;
};

}  // namespace core
