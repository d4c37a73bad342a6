/*
 * Drives the home screen's three views, its song list and its bottom bar. `onViewBtn` switches
 * views, while `SelectPack` loads a pack's songs and remembers the choice separately for 3D and
 * 2D. The first frame fills the list and then `initpos` restores pack and scroll offset, so that
 * order matters. Pack and view changes share one counter that reloads the banner, and the coin
 * balance follows `DataRefresh` while the panel is enabled.
 */
#include "ui/home/MainPanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/BannerViewController.h"
#include "toolkit/net/NetworkTool.h"
#include "ui/Coins.h"
#include "ui/ListInset.h"
#include "ui/skins/SkinPanel.h"

namespace ui {

using namespace engine;
using namespace core;
using namespace BrevantTools;

namespace {

// Indexed by `View`, as are the tabs below, so the three orders must agree.
constexpr const char* kViews[MainPanel::kViewCount] = {"bg/home", "bg/skin", "bg/setting"};
/// The bottom tabs' X by selected view: the selected tab is the wide one.
constexpr float kTabX[MainPanel::kViewCount][MainPanel::kViewCount] = {
    {-212, 42, 254}, {-254, 0, 254}, {-254, -42, 212}};
constexpr float kBannerRoom = 130, kBarHeight = 120;

// Returns a reference, so that callers can both read the saved pack and assign to it.
int& SavedPack(bool of3D) { return of3D ? SaveData::Instance().MainTypeid : SaveData::Instance().MainTypeid_2D; }

}  // namespace

void MainPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("Coin_txt", Coin_txt);
    bind.Field("songScroll", songScroll);
    bind.Field("Listcontent", Listcontent);
    bind.Field("typeBtnObj", typeBtnObj);
    bind.Field("type2DBtnObj", type2DBtnObj);
    bind.Field("typeScroll", typeScroll);
    bind.Field("ChangeModeObj", ChangeModeObj);
    bind.Field("bottomBtnObj", bottomBtnObj);
    bind.Action("onTypeBtn", this, &MainPanel::onTypeBtn);
    bind.Action("on2DTypeBtn", this, &MainPanel::on2DTypeBtn);
    bind.Action("OnChangeGameModeBtn", this, &MainPanel::OnChangeGameModeBtn);
    bind.Action("onViewBtn", this, &MainPanel::OnViewTapped);
    bind.Action("onSettingBtn", this, &MainPanel::onSettingBtn);
    bind.Action("onSkinBtn", this, &MainPanel::onSkinBtn);
    bind.Action("onMoreGameBtn", this, &MainPanel::onMoreGameBtn);
    bind.Action("onSkinDrawBtn", this, &MainPanel::onSkinDrawBtn);
    bind.Action("onSpinBtn", this, &MainPanel::onSpinBtn);
    bind.Action("onCoinShopClick", this, &MainPanel::onCoinShopClick);
    bind.Action("onButtonSound", this, &MainPanel::onButtonSound);
    bind.Action("onTest", this, &MainPanel::onTest);
    bind.Action("onTouchDown", this, &MainPanel::onTouchDown);
    bind.Action("onTouchUp", this, &MainPanel::onTouchUp);
    bind.Action("onTouchDrag", this, &MainPanel::onTouchDrag);
}

void MainPanel::OnCreate() {
    // Starts with room for a banner; `BannerHide` later lowers the bar to the edge.
    RaiseBottom(kBannerRoom);
    MenuBus::AddListener(GameEvent::BannerHide, this, [this] { RaiseBottom(0); });
    // Each mode keeps its own scroll offset.
    MenuBus::AddListener(GameEvent::ReCordScrollY, this, [this] {
        SaveData& saved = SaveData::Instance();
        (saved.Is3DMode ? saved.MainScrollcontentY : saved.MainScrollcontentY_2D) = Listcontent->AnchoredPosition().y;
    });
    // Covers a banner that was loaded before this panel was created.
    if (AdmobManager::Instance().IsBannerLoaded()) MenuBus::PostNotification(GameEvent::BannerShow, this);
}

