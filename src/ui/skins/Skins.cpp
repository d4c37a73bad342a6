#include "ui/skins/Skins.h"

#include "core/GameConfig.h"
#include "ui/PickByWeight.h"
#include "ui/UIManager.h"

namespace ui {

using namespace engine;
using namespace core;

std::string SkinKey(int id) {
    std::string key = SkinWithId(id).name;
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key;
}

bool Spend(int price) {
    if (SaveData::Instance().coin < price) {
        UIManager::Instance().ShowTip(GameStrings::LackOfCoin);
        return false;
    }
    SaveData::Instance().coin -= price;
    return true;
}

const BoxReward& RowOfSkin(int id) {
    const auto found = std::ranges::find(*DataManager::skinBoxDataList, id, &BoxReward::rewardType);
    if (found == DataManager::skinBoxDataList->end()) throw Error("no box holds skin {}", id);
    return *found;
}

std::vector<BoxReward> OpenBox(int box, int count, int guaranteedSkin) {
    std::vector<BoxReward> rewardList = DataManager::skinBoxDataList, rewards;
    for (int i = 0; i < count; ++i) {
        std::erase_if(rewardList, [box](const BoxReward& row) {
            return row.poolID != box || (IsSkin(row) && SavedSkin(row.rewardType).isUnlock);
        });
        if (rewardList.empty()) break;
        const bool owed = i == count - 1 && guaranteedSkin > 0 && !SavedSkin(guaranteedSkin).isUnlock;
        const BoxReward& reward = rewards.emplace_back(owed ? RowOfSkin(guaranteedSkin) : *PickByWeight(rewardList));
        if (IsSkin(reward))
            SavedSkin(reward.rewardType).isUnlock = true;
        else
            SaveData::Instance().coin += reward.rewardNum;
    }
    return rewards;
}

}  // namespace ui
