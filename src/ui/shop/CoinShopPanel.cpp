/*
 * Gives coins for a watched video and shows the balance. `onVideo` leaves the wait to
 * `OfferVideo`, whose answer reaches `OnVideoAnswer`; that adds and saves the coins and posts
 * `DataRefresh`, to which this panel listens in order to redraw itself.
 */
#include "ui/shop/CoinShopPanel.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "ui/Coins.h"
#include "ui/VideoOffer.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
// The name "buy_coin_70" in `onVideo` repeats this number as text and does not follow a change
// here.
constexpr int kVideoCoins = 70;
}

void CoinShopPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("adItem", adItem);
    bind.Field("adDoneObj", adDoneObj);
    bind.Field("videoBtn", videoBtn);
    bind.Field("coinTxt", coinTxt);
    bind.Action("onVideo", this, &CoinShopPanel::onVideo);
    bind.Action("onClose", this, &CoinShopPanel::onClose);
}

void CoinShopPanel::OnCreate() { DataBus::AddListener(DataEvent::DataRefresh, this, &CoinShopPanel::RefreshUI); }

void CoinShopPanel::OnDisable() { DataManager::SaveGameDataToJson(); }

void CoinShopPanel::RefreshUI() {
    ShowBalance(*coinTxt);
    adItem->SetActive(!SaveData::Instance().IsRemoveAd);
    adDoneObj->SetActive(SaveData::Instance().IsRemoveAd);
}

void CoinShopPanel::onVideo() {
    OfferVideo(this, *videoBtn, "buy_coin_70", [this](bool watched) { OnVideoAnswer(watched); });
}

void CoinShopPanel::OnVideoAnswer(bool watched) {
    if (!watched) return;
    SaveData::Instance().AddCoins(kVideoCoins);
    // Saved at once and not left to `OnDisable`, so the coins are kept even if the app ends while
    // the shop is open.
    DataManager::SaveGameDataToJson();
    PlaySound(MusicName::coins);
    UIManager::Instance().ShowTip(fmt::format("Get {} coins!", kVideoCoins));
    DataBus::PostNotification(DataEvent::DataRefresh, this);
}

}  // namespace ui
