#pragma once

#include "core/DataManager.h"
#include "core/SaveData.h"

// The skins and what their boxes give. Everything here takes a skin's id, not its row.
namespace ui {

/// Skins below this id are sold for coins; from it up, each has a box of its own.
inline constexpr int kFirstBoxSkinId = 104;
/// From this many draws on, a box gives its skin.
inline constexpr int kDrawsToGuarantee = 10;

inline const core::SkinData& SkinWithId(int id) { return core::DataManager::skinDataList->at(id - core::kFirstSkinId); }
inline core::SkinInfo& SavedSkin(int id) { return core::SaveData::Instance().skinDic[id]; }
/// The skin's name as the names of its pictures spell it.
std::string SkinKey(int id);

using BoxReward = core::SkinBoxRewardData;

inline bool IsSkin(const BoxReward& reward) { return reward.rewardType >= core::kFirstSkinId; }
/// The first row of the box table that gives the skin.
const BoxReward& RowOfSkin(int id);
/// Draws rewards from a box and adds them to the saved state; never a skin that the player has. If the player still
/// lacks the guaranteed skin (0 for none) before the last one, that is the skin.
std::vector<BoxReward> OpenBox(int box, int count, int guaranteedSkin);

}  // namespace ui
