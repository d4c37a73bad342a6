#pragma once

#include <array>
#include <optional>

#include "ui/UIBase.h"

namespace engine {
struct SceneLoad;
}

namespace ui {

struct DownloadUnit;

enum class LoadType { MainScene, GameScene };

/// The only place where scenes change: to the home screen, or into the current song, which it downloads if need be.
class LoadPanel : public UIBase {
public:
    /// Shows the panel and starts a load on it. Does nothing for a song while another song is loading.
    static void Open(LoadType type, bool animation = false, bool isLoginLoad = false);
    /// A song's load is under way, so a second song start is to be ignored.
    static bool IsLoadingSong() { return loadingSong; }
    /// Leaves the first song waiting under the pause panel.
    static void NewProtocolPanelWay(engine::Component* sender);

    void Bind(engine::Binder& bind) override;
    void RefreshUI() override;

    /// `isLoginLoad` marks the launch, whose bar is the long one.
    void initLoadPanel(LoadType type, bool isLoginLoad);
    /// The same, but a download uses the 2D addresses in either mode.
    void init2DLoadPanel(LoadType type, bool isLoginLoad);
    void onBackBtn();
    void stopDownLoad();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    using Step = void (LoadPanel::*)();

    void Begin(LoadType type, bool isLoginLoad, bool addresses3D);
    /// Ends whatever the last load left running.
    void Abandon();
    void Dress(bool asTitle);
    void ShowProgress(float value);
    engine::Tween FillBar(float to, float seconds);
    /// Fills the bar to 90 % and tries an ad; an app-open ad that is ready earlier cuts the wait short.
    void WaitForAd(float seconds, Step afterEarlyAd, Step afterWait);
    void ShowFailure();
    /// False, once the load has ended as failed, if a fault was met while the song was being set up.
    bool SetUpHolds();
    /// The same, and the song is handed over to play: what fails from now on is no fault of its archives.
    bool EndSetUp();
    /// A song that cannot be set up from its archives ends its load as a failed download does; the archives go, so
    /// that the next start downloads them again.
    void FailSetUp(const std::string& why);
    /// Holds the scene until it is loaded, releases it and goes on.
    engine::Routine LoadingProcess(Step next);

    // To the home screen.
    void AwaitMenu();
    void EnterGame();
    void ShowHome();

    // Into a song.
    void downLoadBundle(bool addresses3D);
    void OnArchiveDownloaded(const DownloadUnit& unit);
    void Loginscene();
    void SwapArchives();
    void EnterFistSong();
    engine::Routine SetUpSong();
    engine::Routine SetUp3D();
    engine::Routine SetUp2D();
    void CheckNoteLogin();

    static inline engine::PerRun<bool> loadingSong;

    engine::Ref<engine::Image> bar, bg;
    engine::Ref<engine::Text> txt;
    std::shared_ptr<engine::Sprite> mainbground, gamebground;
    /// The logo and singers shown with `mainbground`, and the record that spins on `gamebground`.
    engine::Ref<engine::Object> title, Logomusic;
    engine::Ref<engine::Object> backObj;

    /// The progress of the stage archive and of the music archive, each up to one half.
    std::array<float, 2> proValue{};
    std::vector<std::shared_ptr<DownloadUnit>> downloadUnits;
    size_t finishedDownloads = 0;
    std::shared_ptr<engine::SceneLoad> sceneLoad;
    engine::Tween barTween;
    engine::RoutineId patience = 0, process = 0;
    /// Open while a downloaded song is set up from its archives, to which whatever fails then is owed.
    std::optional<engine::FaultTrap> setUpFaults;
};

}  // namespace ui
