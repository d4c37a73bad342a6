/*
 * Turns a box reward into a caption, a frame and a picture, then puts them on whatever objects the
 * caller passes.
 */
#pragma once

#include "ui/AtlasSprite.h"
#include "ui/skins/Skins.h"

namespace ui {

/// How a box's reward is pictured, when it is won and among the odds.
struct RewardLook {
    // Coins are captioned with their amount: 50 gives "50" and "box_ui_coin_50_2". A skin's
    // picture uses its lower-case name.
    explicit RewardLook(const BoxReward& reward) {
        if (IsSkin(reward)) {
            name = SkinWithId(reward.rewardType).name;
            frame = "box_ui_bg_skin_2";
            picture = fmt::format("box_ui_skin_{}_2", SkinKey(reward.rewardType));
        } else {
            name = std::to_string(reward.rewardNum);
            frame = "box_ui_bg_coin_2";
            picture = fmt::format("box_ui_coin_{}_2", reward.rewardNum);
        }
    }

    // Reads the fields at the time of the call, so a caller may replace some of them first, as
    // InstructionPanel does for "Other".
    void ShowOn(engine::Object& nameText, engine::Object& frameImage, engine::Object& pictureImage) const {
        nameText.Need<engine::Text>().text = name;
        SetAtlasSprite(frameImage.Need<engine::Image>(), frame);
        SetAtlasSprite(pictureImage.Need<engine::Image>(), picture);
    }

    std::string name, frame, picture;
};

}  // namespace ui
