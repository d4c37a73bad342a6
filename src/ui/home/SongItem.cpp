/*
 * Fills one reusable row with a song or a promotion tile and handles its buttons. Both init and
 * updateItem turn a list position into a song, and ShowSong then draws it from the shared SongData
 * and the player's save. A DataRefresh notification makes an enabled row redraw its current
 * position, which is how a purchase or trial made in one row reaches the others. The handlers work
 * on songData, which a tile does not have, and they change the save before they redraw or notify.
 */
#include "ui/home/SongItem.h"

#include <array>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LetterCase.h"
#include "core/SaveData.h"
#include "play/GamePlayController.h"
#include "toolkit/ads/AdController.h"
#include "toolkit/promo/AppIcon.h"
#include "ui/AtlasSprite.h"
#include "ui/Coins.h"
#include "ui/UIManager.h"
#include "ui/VideoOffer.h"

namespace ui {

using namespace engine;
using namespace core;
using BrevantTools::AdController;

namespace {

/// By `DiffValu`.
constexpr std::array<std::string_view, 3> kDifficulties = {"easy", "normal", "hard"};
/// The list positions of promotion tiles: 3, 9, 15 and so on.
constexpr int kFirstTile = 3, kTilePeriod = 6;

}  // namespace

void SongItem::Bind(Binder& bind) {
    bind.Field("songNameTxt", songNameTxt);
    bind.Field("diffImg", diffImg);
    bind.Field("peopleImg", peopleImg);
    bind.Field("songBgImg", songBgImg);
    bind.Field("flagObj", flagObj);
    bind.Field("btnObj", btnObj);
    bind.Field("promoObj", promoObj);
    bind.Field("appIcon", appIcon);
    bind.Field("infoObj", infoObj);
    bind.Field("rateObj", rateObj);
    bind.Field("adButton", adButton);
    bind.Action("OnClikPlay", this, &SongItem::OnClikPlay);
    bind.Action("OnBuyBtn", this, &SongItem::OnBuyBtn);
    bind.Action("OnVideoBtn", this, &SongItem::OnVideoBtn);
    bind.Action("onChangeDiffBtn", this, &SongItem::onChangeDiffBtn);
}

// Gives the row a list to draw from until init hands it another. The vector is copied, but its
// pointers still lead to the shared songs.
void SongItem::OnCreate() { songDataList = DataManager::SongList; }

void SongItem::OnEnable() {
    // The lambda reads index when the event arrives, so a reused row redraws the position it shows
    // by then. OnDisable takes the listener away again.
    DataBus::AddListener(DataEvent::DataRefresh, this, [this] { updateItem(index); });
    updateItem(index);
    adButton->interactable = true;
}

void SongItem::OnDisable() { DataBus::RemoveListener(this); }

void SongItem::init(int position, const ScrollEntries& list) {
    songDataList = list;
    updateItem(position);
}

// Counts the tiles up to this position and subtracts them to find the song. Position 4 has one
// tile before it and shows entry 3; position 9 is the second tile; position 10 shows entry 8. In a
// list of fewer than three songs the tile follows the last song, so with two songs it sits at
// position 2. The row count in SongScroll::initScroll relies on the same pattern, so the two must
// change together.
void SongItem::updateItem(int position) {
    index = position;
    const int count = static_cast<int>(songDataList.size());
    // Only the song list leaves rows for tiles; the results' suggestions have none.
    const bool hasTiles = Self().GetInParents<SongScroll>();
    promoIndex = 0;
    if (hasTiles && position >= kFirstTile)
        promoIndex = (position - kFirstTile) / kTilePeriod + 1;
    else if (hasTiles && position >= count)
        promoIndex = 1;
    isPromo = promoIndex > 0 && (position < kFirstTile || (position - kFirstTile) % kTilePeriod == 0);

    const int entry = position - promoIndex;
    // The range check also leaves songData null for positions past the end, which hides the song's
    // part of the row.
    songData = !isPromo && entry >= 0 && entry < count ? songDataList[entry] : nullptr;
    promoObj->SetActive(isPromo);
    if (isPromo) appIcon->init(promoIndex - 1);
    infoObj->SetActive(songData != nullptr);
    if (songData) ShowSong();
}

void SongItem::ShowSong() {
    songNameTxt->text = UpperCase(songData->SongName);
    ShowCover(*peopleImg, *songData);
    flagObj->At("hot").SetActive(songData->isHot == 1);
    flagObj->At("new").SetActive(songData->isNew == 1);
    refreshUI();
}

void SongItem::refreshUI() {
    // A song without a saved choice starts at easy.
    const auto& chosen = SaveData::Instance().songDiff;
    const auto found = chosen.find(songData->SongID);
    diffValue = found == chosen.end() ? 0 : found->second.DiffValu;
    // The song start plays any other value as easy.
    if (diffValue < 0 || diffValue >= std::ssize(kDifficulties)) diffValue = 0;
    ShowDifficulty();
    ShowAction();
    // The background depends on the song's id and not on the row, so it stays the same when rows
    // are reused. An id of 10 gives 3 + 2, home_ui_bg_5.
    songBgImg->sprite = DataManager::songAtlas->GetSprite(fmt::format("home_ui_bg_{}", 3 + songData->Id() % 4));
}

void SongItem::ShowDifficulty() {
    ShowAtlasSprite(*diffImg, fmt::format("home_ui_txt_{}", kDifficulties[diffValue]));
    ShowStars();
}

void SongItem::ShowAction() {
    const SongInfo& info = SaveData::Instance().songInfo[songData->SongID];
    // A price of 0 or less counts as owned. A trial makes the song playable too, but the button
    // then reads TRIAL, and the coin button appears when neither applies.
    const bool owned = info.isUnlock || songData->unlockNum <= 0;
    const bool playable = owned || info.isTrial;
    btnObj->At("free").SetActive(playable);
    btnObj->Need<Text>("free/txt").text = owned ? "PLAY" : "TRIAL";
    btnObj->At("coin").SetActive(!playable);
    btnObj->Need<Text>("coin/txt").text = std::to_string(songData->unlockNum);
    rateObj->SetActive(playable);
    diffImg->Self().Parent()->SetActive(playable && songData->SongID != kTutorialSongId);
}

void SongItem::ShowStars() {
    SaveData& saved = SaveData::Instance();
    // The children of rateObj must stand in the order of kDifficulties, since they are picked by
    // number here and by name below.
    for (int k = 0; k < rateObj->ChildCount(); ++k) rateObj->Child(k).SetActive(k == diffValue);
    const bool chosen = saved.songDiff.contains(songData->SongID);
    // Without a saved difficulty choice the song shows no stars. Otherwise a best of 2 lights s1
    // and s2 and leaves s3 off.
    const int best = chosen ? saved.songInfo[songData->SongID].Stars(saved.Is3DMode, diffValue) : 0;
    for (int k = 1; k <= 3; ++k) {
        Object& star = rateObj->At(fmt::format("{}/star/s{}", kDifficulties[diffValue], k));
        star.At("on").SetActive(best >= k);
        star.At("off").SetActive(best < k);
    }
}

void SongItem::onChangeDiffBtn(bool isLeft) {
    PlaySound(MusicName::tap);
    // Adding 2 steps back by one without going negative: left from easy (0) gives hard (2), and
    // right from hard gives easy.
    diffValue = (diffValue + (isLeft ? 2 : 1)) % 3;
    songData->Difficulty = SaveData::Diff(diffValue);
    songData->SongJsonName = songData->SongName + *songData->Difficulty;
    // This has to come before ShowDifficulty, because ShowStars looks for the entry in songDiff.
    SaveData::Instance().songDiff[songData->SongID].DiffValu = diffValue;
    DataManager::SaveGameDataToJson();
    ShowDifficulty();
}

void SongItem::OnClikPlay() {
    // A true result means that the song cannot start: the OFFNET panel opens and nothing else
    // happens.
    if (play::GamePlayController::checkNet()) {
        UIManager::Instance().ShowPanel(UIType::OFFNET, false);
        return;
    }
    MenuBus::PostNotification(GameEvent::ReCordScrollY, this);
    // Set before the delayed start below, whose callback captures nothing from this row.
    GameManager::Instance().curSong = songData;
    PlaySound(MusicName::tap);
    AtEndOfFrame(this, [] { AudioManager::Instance().StopBGM(); });
    if (!SaveData::Instance().IsRemoveAd) AdController::Instance()._ShowInterstitialAd();
    After(this, 0.1, [] {
        if (SaveData::Instance().Is3DMode)
            play::GamePlayController::OnPlay(CurSong());
        else
            play::GamePlayController::OnPlay2D();
    });
}

void SongItem::OnBuyBtn() {
    if (!Spend(songData->unlockNum)) return PlaySound(MusicName::tap);
    PlaySound(MusicName::unlock);
    // The unlock is saved before the song is started, so it holds even if OnClikPlay turns back at
    // the network check.
    SaveData::Instance().songInfo[songData->SongID].isUnlock = true;
    DataManager::SaveGameDataToJson();
    OnClikPlay();
    DataBus::PostNotification(DataEvent::DataRefresh, this);
}

void SongItem::OnVideoBtn() {
    // By the time the video has been watched, this row may show another song.
    OfferVideo(this, *adButton, "UnlockSongVideo", [songId = songData->SongID](bool watched) {
        if (watched) onVideoTrial(songId);
    });
}

// Static, and given the id, because it must not depend on what the row shows by now. It grants a
// trial and leaves isUnlock alone.
void SongItem::onVideoTrial(const std::string& songId) {
    SaveData::Instance().songInfo[songId].isTrial = true;
    DataManager::SaveGameDataToJson();
    PlaySound(MusicName::unlock);
    if (UIManager::Instance().IsActive(UIType::GAMEOVER)) GameManager::Instance().isShowInter_GameOver = false;
    DataBus::PostNotification(DataEvent::DataRefresh, nullptr);
}

}  // namespace ui
