/*
 * Runs the prize wheel, with a free spin on a countdown and further spins for videos. Both ways
 * meet in `Spin`, which draws the prize and saves before anything moves; the turning wheel then
 * only plays out a settled result. `OnWheelStopped` reveals the prize, and `onGet` clears the view
 * for the next spin. `canSpin` governs the free button, while `spinning` and `isBusy` tell whether
 * the wheel turns or a video is awaited.
 */
#include "ui/shop/SpinPanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "hud/CollectCoinsEff.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/net/NetworkTool.h"
#include "ui/AtlasSprite.h"
#include "ui/Coins.h"
#include "ui/VideoOffer.h"
#include "ui/skins/Skins.h"

namespace ui {

using namespace engine;
using namespace core;
using namespace BrevantTools;

namespace {
constexpr float kSectorDegrees = 45, kTurnDegrees = 20 * 360, kTurnSeconds = 4;
}

void SpinPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("coinTxt", coinTxt);
    bind.Field("frame", frame);
    bind.Field("pointer", pointer);
    bind.Field("burst", burst);
    bind.Field("spinTableObj", spinTableObj);
    bind.Field("rewardViewObj", rewardViewObj);
    bind.Field("rewardTitleTxt", rewardTitleTxt);
    bind.Field("rewardValueTxt", rewardValueTxt);
    bind.Field("rewardImg", rewardImg);
    bind.Field("normalBtn", normalBtn);
    bind.Field("adButton", adButton);
    bind.Field("closeButton", closeButton);
    bind.Action("onSpin", this, &SpinPanel::onSpin);
    bind.Action("onVideoSpin", this, &SpinPanel::onVideoSpin);
    bind.Action("onGet", this, &SpinPanel::onGet);
    bind.Action("onClose", this, &SpinPanel::onClose);
}

void SpinPanel::OnCreate() { DataBus::AddListener(DataEvent::DataRefresh, this, &SpinPanel::RefreshUI); }

void SpinPanel::RefreshUI() { ShowBalance(*coinTxt); }

void SpinPanel::OnEnable() {
    frame->Restart("zhuanpan", 0, [this] { frame->Play("zhuanpan_loop"); });
    pointer->Restart("jiantou_chuxian", 0, [this] { pointer->Play("jiantou_idle"); });
    spinTableObj->rotation.z = 0;
    FlickPointer();
    spinTableObj->scale = Vec3(0.8f);
    tween::Scale(*spinTableObj, 1, 0.8f).SetEase(Ease::OutBounce);
    SetSpinning(false);
    adButton->interactable = true;

    GameManager& game = GameManager::Instance();
    // Until the network time has arrived, the countdown is reckoned from the device's clock.
    if (!game.isGetNetTime) game.spinFreeTime = SecondsToFreeSpin(LocalNow());
    canSpin = game.spinFreeTime <= 0;
    ShowFreeSpin();
}

void SpinPanel::OnUpdate() {
    // Once the free spin is due there is nothing left to count, so the work stops until `onSpin`
    // clears `canSpin`.
    if (canSpin) return;
    canSpin = (GameManager::Instance().spinFreeTime = SecondsToFreeSpin(LocalNow())) <= 0;
    ShowFreeSpin();
}

void SpinPanel::OnDisable() {
    // Stops a turning wheel, whose callbacks would otherwise go on in a closed panel. The result
    // is not lost, since `Spin` has saved before the wheel starts.
    KillTweens(*spinTableObj);
    DataBus::PostNotification(DataEvent::DataRefresh, this);
}

void SpinPanel::ShowFreeSpin() {
    normalBtn->interactable = canSpin;
    normalBtn->Self().At("off").SetActive(!canSpin);
    normalBtn->Self().Need<Text>("txt").text =
        canSpin ? "SPIN" : Utility::SecondToTime(GameManager::Instance().spinFreeTime, "h");
}

void SpinPanel::SetSpinning(bool on) {
    spinning = isBusy = on;
    // With the close button hidden too, the panel offers no way out of a spin until the prize has
    // been collected.
    for (Object* button : {&normalBtn->Self(), &adButton->Self(), closeButton.Get()}) button->SetActive(!on);
    rewardViewObj->SetActive(false);
}

void SpinPanel::onSpin() {
    PlaySound(MusicName::tap);
    // Set before `Spin`, which saves the game data, so the used free spin and its prize are stored
    // together.
    SaveData::Instance().spinDate = LocalNow();
    Spin();
    // The countdown does not wait for the network time, whose answer a closed panel would never get.
    GameManager::Instance().spinFreeTime = SecondsToFreeSpin(LocalNow());
    canSpin = false;
    StartRoutine(NetworkTool::GetNetDateTime());
}

