/*
 * Runs the skin page, where the skin in use and the skin in the preview are kept apart: the first
 * in the saved skinId, the second in GameManager's curPreviewSkinId. Both are table rows, and
 * kFirstSkinId is added wherever an id is needed. Items and page talk through the buses:
 * PreviewSkin moves the highlight and the caption, while changeSkin and DataRefresh redraw the
 * buttons. A sender must set the shared value before it posts, because the listeners read it
 * rather than receive it.
 */
#include "ui/skins/SkinPanel.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "engine/tween/Tween.h"
#include "ui/AtlasSprite.h"
#include "ui/Coins.h"
#include "ui/Grid.h"
#include "ui/ListInset.h"
#include "ui/UIManager.h"
#include "ui/skins/Skins.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
// One price for all the skins sold for coins.
constexpr int kSkinPrice = 1000;
constexpr ListInset kInset{220, 120};
}  // namespace

void SkinItem::Bind(Binder& bind) {
    bind.Field("previewImg", previewImg);
    bind.Field("selectImg_cg", selectImg_cg);
    bind.Field("skinTxt", skinTxt);
    bind.Field("btn_obj", btn_obj);
    bind.Action("onUse", this, &SkinItem::onUse);
    bind.Action("onCoinBtn", this, &SkinItem::onCoinBtn);
    bind.Action("onPreview", this, &SkinItem::onPreview);
    bind.Action("onDrawView", this, &SkinItem::onDrawView);
}

void SkinItem::OnCreate() {
    DataBus::AddListener(DataEvent::DataRefresh, this, &SkinItem::reFreshUI);
    MenuBus::AddListener(GameEvent::changeSkin, this, &SkinItem::reFreshUI);
    // Each item compares itself with the shared row, so one post lights the new item and darkens
    // the old one.
    MenuBus::AddListener(GameEvent::PreviewSkin, this,
                         [this] { Highlight(GameManager::Instance().curPreviewSkinId == skinId); });
}

void SkinItem::initItem(int row) {
    skinId = row;
    skinTxt->text = SkinWithId(kFirstSkinId + row).name;
    SetAtlasSprite(*previewImg, "skin_ui_character_" + SkinKey(kFirstSkinId + row));
    btn_obj->Need<Text>("coin/txt").text = std::to_string(kSkinPrice);
    reFreshUI();
}

// Shows the one button whose object name matches the state: "used", "use", "coin" or "draw". A
// locked skin 103 gets "coin" and a locked 104 "draw"; the first skin is excluded from sale. The
// highlight goes back to the skin in use, so a different preview needs a PreviewSkin post
// afterwards.
void SkinItem::reFreshUI() {
    const int id = kFirstSkinId + skinId;
    const bool used = SaveData::Instance().skinId == skinId, forSale = id > kFirstSkinId && id < kFirstBoxSkinId;
    const std::string_view shown = used ? "used" : SavedSkin(id).isUnlock ? "use" : forSale ? "coin" : "draw";
    for (Object* button : btn_obj->Children()) button->SetActive(button->name == shown);
    Highlight(used);
}

void SkinItem::onUse() {
    PlaySound(MusicName::tap);
    Use();
}

void SkinItem::onCoinBtn() {
    // A failed payment changes nothing here beyond playing the tap sound.
    if (!Spend(kSkinPrice)) return PlaySound(MusicName::tap);
    PlaySound(MusicName::unlock);
    SavedSkin(kFirstSkinId + skinId).isUnlock = true;
    DataBus::PostNotification(DataEvent::DataRefresh, this);
    // Puts the bought skin on at once, and its save also stores the unlock and the payment.
    Use();
}

void SkinItem::onPreview() {
    PlaySound(MusicName::tap);
    Preview();
}

void SkinItem::onDrawView() { UIManager::Instance().ShowPanel(UIType::SKINDRAW, true); }

void SkinItem::Use() {
    SaveData::Instance().skinId = skinId;
    DataManager::SaveGameDataToJson();
    // Goes before Preview, because reFreshUI sets the highlight by use and Preview then sets it by
    // what is shown.
    MenuBus::PostNotification(GameEvent::changeSkin, this);
    Preview();
}

