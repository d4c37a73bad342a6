/*
 * Carries the player from one scene to the next behind a progress display. Each load enters
 * through `Begin`, which first abandons the one before. The way home loads the menu scene while
 * the bar fills and an ad may show; the way into a song fetches its two archives if they are
 * missing, loads the play scene, swaps the archives and sets the song up. The steps follow one
 * another through routines, tween callbacks and member pointers, so `barTween`, `process`,
 * `patience` and `sceneLoad` hold what `Abandon` has to stop. `OnUpdate` drives the download
 * callbacks.
 */
#include "ui/loading/LoadPanel.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/SaveData.h"
#include "engine/time/Time.h"
#include "hud/GameDataUI.h"
#include "play/GamePlayController.h"
#include "play/runner/NoteEntrance.h"
#include "stage/duel/PlayController.h"
#include "stage/runner/BossChange.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/ads/AdController.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/AppOpenAdController.h"
#include "toolkit/ads/OurAdsManager.h"
#include "toolkit/net/NetworkTool.h"
#include "ui/loading/DownloadMgr.h"
#include "ui/shop/Wheel.h"

namespace ui {

using namespace engine;
using namespace core;
using namespace BrevantTools;

namespace {

constexpr int kMenuScene = 1, kPlay3DScene = 2, kPlay2DScene = 3;
constexpr float kLaunchSeconds = 8.5f, kReturnSeconds = 1.6f;
/// A song that has not loaded by then offers the way back.
constexpr float kPatienceSeconds = 30;
constexpr std::string_view kArchives3D = "/ZAV/ZAV3D/ZAV3D_v1.0.4_Resource/", kArchives2D = "/ZAVS/ZAV3/2D/";

bool Is3D() { return SaveData::Instance().Is3DMode; }
/// The first song needs no archives in the 3D mode.
bool IsSongBuiltIn() { return Is3D() && CurSong().IsBuiltIn(); }
bool IsHouseAdShowing() { return OurAdsManager::Instance().IsAdShowing(); }
std::string SongEventName() { return fmt::format("{}song_{}", DataManager::ToString2D(), CurSong().SongName); }

// True means that an app-open ad was asked for, so the caller need not wait or try another kind.
bool TryAppOpenAd() {
    if (!AdController::Instance().IsAppOpenCanShow()) return false;
    AppOpenAdController::Instance().ShowAd();
    return true;
}

bool AreNotesReady() {
    const size_t spawned = play::NoteEntrance::NoteList->size();
    // A chart with fewer notes than `InitCreateNote` never reaches that number, so having all of
    // its notes counts as ready too. Without the second test a short song would wait here forever.
    return spawned >= GameConfig::InitCreateNote ||
           spawned == DataManager::FindChart(CurSong().SongJsonName)->SongDic.size();
}

}  // namespace

void LoadPanel::Open(LoadType type, bool animation, bool isLoginLoad) {
    // Only a second song is turned away. A load of the main scene still goes through and abandons
    // the song.
    if (type == LoadType::GameScene && IsLoadingSong()) return;
    UIManager::Instance().ShowPanel<LoadPanel>(UIType::LOAD, animation).initLoadPanel(type, isLoginLoad);
}

void LoadPanel::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("bar", bar);
    bind.Field("txt", txt);
    bind.Field("bg", bg);
    bind.Field("mainbground", mainbground);
    bind.Field("gamebground", gamebground);
    bind.Field("title", title);
    bind.Field("Logomusic", Logomusic);
    bind.Field("backObj", backObj);
    bind.Action("onBackBtn", this, &LoadPanel::onBackBtn);
}

void LoadPanel::OnCreate() {
    // The larger ratio makes the picture cover the panel. For a panel of 1080 x 2400 and a picture
    // of 1080 x 1920 the ratios are 1 and 1.25, so it is scaled by 1.25 and overlaps the sides.
    const Vec2 cover = Self().Size() / bg->Self().Size();
    bg->Self().scale = Vec3(std::max(cover.x, cover.y));
    StartRoutine(NetworkTool::GetNetDateTime([](LocalTime now) {
        GameManager::Instance().spinFreeTime = SecondsToFreeSpin(now);
        GameManager::Instance().isGetNetTime = true;
    }));
}

void LoadPanel::RefreshUI() {
    proValue = {};
    ShowProgress(0);
    backObj->SetActive(false);
}

void LoadPanel::OnUpdate() {
    DownloadMgr::Instance().Update();
    // The answer is not needed here: the call is made for its effect, which ends the load if a
    // fault was caught while the set-up was waiting between two steps.
    SetUpHolds();
}

void LoadPanel::OnDisable() {
    // A song load that succeeds does not clear the flag itself; that happens here, when the panel
    // is disabled.
    loadingSong = false;
    setUpFaults.reset();
    KillTweens(*Logomusic);
}

