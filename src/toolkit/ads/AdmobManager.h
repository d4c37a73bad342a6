#pragma once

#include "core/Singleton.h"
#include "toolkit/kits/ConsentKit.h"
#include "toolkit/kits/PrimaryAdKit.h"

namespace BrevantTools {

/// The primary ad network: it asks for consent, starts the network, and is the door to the formats' controllers.
class AdmobManager : public Singleton<AdmobManager> {
public:
    static AdmobManager& Instance() { return *engine::Ref(GetInstance()); }

    void Init() override;
    /// Starts loading every format, if the player's consent allows it.
    void ToAdmobPreloadAds();

    void RequestInterstitial();
    /// Starts a load when none is ready.
    bool IsLoadInterstitial();
    /// False when there was none to show; true, without showing one, when ads are removed.
    bool ShowInterstitial();
    void ShowRewardedAdWithInterstitial(std::function<void(bool)> answer);

    void RequestRewardedAd();
    /// Whether a rewarded video is ready; starts a load when none is.
    bool IsAdRewardReceive();
    bool ShowRewardedAd(std::function<void(bool)> answer);

    void ShowBanner();
    void HideBanner();
    bool IsBannerLoaded() const;
    /// Screen pixels; 0 without a banner.
    float ReturnBannerHight() const;
    /// Not before the terms are accepted.
    void RequestBanner();
    void RequestBannerByDelayTime(float delayTime) { StartRoutine(DelayRequestBanner(delayTime)); }
    engine::Routine DelayRequestBanner(float delayTime);

private:
    void OnConsentInfoUpdated(const std::optional<ConsentKit::Error>& consentError);
    void OnConsentFormDismissed(const std::optional<ConsentKit::Error>& formError);
    void initAdmob();
    void OnInitialized(const PrimaryAdKit::Adapters& adapters);
    void AdmobPreloadAds();
    void OnAppStateChanged(PrimaryAdKit::AppState state);

    bool isInit = false, isAdmobInit = false;
};

}  // namespace BrevantTools
