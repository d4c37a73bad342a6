#pragma once

#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "engine/PerRun.h"
#include "engine/scene/Object.h"

namespace engine {
class Canvas;
}

namespace ui {

class UIBase;

// clang-format off
enum class UIType {
    SETTING, GAME, MAIN, LOAD, TIP, GAMEOVER, REVIVE, CALIBRATE, RATE, PROTOCOL,
    PAUSE, SKIN, MOREGAME, REWARD, SKINBOX, SKINDRAW, INSTRUCTION, SPIN, COINSHOP, OFFNET
};
// clang-format on
inline constexpr int kPanelTypeCount = static_cast<int>(UIType::OFFNET) + 1;

/// The enumerator's own name, such as "MAIN".
std::string_view NameOf(UIType type);
/// The path of the panel's template.
std::string TemplateOf(UIType type);

/// Opens and closes every panel, and answers the back key. It lives on "UICanvas" for the whole run.
class UIManager : public engine::Component {
public:
    using UIType = ui::UIType;

    static UIManager& Instance();

    /// Creates the panel at its first show and puts it on top. The callback runs before this returns.
    UIBase& ShowPanel(UIType type, bool aimation, const std::function<void(UIBase&)>& callback = {});
    /// The same, for a caller that goes on to use the panel's own class.
    template <class Panel>
    Panel& ShowPanel(UIType type, bool aimation) {
        return dynamic_cast<Panel&>(ShowPanel(type, aimation));
    }
    /// With animation the panel stays active, but deaf to touches, until the animation ends.
    void HidePanel(UIType type, bool aimation);
    void HideAllPanel(bool aimation);
    bool IsActive(UIType type) const;
    /// The next show creates the panel anew.
    void DestroyPanel(UIType type);
    /// The toast. With `isWait` it swallows touches until it hides.
    void ShowTip(std::string text, float seconds = 1.5f, bool isWait = false);
    int ActiveCount() const;

    void PausePanel(UIType type);
    void ResumePanel(UIType type);
    static bool IsCloseByBack(const UIBase& panel);
    static bool IsAlwaysPanel(UIType) { return false; }
    const std::map<UIType, engine::Ref<UIBase>>& PanelDict() const { return panelDict; }
    void PushQueue(UIType type) { panelQueue.push(type); }
    void clearQueue() { panelQueue = {}; }
    void ShowQueuePanel() {}

    /// Draws the panels through the play scene's camera of that name, and switches the menu camera off.
    void UsePlayCamera(std::string_view name);
    /// Draws them through the menu camera again, and switches that on.
    void UseMenuCamera();

    engine::Ref<engine::Canvas> uiCanvas;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    UIBase* Created(UIType type) const;
    void OnBackKey();

    static inline engine::PerRun<engine::Ref<UIManager>> _instance;
    std::map<UIType, engine::Ref<UIBase>> panelDict;
    /// The panels that the back key may close, one entry for each show; the last is the top.
    std::vector<engine::Ref<UIBase>> panelStack;
    std::queue<UIType> panelQueue;
};

}  // namespace ui
