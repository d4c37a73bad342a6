/*
 * Runs one showing of a house ad from RefreshPanel to CloseBtn, steered by the video's position.
 * OnUpdate draws the countdown, offers a way out after 5 s and shows the end picture when the clip
 * is almost over. SkipBtn halts that until ContinueBtn resumes it or the give-up button closes the
 * panel. CloseBtn judges success and hands it to the stored answer.
 */
#include "toolkit/ads/AdsPanel.h"

#include "engine/Application.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/PlatformTool.h"
#include "toolkit/ads/OurAdsManager.h"

namespace BrevantTools {

using namespace engine;

namespace {

/// Seconds: what must be watched before leaving; what may be left of a clip that shows its end, or counts as watched.
constexpr double kLeastWatch = 5, kNearEnd = 0.1, kWatched = 0.2;

}  // namespace

void AdsPanel::Bind(Binder& bind) {
    bind.Field("closeBtn", closeBtn);
    bind.Field("skipBtn", skipBtn);
    bind.Field("banner", banner);
    bind.Field("endPic", endPic);
    bind.Field("tip", tip);
    bind.Field("video", video);
    bind.Field("textTime", textTime);
    bind.Field("imageTime", imageTime);
    bind.Action("CloseBtn", this, &AdsPanel::CloseBtn);
    bind.Action("SkipBtn", this, &AdsPanel::SkipBtn);
    bind.Action("GiveUpBtn", this, &AdsPanel::GiveUpBtn);
    bind.Action("ContinueBtn", this, &AdsPanel::ContinueBtn);
    bind.Action("LinkApp", this, &AdsPanel::LinkApp);
}

void AdsPanel::RefreshPanel(AdType type, std::function<void(bool)> answer) {
    Self().SetActive(true);
    adType = type;
    ShowVideoRewardFun = std::move(answer);
    pause = false;
    video->Rewind();
    video->Play();
    for (Object* part : {closeBtn, skipBtn, banner, endPic, tip}) part->SetActive(false);
    imageTime->Self().SetActive(true);
    // Restores the opacity that OfferWayOut takes away during a video.
    imageTime->color = kWhite;
}

void AdsPanel::OnUpdate() {
    if (!pause) {
        const bool isVideo = adType == AdType::VIDEO;
        // The banner's active state doubles as the mark that the way out has been offered, so this
        // happens once a showing.
        if (video->Position() >= kLeastWatch && !banner->IsActive()) OfferWayOut();
        // At 2 s an interstitial shows 3s and a fill of 0.6; past 5 s the clamp keeps its text at
        // 0s while the clip plays on.
        const double countdown = isVideo ? video->Clip()->Length() : kLeastWatch;
        textTime->text = fmt::format("{:.0f}s", std::max(0.0, countdown - video->Position()));
        imageTime->fillAmount = 1 - video->Position() / countdown;
        // This margin is smaller than kWatched, so once a video offers its close button, closing
        // counts as watched.
        if (SecondsLeft() <= kNearEnd) {
            endPic->SetActive(true);
            closeBtn->SetActive(true);
            skipBtn->SetActive(false);
            imageTime->Self().SetActive(false);
        }
    }
    if ((App().host.IsAndroid() && Input::WasPressed(Key::Back)) || Input::WasPressed(Key::B)) OnBackKey();
}

void AdsPanel::OnBackKey() {
    Input::Consume(Key::Back);
    // The question comes first, so the key resumes the ad instead of giving up the reward. With
    // neither it nor the close button showing, the key does nothing.
    if (tip->IsActive())
        ContinueBtn();
    else if (closeBtn->IsActive())
        CloseBtn();
}

void AdsPanel::OfferWayOut() {
    if (adType == AdType::VIDEO) {
        skipBtn->SetActive(true);
        imageTime->color.a = 0;
    } else {
        closeBtn->SetActive(true);
        imageTime->Self().SetActive(false);
    }
    KillTweens(*banner, true);
    // Read before the jump of 400, since this is where the slide must finish.
    const Vec2 place = banner->AnchoredPosition();
    banner->SetActive(true);
    banner->SetAnchoredPosition(place + Vec2(0, 400));
    tween::AnchoredMove(*banner, place, 0.3f).RealTime();
}

void AdsPanel::CloseBtn() {
    // The give-up button ends here too: left at 12 s, a 30 s video has 18 s to go and fails.
    const bool success = adType == AdType::INTER || SecondsLeft() <= kWatched;
    if (adType == AdType::INTER)
        OurAdsManager::Instance().UpdateDailyInterstitialOurAdsCount();
    else if (success)
        OurAdsManager::Instance().UpdateDailyWatchOurAdsCount();
    Log("关闭按钮点击");
    video->ReleaseTexture();
    Self().SetActive(false);
    // Emptied before the call, so an answer that starts a new showing doesn't lose the new
    // callback.
    if (const auto answer = std::exchange(ShowVideoRewardFun, nullptr)) answer(success);
}

void AdsPanel::SkipBtn() {
    pause = true;
    video->Pause();
    tip->SetActive(true);
    Object& box = tip->At("Image");
    box.scale = Vec3(0.5f);
    tween::Scale(box, 1, 0.35f).SetEase(Ease::OutBack).RealTime();
}

void AdsPanel::ContinueBtn() {
    tip->SetActive(false);
    pause = false;
    video->Play();
}

void AdsPanel::LinkApp() {
    PlatformTool::Application_link(pkgName);
    OurGameAnalysis::Event("click_ourvideo");
    Log("LinkApp");
}

}  // namespace BrevantTools
