#pragma once

#include <any>

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "ui/UIManager.h"

namespace ui {

/// The base of every panel. With a canvas group a panel fades in and out; with a box as well, it pops.
/// Both run on real time, so that they finish while the game is paused.
class UIBase : public engine::Component {
public:
    /// Fields: bgform, canvasGroup, objs3D, canBackKey. Action: onCloseBtn.
    void Bind(engine::Binder& bind) override;

    virtual void OnShow(bool animation);
    virtual void OnHide(bool animation);
    virtual void OnPause();
    virtual void OnResume();
    /// Called at every show.
    virtual void RefreshUI() {}
    /// Called by the back key just before the panel is hidden.
    virtual void AndroidKeyBack() {}
    virtual void init(const std::any& /*param*/) {}

    /// Plays "cancelMenu" and hides this panel with animation. A panel may bind its own action of this name.
    void onCloseBtn();
    /// Its hide animation is running.
    bool IsHiding() const { return hiding; }
    /// Shown, and not on its way out.
    bool IsOpen() const { return Self().IsActive() && !hiding; }

    /// The box that the pop scales.
    engine::Ref<engine::Object> bgform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Models and particles that the canvas group does not fade.
    std::vector<engine::Ref<engine::Object>> objs3D;
    UIType PanelType = UIType::SETTING;
    bool canBackKey = false;
    /// While set, the back key leaves the panel alone.
    bool isBusy = false;

private:
    engine::Tween Animate(engine::Tween tween);
    void FadeObjs3D(float alpha, float seconds);
    void StopAnimation();
    void Deactivate();

    std::vector<engine::Tween> animations;
    bool hiding = false;
};

}  // namespace ui