void LoadPanel::initLoadPanel(LoadType type, bool isLoginLoad) { Begin(type, isLoginLoad, Is3D()); }

void LoadPanel::init2DLoadPanel(LoadType type, bool isLoginLoad) { Begin(type, isLoginLoad, false); }

void LoadPanel::Begin(LoadType type, bool isLoginLoad, bool addresses3D) {
    // Has to come first, since it clears `loadingSong` and `downloadUnits` and cancels
    // `sceneLoad`, all of which are set anew below.
    Abandon();
    if (type == LoadType::MainScene) {
        Dress(GameManager::Instance().isFirstGame);
        AudioManager::Instance().PreloadBGM();
        sceneLoad = World::LoadSceneAsync(kMenuScene);
        WaitForAd(isLoginLoad ? kLaunchSeconds : kReturnSeconds, &LoadPanel::EnterGame, &LoadPanel::AwaitMenu);
        return;
    }
    loadingSong = true;
    PoolManager::Instance().clearPool();
    Dress(false);
    // This only offers the way back. The load itself goes on and may still succeed.
    patience = After(this, kPatienceSeconds, [this] { ShowFailure(); });
    if (IsSongBuiltIn() || DataManager::checkSongAssest(CurSong()))
        Loginscene();
    else
        downLoadBundle(addresses3D);
}

void LoadPanel::Abandon() {
    loadingSong = false;
    // The bar and both routines carry the next steps of the old load, which would otherwise break
    // into the new one.
    barTween.Kill();
    StopRoutine(patience);
    StopRoutine(process);
    if (sceneLoad) sceneLoad->cancelled = true;
    setUpFaults.reset();
    // This marks every job the manager holds, not just the two of this panel, so it is left out
    // when the panel has none of its own.
    if (!downloadUnits.empty()) DownloadMgr::Instance().ClearAllDownloads();
    downloadUnits.clear();
}

void LoadPanel::onBackBtn() {
    OurGameAnalysis::Event(SongEventName(), "Quit");
    Abandon();
    UIManager& panels = UIManager::Instance();
    panels.HidePanel(UIType::GAMEOVER, true);
    // A restart after a death leaves the revive offer open beneath this panel.
    panels.HidePanel(UIType::REVIVE, false);
    GameManager::IsPlay = false;
    panels.UseMenuCamera();
    panels.ShowPanel(UIType::MAIN, false);
    panels.HidePanel(UIType::LOAD, true);
    AudioManager::Instance().PlayBGM();
}

void LoadPanel::stopDownLoad() {
    backObj->SetActive(true);
    // Unlike `Abandon`, this ends only the panel's own downloads. The panel stays in its loading
    // state until the back button or another load calls `Abandon`.
    for (const auto& unit : downloadUnits) DownloadMgr::Instance().DeleteDownload(*unit);
    downloadUnits.clear();
}

void LoadPanel::Dress(bool asTitle) {
    bg->sprite = asTitle ? mainbground : gamebground;
    title->SetActive(asTitle);
    bar->Self().Parent()->SetActive(asTitle);
    Logomusic->SetActive(!asTitle);
    // The record may still be turning from the last load, and a second endless tween would be
    // added to the first.
    KillTweens(*Logomusic);
    Logomusic->rotation = {};
    if (!asTitle) tween::Rotate(*Logomusic, {0, 0, -360}, 2).SetEase(Ease::Linear).Loops(kForever);
}

// Takes a share from 0 to 1, so 0.4567 is shown as 45.67%.
void LoadPanel::ShowProgress(float value) {
    bar->fillAmount = value;
    txt->text = fmt::format("{}{:.2f}%", GameStrings::loading, value * 100);
}

// Starts from the present fill, so that one stretch continues the last without a jump. `barTween`
// holds the newest stretch, which is the one `Abandon` can kill.
Tween LoadPanel::FillBar(float to, float seconds) {
    return barTween = tween::Value(*bar, bar->fillAmount, to, seconds, [this](float value) { ShowProgress(value); });
}

void LoadPanel::WaitForAd(float seconds, Step afterEarlyAd, Step afterWait) {
    FillBar(0.9f, seconds)
        .OnUpdate([this, afterEarlyAd, sinceCheck = 0.0]() mutable {
            // Asks about once a second instead of in every frame, which makes at most eight tries
            // in a wait of 8.5 seconds.
            sinceCheck += Time::Delta();
            if (sinceCheck < 1) return;
            sinceCheck = 0;
            if (!TryAppOpenAd()) return;
            // Killed before going on, so that the completion below does not run a second next
            // step.
            barTween.Kill();
            (this->*afterEarlyAd)();
        })
        .OnComplete([this, afterWait] {
            // The last try when the bar is full: an interstitial stands in if no app-open ad can
            // be shown. The load goes on whether or not an ad appeared.
            if (!TryAppOpenAd() && AdmobManager::Instance().IsLoadInterstitial())
                AdmobManager::Instance().ShowInterstitial();
            (this->*afterWait)();
        });
}

