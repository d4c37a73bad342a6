/*
 * Keeps at most one banner view and replaces it when the mode changes, a fold load fails or the
 * player clicks it. Both loading methods return early if a view of their mode exists, so a reload
 * must destroy the view first. Notices from the view drive the rest: a success stamps the time,
 * and failures in the fold mode step through the unit ids before ending at the plain banner.
 */
#include "toolkit/ads/BannerViewController.h"

#include "core/SaveData.h"
#include "engine/Log.h"
#include "toolkit/ads/PrimaryNetwork.h"

namespace BrevantTools {

using namespace engine;

BannerViewController& BannerViewController::Instance() {
    static PerRun<std::optional<BannerViewController>> instance;
    // Built on the first call, when its fields read the configuration.
    return *instance ? **instance : (*instance).emplace();
}

void BannerViewController::LoadAdOrigin() {
    if (!CanRequestAds() || (_bannerView && isBannerOrigin)) return;
    isBannerOrigin = true;
    Log("isBannerOrigin = true;");
    CreateBannerView(ids.bannerId_origin);
    Log("Loading origin banner ad.");
    _bannerView->Load({});
}

void BannerViewController::LoadAd(const std::string& foldBannerId) {
    if (!CanRequestAds()) return Log("!ConsentInformation.CanRequestAds()");
    Log(">>>>>>>>>>>>>>>>>isBannerOrigin<<<<<<<<<<<{}", isBannerOrigin);
    if (_bannerView && !isBannerOrigin) return Log("bannerView != null && !isBannerOrigin");
    isBannerOrigin = false;
    Log("isBannerOrigin = false;");
    // Kept for the fallback, which picks the next unit by comparing this id.
    nowBannerId = foldBannerId;
    Log("banner id:{}", nowBannerId);
    if (nowBannerId.empty()) Log("fold banner id is null, reset banner id");
    CreateBannerView(nowBannerId.empty() ? ids.bannerId_high : nowBannerId);

    BannerView::Extras extras;
    // With ads removed, the fold mode still loads a banner but doesn't ask for one that opens over
    // the screen.
    if (!core::SaveData::Instance().IsRemoveAd) extras["collapsible"] = "bottom";
    Log("Loading banner ad.");
    _bannerView->Load(extras);
}

void BannerViewController::DefaultLoadAd() {
    if (!isBannerOrigin) return LoadAd(ids.bannerId_high);
    Log(">>>>>>>>>>>>Default load banner ads<<<<<<<<<<<<<<<<");
    LoadAdOrigin();
}

void BannerViewController::ReloadBanner() {
    DestroyAd();
    DefaultLoadAd();
}

void BannerViewController::CheckBannerLastLoaded() {
    // A banner loaded at 12:00:00 is replaced by a check at 12:01:20 or later; before any success,
    // the time counts from this object's creation.
    if (lastSuccessLoaded + TIMEOUT <= LocalNow()) ReloadBanner();
}

void BannerViewController::ShowAd() {
    if (!CanRequestAds() || !_bannerView) return;
    Log("Showing banner view.");
    _bannerView->SetVisible(isBannerShow = true);
}

void BannerViewController::HideBanner() {
    if (!_bannerView) return;
    Log("Hiding banner view.");
    _bannerView->SetVisible(isBannerShow = false);
}

void BannerViewController::DestroyAd() {
    if (!_bannerView) return;
    Log("Destroying banner view.");
    _bannerView = nullptr;
    isBannerShow = false;
}

void BannerViewController::CreateBannerView(const std::string& unitId) {
    DestroyAd();
    Log("Creating banner view.");
    // A screen 1080 pixels wide at a scale of 3 gives 360; a fraction is cut off.
    const int width = static_cast<int>(ScreenSize().x / PrimaryAdKit::current->DeviceScale());
    _bannerView = PrimaryAdKit::current->CreateBanner(unitId, width,
                                                      Queued(std::bind_front(&BannerViewController::OnNotice, this)));
    Log("Banner view created.");
}

void BannerViewController::OnNotice(const AdNotice& notice) {
    Record("Banner view", notice);
    if (notice.kind == AdNotice::Kind::Loaded) lastSuccessLoaded = LocalNow();
    if (notice.kind == AdNotice::Kind::LoadFailed) ReloadBannerOnFoldBannerFailed();
    if (notice.kind == AdNotice::Kind::Clicked) ReloadBanner();
}

void BannerViewController::ReloadBannerOnFoldBannerFailed() {
    if (isBannerOrigin) return;
    // The chain runs high, mid, auto, then plain. An id outside it leads to high.
    if (nowBannerId == ids.bannerId_auto) {
        nowBannerId = ids.bannerId_high;
        Log("invoke reload banner");
        return LoadAdOrigin();
    }
    // Without this, LoadAd would find the failed view still in place and return.
    DestroyAd();
    LoadAd(nowBannerId == ids.bannerId_high  ? ids.bannerId_mid
           : nowBannerId == ids.bannerId_mid ? ids.bannerId_auto
                                             : ids.bannerId_high);
}

}  // namespace BrevantTools
