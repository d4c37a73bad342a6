/*
 * Holds one app open ad and swaps it with the banner: the banner goes down before the ad shows and
 * comes back when it closes or fails to open. Closing also starts the next load.
 */
#include "toolkit/ads/AppOpenAdController.h"

#include <utility>

#include "core/Config.h"
#include "core/SaveData.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/PrimaryNetwork.h"

namespace BrevantTools {

using namespace engine;

AppOpenAdController& AppOpenAdController::Instance() {
    static PerRun<AppOpenAdController> instance;
    return *instance;
}

void AppOpenAdController::LoadAd() {
    if (!CanRequestAds()) return;
    Log("App open ad start to load ad>>>>>>>>>>>>>>");
    DestroyAd();
    AdmobManager::Instance().ShowBanner();
    Log("Loading app open ad.");
    StartLoad(core::Config::Current().admobID.appopenId_auto);
}

bool AppOpenAdController::CanShowAd() const {
    // An ad loaded at 09:00 can be used until just before 13:00, local time.
    const bool canShow = IsReady() && LocalNow() < _expireTime;
    Log("CanShowAd(){}", canShow);
    return canShow;
}

void AppOpenAdController::ShowAd() {
    if (!CanRequestAds() || core::SaveData::Instance().IsRemoveAd) return;
    if (!CanShowAd()) {
        LogError("App open ad is not ready yet.hen start to load;");
        // This opening goes without an ad; the load serves a later one.
        return LoadAd();
    }
    Log("Showing app open ad.");
    AdmobManager::Instance().HideBanner();
    ad->Show();
}

void AppOpenAdController::DestroyAd() {
    if (std::exchange(ad, nullptr)) AdmobManager::Instance().ShowBanner();
}

void AppOpenAdController::OnLoadAnswered() {
    // After a failed load the old time stays, but LoadAd has already dropped the ad it belonged
    // to.
    if (ad) _expireTime = LocalNow() + TIMEOUT;
}

void AppOpenAdController::OnNotice(AdNotice::Kind kind) {
    if (kind == AdNotice::Kind::Closed || kind == AdNotice::Kind::FailedToOpen) AdmobManager::Instance().ShowBanner();
    if (kind == AdNotice::Kind::Closed) LoadAd();
}

}  // namespace BrevantTools
