/*
 * Runs one panel in two layouts, chosen by `SetIsExit` after the show. Unless the player has
 * rated, the stars of the visible layout twinkle until one is touched; a touch stores the rating
 * and closes the panel. The methods change the rating state in memory, and `OnDisable` writes it
 * to disk.
 */
#include "ui/dialogs/RatePanel.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "toolkit/kits/ReviewKit.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
constexpr int kStars = 5;
}

void RatePanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("starsSp", starsSp);
    bind.Field("rateNode", rateNode);
    bind.Field("adExitNode", adExitNode);
    bind.Field("adNode", adNode);
    bind.Field("closeBtn", closeBtn);
    bind.Field("notText", notText);
    bind.Action("StarTouch", this, &RatePanel::StarTouch);
    bind.Action("RateUs", this, &RatePanel::RateUs);
    bind.Action("OpenReview", this, &RatePanel::OpenReview);
    bind.Action("NoNowClick", this, &RatePanel::NoNowClick);
    bind.Action("CloseClick", this, &RatePanel::CloseClick);
    bind.Action("Exit", this, &RatePanel::Exit);
}

void RatePanel::SetIsExit(bool exit) {
    SaveData& saved = SaveData::Instance();
    isExit = exit;
    closeBtn->SetActive(isExit);
    adNode->SetActive(isExit);
    // These two children of `adNode` take the place of the stars once the player has rated.
    for (int afterRating : {1, 2}) adNode->Child(afterRating).SetActive(saved.isRate);
    adExitNode->SetActive(isExit && !saved.isRate);
    rateNode->SetActive(!isExit);

    // Ends the 3 s wait of an earlier show, which could otherwise reveal `notText` in the exit
    // prompt.
    StopAllRoutines();
    notText->SetActive(false);
    if (!isExit) {
        After(this, 3, [this] { notText->SetActive(true); });
        // Showing the rating prompt already counts as asking, whatever the player then does.
        saved.rateDate = LocalNow();
    }
    if (!saved.isRate) Twinkle(isExit ? *adExitNode : *rateNode);
}

/// The stars light one after another, and go out together.
void RatePanel::Twinkle(Object& starGroup) {
    // Must come before the list is cleared, since it resets the scale of the stars still in it.
    StopTwinkling();
    starsBtn.clear();
    for (int i = 0; i < kStars; ++i) {
        Object& star = starGroup.At(fmt::format("Button{}", i + 1));
        starsBtn.push_back(star);
        Light(star, false);
        // Star `i` lights at 0.6 + 0.1 * i seconds, the first at 0.6 and the last at 1.0. The
        // second wait shrinks by as much as the first grows, so each star goes out at 1.38.
        tween::Sequence(*this)
            .AppendWait(0.5f + 0.1f * i)
            .Append(tween::Scale(star, 1.2f, 0.1f).SetEase(Ease::OutBack))
            .AppendCall([this, &star] { Light(star, true); })
            .AppendWait(0.3f + 0.1f * (kStars - 1 - i))
            .Append(tween::Scale(star, 1, 0.08f))
            .AppendCall([this, &star] { Light(star, false); });
    }
}

void RatePanel::StopTwinkling() {
    KillTweens(*this);
    // A killed tween leaves its star at whatever size it had reached.
    for (Object* star : starsBtn) star->scale = Vec3(1);
}

void RatePanel::Light(Object& star, bool lit) { star.Need<Image>().sprite = starsSp[lit]; }

void RatePanel::StarTouch(int num) {
    PlaySound(MusicName::tap);
    StopTwinkling();
    // `num` counts from 1: a touch on the third star lights indices 0 to 2.
    for (int i = 0; i < std::ssize(starsBtn); ++i) Light(*starsBtn[i], i < num);
    // Only the full five stars lead on to the store; fewer get just the thanks.
    if (num >= kStars) RateUs();
    UIManager::Instance().ShowTip("Thank you!");
    SaveData::Instance().isRate = true;
    DataBus::PostNotification(DataEvent::DataRefresh, this);
    CloseClick();
}

void RatePanel::RateUs() {
    // No routine of this panel: that would end with its closing, before the store has answered.
    BrevantTools::ReviewKit* store = BrevantTools::ReviewKit::current;
    // With no review kit set, the request is dropped silently.
    if (!store) return;
    store->RequestReviewFlow([store](int errorCode, const std::string& reviewInfo) {
        if (errorCode != 0) return Log("requestFlowOperation:{}", errorCode);
        store->LaunchReviewFlow(reviewInfo, [](int) {});
    });
}

void RatePanel::NoNowClick() {
    SaveData::Instance().rateDate = LocalNow();
    UIManager::Instance().HidePanel(UIType::RATE, true);
}

void RatePanel::CloseClick() {
    // The rating prompt also renews `rateDate` when it closes; the exit prompt leaves the date
    // alone.
    if (!isExit) return NoNowClick();
    UIManager::Instance().HidePanel(UIType::RATE, true);
}

void RatePanel::Exit() { App().Quit(); }

// Covers every way of closing, as neither `StarTouch` nor `NoNowClick` saves by itself.
void RatePanel::OnDisable() { DataManager::SaveGameDataToJson(); }

}  // namespace ui