void LoadPanel::ShowFailure() {
    backObj->SetActive(true);
    UIManager::Instance().ShowTip(GameStrings::checkNetworke_download);
}

bool LoadPanel::SetUpHolds() {
    if (!setUpFaults || setUpFaults->Caught().empty()) return true;
    // The text is copied, because `FailSetUp` closes the trap it comes from.
    FailSetUp(std::string(setUpFaults->Caught()));
    return false;
}

bool LoadPanel::EndSetUp() {
    // Looks into the trap a last time before closing it, so a fault from the last moment still
    // ends the load.
    if (!SetUpHolds()) return false;
    setUpFaults.reset();
    return true;
}

void LoadPanel::FailSetUp(const std::string& why) {
    // A built-in song has no archives to throw away, so only the way back is offered.
    if (IsSongBuiltIn()) return ShowFailure();
    LogWarning("{} cannot be set up from its archives: {}", CurSong().SongID, why);
    setUpFaults.reset();
    // The fault may have come up in `OnUpdate` while the set-up routine was waiting; stopped here,
    // it cannot resume on the unloaded archives.
    StopRoutine(process);
    StopRoutine(patience);
    GameManager::IsPlay = false;
    DataManager::ABUnload();
    DataManager::DeleteSongAssest(CurSong());
    // Nothing of the half-made song goes on behind the panel, which now stands where a failed download leaves it.
    sceneLoad.reset();
    // The handle is not kept, so a later `Abandon` cannot cancel this return to the menu scene.
    World::LoadSceneAsync(kMenuScene);
    ShowFailure();
}

Routine LoadPanel::LoadingProcess(Step next) {
    sceneLoad->allowActivation = false;
    // The scene is still held at this point, so the wait is for 0.9 and not for 1; the rest is
    // left until the release.
    co_await Until([this] { return sceneLoad->progress >= 0.9f; });
    sceneLoad->allowActivation = true;
    (this->*next)();
}

void LoadPanel::AwaitMenu() { process = StartRoutine(LoadingProcess(&LoadPanel::EnterGame)); }

void LoadPanel::EnterGame() {
    FillBar(1, 0.6f).OnComplete([this] { ShowHome(); });
}

void LoadPanel::ShowHome() {
    UIManager& panels = UIManager::Instance();
    panels.UseMenuCamera();
    panels.ShowPanel(UIType::MAIN, false);
    if (!Is3D() && hud::SongHud::NormalEnd) {
        OurGameAnalysis::Event("2D_song_" + CurSong().SongName, "win");
        panels.ShowTip(fmt::format("Get {} Coin! ", GameConfig::Gold));
    }
    panels.HidePanel(UIType::LOAD, false);
    AudioManager::Instance().PlayBGM();
    // After an early ad `AwaitMenu` was skipped, and then this is the only step that releases the
    // scene.
    sceneLoad->allowActivation = true;
}

void LoadPanel::downLoadBundle(bool addresses3D) {
    const auto folder = addresses3D ? *DataManager::abBundlePath : *DataManager::abBundlePath / "2D";
    finishedDownloads = 0;
    for (const auto& file : {DataManager::StageFile(CurSong()), DataManager::MusicFile(CurSong())}) {
        const auto unit = std::make_shared<DownloadUnit>();
        unit->name = file.filename();
        unit->downUrl =
            fmt::format("{}{}{}", *DataManager::downloadPath, addresses3D ? kArchives3D : kArchives2D, unit->name);
        unit->savePath = folder / unit->name;
        // `Begin` has emptied `downloadUnits`, so the index is 0 for the stage and 1 for the
        // music, which fits the two places of `proValue`.
        unit->progressFun.push_back([this, index = downloadUnits.size()](DownloadUnit&, int current, int total) {
            // Each archive fills one half: 300 of 1000 bytes give 0.15, and with the other archive
            // at 0.25 the display shows 40%. The float factor comes first, so the division is not
            // one of integers.
            if (current < total) proValue[index] = 0.5f * current / total;
            ShowProgress(proValue[0] + proValue[1]);
        });
        unit->completeFun.push_back([this](DownloadUnit& done) { OnArchiveDownloaded(done); });
        unit->errorFun.push_back([this](DownloadUnit&, const std::string& message) {
            Log("downloadError {}", message);
            // The job is not given up: the manager goes on retrying while the player may choose to
            // leave.
            backObj->SetActive(true);
            OurGameAnalysis::Event(SongEventName(), "AssestBundle", "downloadFailed");
        });
        downloadUnits.push_back(unit);
        DownloadMgr::Instance().DownloadAsync(unit);
    }
}

