#pragma once

#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "engine/ui/Canvas.h"
#include "ui/UIManager.h"

namespace ui {

inline void ShowBalance(engine::Text& counter) { counter.text = std::to_string(core::SaveData::Instance().coin); }

/// Takes the price from the balance, or tells the player that it is too low. The caller saves.
inline bool Spend(int price) {
    int& balance = core::SaveData::Instance().coin;
    if (balance < price) {
        UIManager::Instance().ShowTip(core::GameStrings::LackOfCoin);
        return false;
    }
    balance -= price;
    return true;
}

}  // namespace ui
