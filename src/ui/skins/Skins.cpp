/*
 * Looks up skins and their boxes and carries out the draws. OpenBox changes the saved state as it
 * goes, so each draw already sees what the one before it unlocked.
 */
#include "ui/skins/Skins.h"

#include "core/LetterCase.h"
#include "engine/Log.h"
#include "ui/PickByWeight.h"

namespace ui {

using namespace engine;
using namespace core;

std::string SkinKey(int id) { return LowerCase(SkinWithId(id).name); }

const BoxReward& RowOfSkin(int id) {
    const auto found = std::ranges::find(*DataManager::skinBoxDataList, id, &BoxReward::rewardType);
    // Also stops a guarantee for a skin that the box table lacks.
    if (found == DataManager::skinBoxDataList->end()) throw Error("no box holds skin {}", id);
    return *found;
}

std::vector<BoxReward> OpenBox(int box, int count, int guaranteedSkin) {
    std::vector<BoxReward> rewardList = DataManager::skinBoxDataList, rewards;
    for (int i = 0; i < count; ++i) {
        // Repeated before each draw, so a skin won earlier in this call can't come twice. Coin
        // rows stay and may repeat.
        std::erase_if(rewardList, [box](const BoxReward& row) {
            return row.poolID != box || (IsSkin(row) && SavedSkin(row.rewardType).isUnlock);
        });
        // The result can be shorter than count, or empty.
        if (rewardList.empty()) break;
        // Checked on the last draw alone: if one of the first nine of ten gives the skin, the
        // tenth is an ordinary draw.
        const bool owed = i == count - 1 && guaranteedSkin > 0 && !SavedSkin(guaranteedSkin).isUnlock;
        const BoxReward& reward = rewards.emplace_back(owed ? RowOfSkin(guaranteedSkin) : *PickByWeight(rewardList));
        if (IsSkin(reward))
            SavedSkin(reward.rewardType).isUnlock = true;
        else
            SaveData::Instance().AddCoins(reward.rewardNum);
    }
    return rewards;
}

}  // namespace ui
