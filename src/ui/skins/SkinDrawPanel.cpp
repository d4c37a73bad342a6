/*
 * Sells draws from the boxes of the skins from kFirstBoxSkinId up, one item per skin.
 * SkinDrawPanel makes the items; each finds its box through its skin, and a payment raises the
 * skin's draw count and hands over to SkinBoxPanel, which draws and saves. The DataRefresh posted
 * when the rewards are claimed comes back to uiRefresh and RefreshUI, which show the new progress
 * and balance.
 */
#include "ui/skins/SkinDrawPanel.h"

#include "ui/AtlasSprite.h"
#include "ui/Coins.h"
#include "ui/Grid.h"
#include "ui/ListInset.h"
#include "ui/skins/InstructionPanel.h"
#include "ui/skins/SkinBoxPanel.h"
#include "ui/skins/Skins.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
// Ten draws at once cost 200 less than ten single ones.
constexpr int kSinglePrice = 200, kTenPrice = 1800;
// Skin() adds kFirstSkinId + 1 again, so this item stands for skin 104 and the one two places
// later for 106.
constexpr int kFirstItemId = kFirstBoxSkinId - kFirstSkinId - 1;
constexpr ListInset kDrawListInset{60, 1};
}  // namespace

void DrawItem::Bind(Binder& bind) {
    bind.Field("itemNameTxt", itemNameTxt);
    bind.Field("itemBgImg", itemBgImg);
    bind.Field("itemProImg", itemProImg);
    bind.Field("portrait", portrait);
    bind.Action("onCoinPay", this, &DrawItem::onCoinPay);
    bind.Action("onInstructionView", this, &DrawItem::onInstructionView);
}

int DrawItem::Skin() const { return kFirstSkinId + itemId + 1; }

void DrawItem::initItem(int id) {
    itemId = id;
    // Needs itemId to be set, as Skin() is computed from it. RowOfSkin throws if no box holds the
    // skin.
    boxId = RowOfSkin(Skin()).poolID;
    itemNameTxt->text = SkinWithId(Skin()).name;
    itemBgImg->sprite = Resources().Load<Sprite>("UIPanel/SkinDrawPanel/image/draw_ui_bg_" + SkinKey(Skin()));
    SetAtlasSprite(*portrait, "skin_ui_character_" + SkinKey(Skin()));
    Self().Need<Text>("single/txt").text = std::to_string(kSinglePrice);
    Self().Need<Text>("ten/txt").text = std::to_string(kTenPrice);
    // Each call adds a listener, so an item should be initialised once.
    DataBus::AddListener(DataEvent::DataRefresh, this, &DrawItem::uiRefresh);
    uiRefresh();
}

void DrawItem::uiRefresh() {
    const SkinInfo& skin = SavedSkin(Skin());
    // The count is not reset at the guarantee: 7 draws fill 0.7 of the bar, while 13 fill it whole
    // and the text reads "13/10".
    itemProImg->fillAmount = std::min(1.0f, static_cast<float>(skin.drawTimes) / kDrawsToGuarantee);
    itemProImg->Self().GetInChildren<Text>()->text = fmt::format("{}/{}", skin.drawTimes, kDrawsToGuarantee);
    Self().At("Having").SetActive(skin.isUnlock);
    Self().At("lock").SetActive(!skin.isUnlock);
}

void DrawItem::onCoinPay(bool single) {
    if (!Spend(single ? kSinglePrice : kTenPrice)) return;
    // The local takes the total after the addition. It is raised before the box opens so that the
    // box's save includes it. From 9, a single draw reaches 10 and passes the skin as guaranteed;
    // ten at once do so from any count. Later draws pass it too, and OpenBox ignores it once the
    // skin is owned.
    const int drawTimes = SavedSkin(Skin()).drawTimes += single ? 1 : SkinBoxPanel::kManyRewards;
    // The box saves, so the price never reaches the disk without its prize.
    UIManager::Instance()
        .ShowPanel<SkinBoxPanel>(UIType::SKINBOX, false)
        .initBox(single, boxId, drawTimes >= kDrawsToGuarantee ? Skin() : 0);
}

void DrawItem::onInstructionView() {
    UIManager::Instance().ShowPanel<InstructionPanel>(UIType::INSTRUCTION, false).initView(boxId);
}

void SkinDrawPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("drawItem", drawItem);
    bind.Field("itemContent", itemContent);
    bind.Field("drawScrollTs", drawScrollTs);
    bind.Field("coinTxt", coinTxt);
    bind.Action("onCoinShopClick", this, &SkinDrawPanel::onCoinShopClick);
    bind.Action("onClose", this, &SkinDrawPanel::onClose);
}

void SkinDrawPanel::OnCreate() {
    // Skins below kFirstBoxSkinId have no box of their own, so their rows are taken off the count.
    const int boxes = std::ssize(DataManager::skinList) - (kFirstBoxSkinId - kFirstSkinId);
    for (int k = 0; k < boxes; ++k) GridCell(*itemContent, *drawItem, k).Need<DrawItem>().initItem(kFirstItemId + k);
    DataBus::AddListener(DataEvent::DataRefresh, this, &SkinDrawPanel::RefreshUI);
    kDrawListInset.OnCreate(this, *drawScrollTs);
}

void SkinDrawPanel::OnEnable() { kDrawListInset.OnEnable(*drawScrollTs); }

void SkinDrawPanel::RefreshUI() { ShowBalance(*coinTxt); }

}  // namespace ui
