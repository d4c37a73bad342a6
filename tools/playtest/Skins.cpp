// The skin page, the draws and the model that a skin puts on the road.
#include <nlohmann/json.hpp>
#include <ranges>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/scene/World.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"
#include "ui/skins/SkinDrawPanel.h"
#include "ui/skins/SkinPanel.h"

namespace playtest {

using namespace engine;
using namespace core;

namespace {

/// The skin's box while the draws are open, else its tile on the topmost skin page.
Object& FindSkin(int id) {
    for (const ui::DrawItem* row : World::Root().AllInChildren<ui::DrawItem>())
        if (row->IsLive() && row->Skin() == id) return row->Self();
    const auto tiles = World::Root().AllInChildren<ui::SkinItem>();
    for (const ui::SkinItem* tile : tiles | std::views::reverse)
        if (tile->IsLive() && kFirstSkinId + tile->skinId == id) return tile->Self();
    throw Error("nothing shows skin {}", id);
}

/// The id of the skin whose model is shown at or below the object; 0 for none.
int SkinShown(const Object* object) {
    if (!object || !object->IsActive()) return 0;
    for (int row = 0; row < std::ssize(DataManager::skinList); ++row)
        if (object->name.starts_with(fmt::format("{}(", DataManager::skinList[row]))) return kFirstSkinId + row;
    for (const Object* child : object->Children())
        if (const int id = SkinShown(child)) return id;
    return 0;
}

}  // namespace

void AddSkinWords(Player& player) {
    player.AddCommand("skin", [&player](Words words) { player.tapScope = FindSkin(int(Number(Argument(words, 0)))); });
    player.AddName("previewSkin", [] { return SkinShown(GameManager::Instance().previewObj); });
    player.AddName("runnerSkin", [] { return SkinShown(GameManager::Instance().playerObj); });
}

}  // namespace playtest
