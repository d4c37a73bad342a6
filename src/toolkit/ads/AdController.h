#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace BrevantTools {

/// The network that served an ad. `Admob` also stands for no ad at all because ads are removed.
enum class AdType { Admob, LumenAd, OurAd };

enum class GameEventForAds { OnEnterGame, OnGameFinished, BannerHide };

/// The one door through which the game asks for a full-screen ad: from the primary network, else the second, else
/// the house ads. It also switches the banner's mode and watches the connection.
class AdController : public Singleton<AdController> {
public:
    /// Called at most once, on the main thread, perhaps within the request. Some requests are never answered.
    using Answer = std::function<void(bool success, AdType served)>;

    static AdController& Instance() { return *engine::Ref(GetInstance()); }
    void Init() override;

    /// `msg` names what the video pays for; it and `msg2` label the request's analytics events.
    void _ShowRewardAd(Answer answer, const std::string& msg, const std::string& msg2 = "");
    /// The answer may be left out. The two networks give it as their ad opens, a house ad when it is closed.
    void _ShowInterstitialAd(Answer answer = {});

    bool IsAppOpenCanShow() const;
    bool IsInterstitialLoaded() const;

protected:
    void OnUpdate() override;

private:
    void showLumenRewardedAd();
    void showOurRewardedAds();
    void showOurInterstitialAds();
    void OnProbed(bool connected);

    /// Of the latest requests.
    Answer actionRewardFun, actionInterFun;
    std::string EventKey1, EventKey2;

    /// Seconds of game time since the last probe began, and until the next.
    double passTime = 0, deltaNetworkCheckTime = 0;
    int networkFailedTimes = 0;
};

/// Stands in each play scene and tells the ads that a song begins.
class AdsEvent : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace BrevantTools
