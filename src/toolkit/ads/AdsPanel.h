#pragma once

#include "core/Config.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"

namespace BrevantTools {

/// Plays a house ad above every panel, on real time. Its object is active only during a showing.
class AdsPanel : public engine::Component {
public:
    /// An interstitial may be closed after 5 s and always succeeds; a video succeeds only when watched to its end.
    enum class AdType { INTER, VIDEO };

    void Bind(engine::Binder& bind) override;

    /// Starts a showing, in place of any that is under way.
    void RefreshPanel(AdType type, std::function<void(bool)> answer);
    void CloseBtn();
    /// Pauses and asks whether to give up the reward.
    void SkipBtn();
    void GiveUpBtn() { CloseBtn(); }
    void ContinueBtn();
    void LinkApp();

protected:
    void OnUpdate() override;

private:
    double SecondsLeft() const { return video->Clip()->Length() - video->Position(); }
    void OnBackKey();
    void OfferWayOut();

    engine::Ref<engine::Object> closeBtn, skipBtn, banner, endPic, tip;
    engine::Ref<engine::VideoPlayer> video;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Image> imageTime;
    std::string pkgName = core::Config::Current().houseAdPackage;

    std::function<void(bool)> ShowVideoRewardFun;
    AdType adType = AdType::INTER;
    bool pause = false;
};

}  // namespace BrevantTools
