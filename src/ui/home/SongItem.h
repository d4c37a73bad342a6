#pragma once

#include "engine/ui/Canvas.h"
#include "ui/home/UIScroll.h"

namespace BrevantTools {
class AppIcon;
}

namespace ui {

/// A row of the home screen's list or of the results' suggestions: one song, or a promotion tile.
class SongItem : public UIScrollItem {
public:
    void Bind(engine::Binder& bind) override;

    void init(int index, const ScrollEntries& list) override;
    void updateItem(int index) override;

    void OnClikPlay();
    void OnBuyBtn();
    void OnVideoBtn();
    void onChangeDiffBtn(bool isLeft);

    /// Null on a promotion tile and beyond the list's end.
    std::shared_ptr<core::SongData> songData;
    int index = 0;
    bool isPromo = false;
    /// The tile's number, from 1.
    int promoIndex = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSong();
    void refreshUI();
    void ShowDifficulty();
    void ShowAction();
    void ShowStars();
    static void onVideoTrial(const std::string& songId);

    engine::Ref<engine::Text> songNameTxt;
    engine::Ref<engine::Image> diffImg, peopleImg, songBgImg;
    engine::Ref<engine::Object> flagObj, btnObj, promoObj, infoObj, rateObj;
    engine::Ref<BrevantTools::AppIcon> appIcon;
    engine::Ref<engine::Button> adButton;
    ScrollEntries songDataList;
    int diffValue = 0;
};

}  // namespace ui