void LoadPanel::OnArchiveDownloaded(const DownloadUnit& unit) {
    // The archive is whole by now, so a partial file beside it is only a leftover.
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, so it cannot hold up the load.
    std::filesystem::remove(std::filesystem::path(unit.savePath) += ".temp", ignored);
    // The archives may arrive in either order. The first makes the count 1 of 2 and returns; the
    // second makes it 2 and goes on.
    if (++finishedDownloads < downloadUnits.size()) return;
    backObj->SetActive(false);
    Loginscene();
}

void LoadPanel::Loginscene() {
    GameManager::DiffGame(CurSong());
    // The scene follows the saved mode alone; `init2DLoadPanel` changes only where the archives
    // come from and are kept.
    sceneLoad = World::LoadSceneAsync(Is3D() ? kPlay3DScene : kPlay2DScene);
    process = StartRoutine(LoadingProcess(&LoadPanel::SwapArchives));
}

void LoadPanel::SwapArchives() {
    // The last song's archives go before the new ones are loaded.
    DataManager::ABUnload();
    DataManager::ABLoadAssets(CurSong());
    // Both archives are needed. If either did not load, the scene is cancelled and the player can
    // only go back.
    if (!IsSongBuiltIn() && !(DataManager::StageArchive(CurSong()) && DataManager::MusicArchive(CurSong()))) {
        sceneLoad->cancelled = true;
        return ShowFailure();
    }
    // Opened before anything uses the archives, so that faults from the whole set-up are caught.
    if (!IsSongBuiltIn()) setUpFaults.emplace();
    if (SaveData::Instance().isAcceptProctol)
        EnterFistSong();
    else
        WaitForAd(kLaunchSeconds, &LoadPanel::EnterFistSong, &LoadPanel::EnterFistSong);
}

void LoadPanel::EnterFistSong() {
    FillBar(1, 0.5f).OnComplete([this] { process = StartRoutine(SetUpSong()); });
}

Routine LoadPanel::SetUpSong() {
    // A house ad pauses nothing, so the song would run unseen beneath it. That wait is no fault of the network.
    if (IsHouseAdShowing()) {
        StopRoutine(patience);
        co_await Until([] { return !IsHouseAdShowing(); });
    }
    Routine setUp = Is3D() ? SetUp3D() : SetUp2D();
    co_await std::move(setUp);
}

Routine LoadPanel::SetUp3D() {
    GameManager& game = GameManager::Instance();
    // That song keeps the opponent's icon that the display starts with.
    if (CurSong().SongID != "1063") game.GameDataUI->ChangeHead(CurSong().Id());
    // `Begin` has cleared the pool, so it is prepared again before `InitGame` starts the song.
    PoolManager::Instance().InitPrefab();
    game.BossChange->ChangeBoss(CurSong());
    if (!play::GamePlayController::InitGame(CurSong())) co_return FailSetUp("its chart cannot be read");

    // At least one frame passes even if the notes are there at once. While this waits, `OnUpdate`
    // watches the trap and may end the load.
    do co_await EndOfFrame();
    while (!AreNotesReady());
    CheckNoteLogin();
}

Routine LoadPanel::SetUp2D() {
    if (!stage::PlayController::instance->InitGame(GameManager::Instance().curSong))
        co_return FailSetUp("its chart cannot be read");
    // The trap stays open for one more frame, so a fault in the song's first frame still counts
    // against the set-up.
    co_await EndOfFrame();
    if (!EndSetUp()) co_return;
    ShowProgress(1);
    UIManager::Instance().UsePlayCamera("GameCamera");
    SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
    UIManager::Instance().HideAllPanel(false);
}

void LoadPanel::CheckNoteLogin() {
    if (!EndSetUp()) return;
    play::NoteEntrance::SetOtherNote();
    UIManager& panels = UIManager::Instance();
    if (SaveData::Instance().isAcceptProctol) {
        panels.HideAllPanel(false);
        panels.UsePlayCamera("GameUICamera");
        SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
        return;
    }
    // From here on `isAcceptProctol` is unset. The song is started first and paused right after,
    // so the pause meets a song that is already under way.
    DataBus::PostNotification(DataEvent::DataRefresh, this);
    panels.DestroyPanel(UIType::LOAD);
    SceneBus::PostNotification(GameSceneEvent::GameStart, this);
    NewProtocolPanelWay(this);
}

void LoadPanel::NewProtocolPanelWay(Component* sender) {
    UIManager& panels = UIManager::Instance();
    // Comes before the pause panel is shown, which it would otherwise hide as well.
    panels.HideAllPanel(false);
    panels.UsePlayCamera("GameUICamera");
    panels.ShowPanel(UIType::PAUSE, false);
    SceneBus::PostNotification(GameSceneEvent::GamePause, sender);
}

}  // namespace ui
