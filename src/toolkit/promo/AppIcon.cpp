/*
 * Shows a promoted app as an icon, an animation or a banner, and follows its link on request. A
 * view settles on an index, has PromoManager download that app's assets, and refreshes the parts
 * reported as ready. Once the animation is set, the icon fades out and in over it in a loop, and a
 * banner text that is too wide scrolls. A second component puts a name and a description around
 * such a view and stays transparent until there is an app.
 */
#include "toolkit/promo/AppIcon.h"

#include "core/DelayToInvoke.h"
#include "engine/scene/Binder.h"
#include "toolkit/PlatformTool.h"
#include "toolkit/files/FileTool.h"

namespace BrevantTools {

using namespace engine;

void AppIcon::Bind(Binder& bind) {
    bind.Field("nameText", nameText);
    bind.Field("adImage", adImage);
    bind.Field("newIconImage", newIconImage);
    bind.Field("gifImage", gifImage);
    bind.Field("iconImage", iconImage);
    bind.Field("index", index);
    bind.Field("isDefault", isDefault);
    bind.Field("isBanner", isBanner);
    bind.Field("isInitData", isInitData);
    bind.Field("isShowName", isShowName);
    bind.Field("isShowAD", isShowAD);
    bind.Field("isShowNewIcon", isShowNewIcon);
    bind.Field("isShowGif", isShowGif);
    bind.Field("isShowBanner", isShowBanner);
    bind.Action("LinkToAppStore", this, &AppIcon::LinkToAppStore);
}

void AppIcon::OnCreate() {
    if (nameText) nameText->Self().SetActive(isShowName);
    if (adImage) adImage->SetActive(isShowAD);
    if (newIconImage) newIconImage->SetActive(isShowNewIcon);
}

void AppIcon::OnFirstFrame() {
    // Without isInitData nothing loads until init or RereshData is called.
    if (isInitData) RereshData();
}

void AppIcon::init(int position) {
    // The old app's routines must end first, or a picture still loading could land on the new
    // app's icon. The image stays off until LoadPicture turns it on.
    StopAllRoutines();
    StopFading();
    StopScrolling();
    if (iconImage) iconImage->SetEnabled(false);
    if (gifImage) gifImage->Clear();
    curApp.reset();
    index = position;
    RereshData();
}

void AppIcon::RereshData() {
    PromoManager& promo = PromoManager::Instance();
    // Overwrites the field, even a position that init has just set.
    if (isDefault) index = promo.GetAppIndex();
    // Keeps a copy; when the index has no app, the former one stays.
    if (const AppData* app = promo.AppAt(index)) curApp = *app;
    // The answer may come after the view is gone, so it holds a Ref and tests it before use.
    promo.DownloadAppData(index, [view = Ref(this)](bool icon, bool gif, bool banner) {
        if (view) view->OnAsset(icon, gif, banner);
    });
}

void AppIcon::OnAsset(bool icon, bool gif, bool banner) {
    const AppData* app = PromoManager::Instance().AppAt(index);
    // An answer that finds the view inactive is dropped, not kept for later.
    if (!app || !Self().IsActiveInTree()) return;
    curApp = *app;
    if (nameText) nameText->text = app->name;
    if (icon) RefreshIcon();
    if (gif && isShowGif && gifImage) RefreshGif();
    if (banner && isBanner) RefreshBanner();
}

void AppIcon::RefreshIcon() {
    if (newIconImage && isShowNewIcon) newIconImage->SetActive(PromoManager::IsNewApp(curApp->packageName));
    if (iconImage) LoadPicture(curApp->iconPath, iconImage);
}

void AppIcon::RefreshGif() {
    // Brings the icon back to full opacity before the old animation goes. Fading starts again only
    // once the new one is set, so with an empty file the icon simply stays.
    StopFading();
    gifImage->Clear();
    const std::string bytes = FileTool::GetBytesFromFile(curApp->gifPath);
    if (bytes.empty()) return;
    gifImage->SetGif(bytes, curApp->packageName, true, [this] {
        Self().Need<CanvasGroup>().color.a = 1;
        StartFading();
    });
}

void AppIcon::RefreshBanner() {
    Self().Need<Text>("../title").text = curApp->name;
    if (Text* info = StopScrolling()) {
        info->text = curApp->description;
        // How far the text sticks out of its parent. A text 500 wide in a parent of 300 gives 200,
        // so after 2 s it moves to x = -250 within 8 s.
        const float hidden = info->PreferredWidth() - info->Self().Parent()->Size().x;
        if (hidden > 0)
            tween::Sequence(info->Self())
                .AppendWait(2)
                .Append(tween::AnchoredMove(info->Self(), tween::X, -hidden - 50, 8).SetEase(Ease::Linear))
                .Loops(kForever);
    }
    if (isShowBanner) LoadPicture(curApp->bannerPath, Self().Need<Image>("../bannerImg"));
}

void AppIcon::LoadPicture(const std::filesystem::path& file, Ref<Image> into) {
    StartRoutine(FileTool::IEGetSprite2dFromUrl(file, [this, into](std::shared_ptr<Sprite> picture) {
        into->sprite = std::move(picture);
        into->SetEnabled(true);
        // Whichever comes first, a picture or the animation, makes the group visible.
        Self().Need<CanvasGroup>().color.a = 1;
    }));
}

void AppIcon::StopFading() {
    // A sequence killed halfway leaves the icon partly faded, so its alpha is put back by hand.
    seq.Kill();
    if (iconImage) iconImage->color.a = 1;
}

void AppIcon::StartFading() {
    if (!iconImage) return;
    // One round takes 6 s: 1.5 shown, 0.5 fading out, 3 hidden and 1 fading in.
    seq = tween::Sequence(*iconImage)
              .AppendWait(1.5f)
              .Append(tween::Fade(*iconImage, 0, 0.5f))
              .AppendWait(3)
              .Append(tween::Fade(*iconImage, 1, 1))
              .Loops(kForever);
}

Text* AppIcon::StopScrolling() {
    Object* info = Self().Find("../infoMask/Info");
    if (!info) return nullptr;
    KillTweens(*info);
    // RefreshBanner reckons its move from x = 0, and a killed tween may have stopped anywhere.
    info->SetAnchoredPosition({0, info->AnchoredPosition().y});
    return info->Get<Text>();
}

void AppIcon::LinkToAppStore() {
    // A package name of three characters or fewer does not count as a link.
    if (!curApp || curApp->packageName.size() <= 3) return;
    PromoManager::SetIsNewFasle(curApp->packageName);
    // RefreshIcon sets this badge only when an icon arrives, so it is switched off here at once.
    if (newIconImage) newIconImage->SetActive(false);
    PlatformTool::Application_link(curApp->packageName);
}

void AdItem::Bind(Binder& bind) {
    bind.Field("nameText", nameText);
    bind.Field("descripText", descripText);
    bind.Field("appIcon", appIcon);
    bind.Action("RereshData", this, &AdItem::RereshData);
    bind.Action("LinkToAppStore", this, &AdItem::LinkToAppStore);
}

void AdItem::OnEnable() {
    // Hidden until RereshData finds an app, so that no empty frame is seen.
    Self().Need<CanvasGroup>().color.a = 0;
    // Once the view below has started too.
    core::After(this, 0, [this] { RereshData(); });
}

void AdItem::RereshData() {
    // Must come first, since it fills the app read on the next line. With no app there, the item
    // keeps its present look.
    appIcon->RereshData();
    const auto& app = appIcon->GetCurApp();
    if (!app) return;
    Self().Need<CanvasGroup>().color.a = 1;
    nameText->text = app->name;
    descripText->text = app->description;
}

}  // namespace BrevantTools
