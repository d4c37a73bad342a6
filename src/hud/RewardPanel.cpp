/*
 * Pays the reward once per showing and plays its closing sequence. Both buttons lead to Pay, the
 * video one only after a watched video. Pay books and saves the coins before onClose starts the
 * animation, so the flight of the coins is mere display. When they land, OnCoinsLanded plays the
 * last burst, and its end hides the panel.
 */
#include "hud/RewardPanel.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "hud/CollectCoinsEff.h"
#include "toolkit/net/NetworkTool.h"
#include "ui/Coins.h"
#include "ui/VideoOffer.h"

namespace hud {

using namespace engine;
using namespace core;

namespace {
constexpr int kFreeCoins = 70, kVideoCoins = 210;
}

void RewardPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("adButton", adButton);
    bind.Field("claimBtnObj", claimBtnObj);
    bind.Field("topUI", topUI);
    bind.Field("coinTxt", coinTxt);
    bind.Field("rewardTxt", rewardTxt);
    bind.Field("burst", burst);
    bind.Field("box", box);
    bind.Action("onClaim", this, &RewardPanel::onClaim);
    bind.Action("onVideoBtn", this, &RewardPanel::onVideoBtn);
}

void RewardPanel::OnCreate() {
    DataBus::AddListener(DataEvent::DataRefresh, this, &RewardPanel::ShowCoins);
    // Started once here and not in OnEnable, where each showing would add another endless tween to
    // the same button.
    tween::Scale(adButton->Self(), 1.1f, 0.5f).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

void RewardPanel::OnEnable() {
    paid = false;
    topUI->SetActive(true);
    adButton->Self().SetActive(true);
    adButton->interactable = true;
    rewardTxt->text = fmt::format("+{}", kFreeCoins);
    ShowCoins();
    claimBtnObj->SetActive(false);
    // For the first two seconds only the video is on offer.
    After(this, 2, [this] { claimBtnObj->SetActive(true); });
    burst->Restart("01");
    box->Restart("idle");
}

void RewardPanel::onClaim() { Pay(kFreeCoins); }

void RewardPanel::onVideoBtn() {
    PlaySound(MusicName::tap);
    ui::OfferVideo(this, *adButton, "DailyRewardVideo", [this](bool watched) { OnVideoAnswer(watched); });
}

void RewardPanel::OnVideoAnswer(bool watched) {
    // An unwatched video leaves `paid` false, so the free claim still works.
    if (watched) Pay(kVideoCoins);
}

void RewardPanel::Pay(int coins) {
    // The first payment wins: a video's answer that comes after a free claim adds nothing.
    if (std::exchange(paid, true)) return;
    StopAllRoutines();
    rewardTxt->text = fmt::format("+{}", coins);
    SaveData::Instance().AddCoins(coins);
    // Set before the save, so that the coins and the time of the claim are written together.
    SaveData::Instance().rewardTime = BrevantTools::NetworkTool::netTime;
    DataManager::SaveGameDataToJson();
    onClose();
}

void RewardPanel::onClose() {
    PlaySound(MusicName::coins_fly);
    claimBtnObj->SetActive(false);
    adButton->Self().SetActive(false);
    box->Restart("open");
    CollectCoinsEff::CollectCoinWorldPos(
        Self(), topUI->At("coinReward").WorldPosition(), coinTxt->Self().At("../icon").WorldPosition(), nullptr,
        [this] { OnCoinsLanded(); }, true);
    // The balance already holds the reward; only its text still has to catch up.
    CountUpCoins(*this, *coinTxt);
}

void RewardPanel::OnCoinsLanded() {
    topUI->SetActive(false);
    burst->Restart("02", 0, [this] { ui::UIManager::Instance().HidePanel(PanelType, true); });
    // ShowCoins listens to this as well, so the counter ends on the saved balance whatever the
    // count last showed.
    DataBus::PostNotification(DataEvent::DataRefresh, this);
}

void RewardPanel::ShowCoins() { ui::ShowBalance(*coinTxt); }

}  // namespace hud