void SkinItem::Preview() {
    // Set before the posts, since the highlight and ShowCaption both read it.
    GameManager::Instance().curPreviewSkinId = skinId;
    MenuBus::PostNotification(GameEvent::PreviewSkin, this);
    MenuIntBus::PostNotification(GameEvent::ShowPlayerAnim, this, skinId);
    // The picture shrinks at once and springs back to full size as a response to the tap.
    previewImg->Self().scale = Vec3(0.7f);
    tween::Scale(previewImg->Self(), 1, 0.35f).SetEase(Ease::OutBack);
}

void SkinPanel::Bind(Binder& bind) {
    bind.Field("skinLayout", skinLayout);
    bind.Field("skinScrollTs", skinScrollTs);
    bind.Field("effectTs", effectTs);
    bind.Field("previewNameTxt", previewNameTxt);
    bind.Field("coinTxt", coinTxt);
}

void SkinPanel::OnCreate() {
    const auto item = Resources().Load<Prefab>("UIPanel/MainPanel/prefab/skinItem");
    for (int row = 0; row < std::ssize(DataManager::skinList); ++row)
        GridCell(*skinLayout, *item, row).Need<SkinItem>().initItem(row);
    MenuBus::AddListener(GameEvent::PreviewSkin, this, &SkinPanel::ShowCaption);
    // DataRefresh makes each item highlight the skin in use, even while another is previewed.
    // Posting PreviewSkin again corrects that, so this listener must run after those of the items
    // and is added once the cells are made.
    DataBus::AddListener(DataEvent::DataRefresh, this, [this] {
        ShowBalance(*coinTxt);
        MenuBus::PostNotification(GameEvent::PreviewSkin, this);
    });
    ShowBalance(*coinTxt);
    kInset.OnCreate(this, *skinScrollTs);
}

void SkinPanel::OnEnable() {
    kInset.OnEnable(*skinScrollTs);
    // As a panel of its own, the page has no home screen to do this for it.
    initView();
    // initView resets the highlight and the caption but does not post ShowPlayerAnim, so the
    // figure gets its own message.
    MenuIntBus::PostNotification(GameEvent::ShowPlayerAnim, this, SaveData::Instance().skinId);
}

void SkinPanel::initView() {
    GameManager::Instance().curPreviewSkinId = SaveData::Instance().skinId;
    MenuBus::PostNotification(GameEvent::PreviewSkin, this);
}

void SkinPanel::ShowCaption() {
    const SkinData& skin = SkinWithId(kFirstSkinId + GameManager::Instance().curPreviewSkinId);
    previewNameTxt->text = skin.name;
    effectTs->SetActive(skin.extraEffectType > SkinData::kNone);
    // A skin without a bonus keeps its name, and the badge stays hidden and untouched.
    if (!effectTs->IsActive()) return;

    // Any bonus other than extra health is shown as a coin bonus.
    const std::string kind = skin.extraEffectType == SkinData::kMoreHealth ? "life" : "coins";
    ShowAtlasSprite(effectTs->Need<Image>("icon"), "skin_ui_icon_" + kind);
    ShowAtlasSprite(effectTs->Need<Image>("t"), "skin_ui_txt_" + kind);
    // The value is a fraction: 0.5 reads "+50%" and 0.125 "+12.5%", as the g format drops trailing
    // zeros.
    effectTs->Need<Text>("txt").text = fmt::format("+{:g}%", skin.extraEffectValue * 100);

    auto& group = effectTs->Need<CanvasGroup>();
    group.color.a = 0;
    // The badge starts a quarter of the screen's width from its anchor and slides to 10 while it
    // fades in; its height is kept.
    effectTs->SetAnchoredPosition({ScreenSize().x / 4, effectTs->AnchoredPosition().y});
    tween::Fade(group, 1, 0.2f).SetEase(Ease::InCubic);
    tween::AnchoredMove(*effectTs, tween::X, 10, 0.2f).SetEase(Ease::InCubic);
}

}  // namespace ui
