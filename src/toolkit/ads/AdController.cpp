#include "toolkit/ads/AdController.h"

#include "core/EventManager.h"
#include "core/SaveData.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/AppOpenAdController.h"

namespace BrevantTools {

AdController& AdController::Instance() {
    static AdController instance;
    return instance;
}

void AdController::_ShowRewardAd(Answer answer, const std::string&, const std::string&) {
    answer(false, AdType::OurAd);
}

void AdController::_ShowInterstitialAd(Answer answer) {
    const bool removed = core::SaveData::Instance().IsRemoveAd;
    if (answer) answer(removed, removed ? AdType::Admob : AdType::OurAd);
}

bool AdController::IsAppOpenCanShow() const { return AppOpenAdController::Instance().CanShowAd(); }

bool AdController::IsInterstitialLoaded() const { return AdmobManager::Instance().IsLoadInterstitial(); }

void AdsEvent::OnEnable() { core::EventManager<GameEventForAds>::PostNotification(GameEventForAds::OnEnterGame, this); }

}  // namespace BrevantTools