void SpinPanel::onVideoSpin() {
    isBusy = true;
    OfferVideo(this, *adButton, "SpinVideo", [this](bool watched) { OnVideoAnswer(watched); });
}

void SpinPanel::OnVideoAnswer(bool watched) {
    // If the video was not watched, `isBusy` falls back to `spinning` and not to false, because a
    // free spin may have started in the meantime.
    if (watched)
        Spin();
    else
        isBusy = spinning;
}

void SpinPanel::Spin() {
    prize = SpinWheel();
    DataManager::SaveGameDataToJson();
    // The panel may have been closed during the video. The prize stands, and listeners are told of
    // it, but there is no wheel to show.
    if (!IsOpen()) return DataBus::PostNotification(DataEvent::DataRefresh, this);

    PlaySound(MusicName::luckySpin);
    SetSpinning(true);
    FillRewardView();
    pointer->Restart("jiantou_idle");
    KillTweens(*spinTableObj);
    spinTableObj->scale = Vec3(1);
    // Each spin starts from zero, because the target angle below is absolute.
    spinTableObj->rotation.z = 0;
    // Twenty whole turns leave the final position unchanged: sector 3 gives 135 - 7200 = -7065
    // degrees, which looks the same as 135.
    tween::Rotate(*spinTableObj, {0, 0, kSectorDegrees * prize.sector - kTurnDegrees}, kTurnSeconds)
        .SetEase(Ease::InOutQuint)
        .OnUpdate([this] { FlickPointer(); })
        .OnComplete([this] { OnWheelStopped(); });
}

void SpinPanel::FillRewardView() {
    rewardTitleTxt->text = prize.title;
    rewardValueTxt->text = fmt::format("X{}", prize.rewardData.rewardNum);
    ShowAtlasSprite(*rewardImg, prize.picture);

    Object &skin = rewardImg->Self().At("skin"), &song = rewardImg->Self().At("song");
    skin.SetActive(prize.rewardData.rewardType == WheelPrize::kSkin);
    song.SetActive(prize.song != nullptr);
    if (skin.IsActive()) {
        ShowAtlasSprite(skin.Need<Image>("skinIcon"), "spin_ui_skin_" + SkinKey(WheelPrize::kSkin));
        skin.Need<Text>("name").text = SkinWithId(WheelPrize::kSkin).name;
    }
    if (prize.song) ShowCover(song.Need<Image>("head"), *prize.song);
}

void SpinPanel::FlickPointer() {
    // A peg stands between every two sectors, and pushes the pointer aside as it passes.
    constexpr float kReach = 9, kMostDegrees = 28;
    // The distance to the nearest peg, from -22.5 to 22.5 degrees. At a rotation of 20 it is -2.5,
    // so the pointer leans 28 * (1 - 2.5 / 9), about 20 degrees. At 0 or any multiple of 45 it is
    // 22.5 either way, beyond the reach of 9, and the pointer stands straight.
    const float fromPeg = std::remainder(spinTableObj->rotation.z + kSectorDegrees / 2, kSectorDegrees);
    pointer->Self().rotation.z = kMostDegrees * std::max(0.0f, 1 - std::abs(fromPeg) / kReach);
}

void SpinPanel::OnWheelStopped() {
    pointer->Restart("jiantou_loop");
    rewardViewObj->SetActive(true);
    burst->Restart("huode", 0, [this] { burst->Play("huode_loop"); });
    PlaySound(MusicName::boxReward);
    // The flash passes in front of the prize, and then shines behind it.
    burst->Self().SetSiblingIndex(1);
    rewardImg->Self().scale = Vec3(0.8f);
    tween::Scale(rewardImg->Self(), 1, 0.25f).OnComplete([this] { burst->Self().MakeFirstSibling(); });
}

void SpinPanel::onGet() {
    PlaySound(MusicName::swipeOut);
    // Hides the prize and brings the buttons back before the coins fly, so the next spin need not
    // wait for them.
    SetSpinning(false);
    OurGameAnalysis::Event("Spin_GetReward");
    // Only a coin prize sends coins flying from its picture to the icon by the balance; the
    // refresh is posted from the callback handed over with them.
    if (prize.rewardData.rewardType == WheelPrize::kCoins) {
        hud::CollectCoinsEff::CollectCoinWorldPos(
            Self(), rewardImg->Self().WorldPosition(), coinTxt->Self().At("../icon").WorldPosition(), nullptr,
            [this] { DataBus::PostNotification(DataEvent::DataRefresh, this); }, true);
    }
    hud::CountUpCoins(*this, *coinTxt);
}

}  // namespace ui