void MainPanel::OnEnable() {
    // Paired with the removal in `OnDisable`. The call after it catches up on changes made while
    // the panel was not listening.
    DataBus::AddListener(DataEvent::DataRefresh, this, &MainPanel::ShowCoins);
    ShowCoins();
    onViewBtn(kHome);
}

void MainPanel::OnFirstFrame() {
    songScroll->initScroll(DataManager::SongList);
    OfferDailyReward();
    initpos();
}

void MainPanel::OnDisable() { DataBus::RemoveListener(this); }

void MainPanel::Open(UIType type) { UIManager::Instance().ShowPanel(type, true); }

void MainPanel::OfferDailyReward() {
    // Cuts the time down to the calendar day, so 23:59 and 00:01 the next morning count as
    // different days.
    const auto day = [](LocalTime time) { return std::chrono::floor<std::chrono::days>(time); };
    // Without the network time there is no offer, as the device's clock is not consulted.
    if (!GameManager::Instance().isGetNetTime) return;
    if (day(NetworkTool::netTime) != day(SaveData::Instance().rewardTime)) Open(UIType::REWARD);
}

void MainPanel::initpos() {
    const float offset = SaveData::Instance().MainScrollcontentY;
    const int type = typeBtnObj->Valid(SavedPack(true));
    // Gives up when the saved offset lies beyond the list now loaded, or the pack number exceeds
    // the number of series. Only the 3D values are restored here.
    if (offset > Listcontent->Size().y || std::ssize(*DataManager::SeriesSongDict) < type) return;
    onTypeBtn(type);
    typeBtnObj->Reveal();
    // The offset may be that of a longer pack.
    const float reachable = std::min(offset, Listcontent->Size().y - songScroll->Self().Size().y);
    // With a content height of 2000 and a view of 800, an offset of 1500 is cut to 1200. A list
    // shorter than its view gives a negative value and stays put.
    if (reachable > 0) tween::AnchoredMove(*Listcontent, tween::Y, reachable, 1);
}

void MainPanel::SelectPack(bool of3D, int type) {
    PlaySound(MusicName::tap);
    PackStrip& strip = of3D ? *typeBtnObj : *type2DBtnObj;
    type = strip.Valid(type);
    // Both must match: a marked tab of the other mode still needs its songs loaded. The sound has
    // played by then, even for a tab that is already selected.
    if (type == strip.Selected() && of3D == SaveData::Instance().Is3DMode) return;
    songScroll->initScroll(strip.SongsOf(type));
    strip.Select(type);
    SavedPack(of3D) = type;
    DataManager::SaveGameDataToJson();
    ClickBtnAD();
}

void MainPanel::OnChangeGameModeBtn() {
    const bool to3D = !SaveData::Instance().Is3DMode;
    typeBtnObj->Self().SetActive(to3D);
    type2DBtnObj->Self().SetActive(!to3D);
    ChangeModeObj->At("3").SetActive(to3D);
    ChangeModeObj->At("2").SetActive(!to3D);

    PackStrip& strip = to3D ? *typeBtnObj : *type2DBtnObj;
    // Both strips share one scroll view, so its content must follow the visible strip before it is
    // scrolled.
    typeScroll->content = strip.Self();
    typeScroll->ScrollToStart();
    // Before the mode flips, so that the list is loaded even if its tab is marked already.
    SelectPack(to3D, SavedPack(to3D));
    strip.Reveal();
    SaveData::Instance().Is3DMode = to3D;
    // Sent after the flip, so that listeners read the new mode.
    DataBus::PostNotification(DataEvent::DataRefresh, this);
}

void MainPanel::OnViewTapped(int id) {
    onButtonSound();
    onViewBtn(id);
}

