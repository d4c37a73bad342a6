#pragma once

#include <array>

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
    static bool IsLoadingSong();
    /// Leaves the first song waiting under the pause panel.
    static void NewProtocolPanelWay();

    void Bind(engine::Binder& bind) override;

    /// `isLoginLoad` marks the launch, whose bar is the long one.
    void initLoadPanel(LoadType type, bool isLoginLoad);
    void init2DLoadPanel(LoadType type, bool isLoginLoad);
    void onBackBtn();
    void stopDownLoad();
};

}  // namespace ui
