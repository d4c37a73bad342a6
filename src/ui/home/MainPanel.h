#pragma once

#include "ui/UIBase.h"
#include "ui/home/PackStrip.h"
#include "ui/home/UIScroll.h"

namespace ui {

/// The home screen: the songs by mode and pack, the skin page and the settings page, behind a bar of three tabs.
class MainPanel : public UIBase {
public:
    enum View { kHome, kSkins, kSettings, kViewCount };

    void Bind(engine::Binder& bind) override;

    void onTypeBtn(int type) { SelectPack(true, type); }
    void on2DTypeBtn(int type) { SelectPack(false, type); }
    void OnChangeGameModeBtn();
    void onViewBtn(int id);

    void onSettingBtn();
    void onSkinBtn();
    void onMoreGameBtn() { Open(UIType::MOREGAME); }
    void onSkinDrawBtn() { Open(UIType::SKINDRAW); }
    void onSpinBtn() { Open(UIType::SPIN); }
    void onCoinShopClick() { Open(UIType::COINSHOP); }
    void onButtonSound();
    /// Posts `BannerShow`.
    void onTest();

    // A drag on the skin page turns the model.
    void onTouchDown(const engine::PointerEvent& pointer) { lastTouchPos = pointer.position; }
    void onTouchUp() { lastTouchPos.reset(); }
    void onTouchDrag(const engine::PointerEvent& pointer);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    static void Open(UIType type);
    void OfferDailyReward();
    /// Back to the pack and the place in it from which the last run started a song.
    void initpos();
    void SelectPack(bool of3D, int type);
    /// `onViewBtn` with a sound, which the view chosen at every show goes without.
    void OnViewTapped(int id);
    void LayOutTab(int tab, int selected);
    void RaiseBottom(float bannerRoom);
    void ShowCoins();
    /// Counts a tab change; every fourth reloads the banner.
    void ClickBtnAD();

    engine::Ref<engine::Text> Coin_txt;
    engine::Ref<SongScroll> songScroll;
    engine::Ref<engine::Object> Listcontent;
    engine::Ref<PackStrip> typeBtnObj, type2DBtnObj;
    engine::Ref<engine::ScrollView> typeScroll;
    engine::Ref<engine::Object> ChangeModeObj, bottomBtnObj;
    int ClickBtnNum = 0;
    /// Set while a finger is on the skin model.
    std::optional<engine::Vec2> lastTouchPos;
};

}  // namespace ui
