/*
 * Fills the odds list of one box from the same table that the draw uses, while the percentages
 * come from a fixed array. Cells and percentages share one counter, so the order of the box's rows
 * in the table decides which number stands beside which reward.
 */
#include "ui/skins/InstructionPanel.h"

#include "ui/Grid.h"
#include "ui/skins/RewardLook.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
/// The percentages shown: the box's own skin, the lesser skins together, then its coin rows. "GameData/boxReward"
/// must agree with them.
constexpr std::array rewardWeight = {2, 2, 4, 6, 6, 10, 30, 40};
}  // namespace

void InstructionPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("item", item);
    bind.Field("itemContent", itemContent);
    bind.Action("onClose", this, &InstructionPanel::onClose);
}

void InstructionPanel::initView(int box) {
    int shown = 0;
    bool hasOther = false;
    for (const BoxReward& reward : *DataManager::skinBoxDataList) {
        if (reward.poolID != box) continue;
        RewardLook look(reward);
        if (IsSkin(reward) && reward.rewardType < kFirstBoxSkinId) {
            // The first lesser skin makes the "Other" cell and later ones are skipped before they
            // take a cell or a percentage.
            if (std::exchange(hasOther, true)) continue;
            look.name = "Other";
            look.picture = "draw_ui_skin_unknown";
        }
        Object& view = GridCell(*itemContent, *item, shown);
        look.ShowOn(view.At("Icon_name"), view.At("Icon_bar"), view.At("Icon_bar/Icon"));
        // The counter moves on only here, after GridCell has used it. A ninth cell would make at()
        // throw, as the array has eight entries.
        view.Need<Text>("Icon_txt").text = fmt::format("{}%", rewardWeight.at(shown++));
    }
}

}  // namespace ui
