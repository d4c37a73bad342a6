#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "toolkit/promo/GifImage.h"
#include "toolkit/promo/PromoManager.h"

namespace BrevantTools {

/// Shows one promoted app, its icon taking turns with its GIF, and opens its store page. Its canvas group becomes
/// opaque when a picture arrives. A banner view also fills its siblings "title", "infoMask/Info" and "bannerImg".
class AppIcon : public engine::Component {
public:
    /// What a view may show of its app.
    enum class AppType { TYPE_ICON, TYPE_BANNER, TYPE_PICTURE };

    void Bind(engine::Binder& bind) override;

    /// Drops what it showed and takes the app at this position or, with `isDefault`, a random one.
    void init(int position);
    void RereshData();
    void LinkToAppStore();
    const std::optional<AppData>& GetCurApp() const { return curApp; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnAsset(bool icon, bool gif, bool banner);
    void RefreshIcon();
    void RefreshGif();
    void RefreshBanner();
    void LoadPicture(const std::filesystem::path& file, engine::Ref<engine::Image> into);
    void StopFading();
    void StartFading();
    /// Null unless the view has such a sibling.
    engine::Text* StopScrolling();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Object> adImage, newIconImage;
    engine::Ref<GifImage> gifImage;
    engine::Ref<engine::Image> iconImage;
    bool isDefault = true, isBanner = false, isInitData = true;
    bool isShowName = true, isShowAD = true, isShowNewIcon = true, isShowGif = true, isShowBanner = true;

    int index = 0;
    std::optional<AppData> curApp;
    engine::Tween seq;
};

/// A list entry around an `AppIcon`, with the app's name and description. It is unseen while it has no app.
class AdItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void RereshData();
    void LinkToAppStore() { appIcon->LinkToAppStore(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Text> nameText, descripText;
    engine::Ref<AppIcon> appIcon;
};

}  // namespace BrevantTools
