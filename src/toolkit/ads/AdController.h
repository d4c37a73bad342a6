#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace BrevantTools {

/// The network that served an ad. `Admob` also stands for no ad at all because ads are removed.
enum class AdType { Admob, LumenAd, OurAd };

enum class GameEventForAds { OnEnterGame, OnGameFinished, BannerHide };

/// The one door through which the game asks for a full-screen ad.
class AdController {
public:
    /// Called at most once, on the main thread, perhaps within the request. Some requests are never answered.
    using Answer = std::function<void(bool success, AdType served)>;

    static AdController& Instance();

    /// `msg` names what the video pays for; it and `msg2` label the request's analytics events.
    void _ShowRewardAd(Answer answer, const std::string& msg, const std::string& msg2 = "");
    /// The answer may be left out.
    void _ShowInterstitialAd(Answer answer = {});

    bool IsAppOpenCanShow() const;
    bool IsInterstitialLoaded() const;
};

/// Stands in each play scene and tells the ads that a song begins.
class AdsEvent : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace BrevantTools
