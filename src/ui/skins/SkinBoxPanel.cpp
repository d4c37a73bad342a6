/*
 * Plays the opening of a box whose contents are already settled. initBox draws, saves and fills
 * the reward views but leaves them transparent; the tap runs onOpenBox, which sends them out one
 * by one with FlyOut, and OnAllOut then offers the claim button. The timed steps rely on
 * rewardCount and isSingleReward from initBox, so it must run before the tap.
 */
#include "ui/skins/SkinBoxPanel.h"

#include "core/AudioManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "ui/skins/RewardLook.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
/// One reward leaves the box as the one before it lands.
constexpr float kFlightSeconds = 0.5f, kSettleSeconds = 0.3f;
}  // namespace

void SkinBoxPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("claimBtn", claimBtn);
    bind.Field("rewardItemTs", rewardItemTs);
    bind.Field("touchArea", touchArea);
    bind.Field("box", box);
    bind.Field("confetti", confetti);
    bind.Action("onOpenBox", this, &SkinBoxPanel::onOpenBox);
    bind.Action("onClaim", this, &SkinBoxPanel::onClaim);
}

void SkinBoxPanel::OnEnable() {
    claimBtn->SetActive(false);
    touchArea->SetActive(true);
    rewardItemTs->SetActive(true);
    box->Self().SetActive(true);
    box->Restart("appear", 0, [this] { box->Play("idle"); });
    PlaySound(MusicName::boxDrop);
}

// A single draw has one fixed view and ignores the index; otherwise the index picks a child of
// "multiply".
Object& SkinBoxPanel::View(int index) const {
    return isSingleReward ? rewardItemTs->At("single/item") : rewardItemTs->At("multiply").Child(index);
}

void SkinBoxPanel::initBox(bool single, int boxId, int guaranteedSkin) {
    const auto rewards = OpenBox(boxId, single ? 1 : kManyRewards, guaranteedSkin);
    DataManager::SaveGameDataToJson();

    isSingleReward = single;
    // Taken from the result, not from the number asked for, because OpenBox stops early when a box
    // has nothing left to give.
    rewardCount = std::ssize(rewards);
    rewardItemTs->At("single").SetActive(single);
    rewardItemTs->At("multiply").SetActive(!single);
    // Hides all the views by alpha. FlyOut fades in the ones that hold a reward, so with fewer
    // than ten the rest stay invisible.
    for (CanvasGroup* view : rewardItemTs->AllInChildren<CanvasGroup>()) view->color.a = 0;
    for (int i = 0; i < rewardCount; ++i) {
        Object& view = View(i);
        RewardLook(rewards[i]).ShowOn(view.At("txt"), view, view.At("infoImg"));
        view.At("sparkles").SetActive(IsSkin(rewards[i]));
    }
}

void SkinBoxPanel::onOpenBox() {
    // Taking the tap area away keeps a second tap from starting the flights again.
    touchArea->SetActive(false);
    box->Restart("open");
    After(this, 0.3, [this] { confetti->Play(); });
    if (isSingleReward) {
        PlaySound(MusicName::boxReward);
        box->OnComplete([this] { box->Play("open_loop"); });
    }
    for (int i = 0; i < rewardCount; ++i) After(this, kFlightSeconds * i, [this, i] { FlyOut(i); });
    // Ten rewards start at 0 to 4.5 seconds, the last lands at 5 and settles by 5.3, when the
    // claim button appears. A single one takes 0.8.
    After(this, kFlightSeconds * rewardCount + kSettleSeconds, [this] { OnAllOut(); });
}

void SkinBoxPanel::FlyOut(int index) {
    // The first reward leaves during the "open" animation, which a hit would cut short.
    if (index > 0) box->Restart("open_Hit");
    Object& view = View(index);
    // The resting place has to be read before the view jumps to the box, since the tween flies it
    // back there.
    const Vec3 place = view.LocalPosition();
    view.SetWorldPosition(box->Self().WorldPosition());
    view.scale = Vec3(0);
    tween::Sequence(view)
        .Append(tween::LocalMove(view, place, kFlightSeconds).SetEase(Ease::InBack))
        .Join(tween::Scale(view, 1.3f, kFlightSeconds).SetEase(Ease::InBack))
        .Join(tween::Fade(view.Need<CanvasGroup>(), 1, kFlightSeconds).SetEase(Ease::InBack))
        .AppendCall([this] {
            if (!isSingleReward) PlaySound(MusicName::boxReward);
        })
        .Append(tween::Scale(view, 1, kSettleSeconds).SetEase(Ease::Linear));
}

void SkinBoxPanel::OnAllOut() {
    claimBtn->SetActive(true);
    box->OnComplete([this] { box->Play("open_loop"); });
}

void SkinBoxPanel::onClaim() {
    box->Self().SetActive(false);
    claimBtn->SetActive(false);
    rewardItemTs->SetActive(false);
    // Tells the open pages, such as SkinItem and DrawItem, to redraw with the skins and coins that
    // initBox granted.
    DataBus::PostNotification(DataEvent::DataRefresh, this);
    UIManager::Instance().HidePanel(PanelType, true);
}

}  // namespace ui