void MainPanel::onViewBtn(int id) {
    MenuBoolBus::PostNotification(GameEvent::ShowPreviewArea, this, id == kSkins);
    for (int view = 0; view < kViewCount; ++view) {
        auto& group = Self().Need<CanvasGroup>(kViews[view]);
        // Views that are not chosen stay active but become transparent and let touches through.
        // The settings page alone is also switched off, further down.
        group.interactable = group.blocksRaycasts = view == id;
        group.color.a = view == id ? 1 : 0;
        LayOutTab(view, id);
    }
    if (id == kSkins) Self().Need<SkinPanel>(kViews[kSkins]).initView();
    // The settings page reads the saved state when it is enabled, and saves when it is disabled.
    Self().At(kViews[kSettings]).SetActive(id == kSettings);
    // The call from `OnEnable` counts as well, so each show of the panel adds one.
    ClickBtnAD();
    MenuIntBus::PostNotification(GameEvent::ShowPlayerAnim, this, SaveData::Instance().skinId);
}

void MainPanel::LayOutTab(int tab, int selected) {
    constexpr float kSeconds = 0.1f;
    const bool on = tab == selected;
    Object &button = bottomBtnObj->Child(tab), &icon = button.At("icon"), &name = button.At("name");
    button.At("on").SetActive(on);
    button.At("off").SetActive(!on);

    // The tab jumps; its icon and name stay where they were on screen, and glide after it.
    const Vec2 jump(kTabX[selected][tab] - button.AnchoredPosition().x, 0);
    // Going from home to settings moves the middle tab from 42 to -42, a jump of -84. Its icon and
    // name are shifted by +84 against it, then glide back to x = 0.
    button.SetAnchoredPosition(button.AnchoredPosition() + jump);
    for (const auto& [part, place] : {std::pair(&icon, Vec2(0, on ? 26 : 0)), {&name, Vec2(0, -34)}}) {
        part->SetAnchoredPosition(part->AnchoredPosition() - jump);
        tween::AnchoredMove(*part, place, kSeconds).SetEase(Ease::Linear);
    }
    tween::Scale(icon, on ? 1.2f : 1, kSeconds);
    Text& label = name.Need<Text>();
    // A newly selected name fades in from nothing; one that loses the selection fades out from its
    // present alpha.
    if (on) label.color.a = 0;
    tween::Fade(label, on ? 1 : 0, kSeconds);
}

void MainPanel::RaiseBottom(float bannerRoom) {
    bottomBtnObj->Parent()->SetAnchoredPosition({0, bannerRoom});
    // The list ends above both bar and banner: 130 + 120 = 250 units with a banner, 120 without.
    ListInset::Set(songScroll->Self(), bannerRoom + kBarHeight);
}

void MainPanel::ShowCoins() { ShowBalance(*Coin_txt); }

void MainPanel::ClickBtnAD() {
    // Incremented before the test, so the reloads fall on the 4th, 8th and 12th change.
    if (++ClickBtnNum % 4 == 0) BannerViewController::Instance().ReloadBanner();
}

void MainPanel::onSettingBtn() {
    UIManager::Instance().ShowPanel(UIType::SETTING, false);
    PlaySound(MusicName::tap);
}

void MainPanel::onSkinBtn() {
    UIManager::Instance().ShowPanel(UIType::SKIN, false);
    PlaySound(MusicName::tap);
}

void MainPanel::onButtonSound() { PlaySound(MusicName::switchView); }

void MainPanel::onTest() { MenuBus::PostNotification(GameEvent::BannerShow, this); }

void MainPanel::onTouchDrag(const PointerEvent& pointer) {
    // A drag without a recorded touch has no starting point and is ignored.
    if (!lastTouchPos) return;
    MenuFloatBus::PostNotification(GameEvent::DragPlayerModel, this, pointer.position.x - lastTouchPos->x);
    // Each event sends only the step since the last one: from 100 to 130 sends 30, and the next
    // step is measured from 130.
    lastTouchPos = pointer.position;
}

}  // namespace ui
