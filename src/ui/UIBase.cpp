/*
 * Gives a panel its opening and closing animations, its sounds and its close button. OnShow and
 * OnHide both begin with StopAnimation, so that a panel reopened while it is closing starts
 * afresh, and the tweens they start are collected by Animate. A hide without animation deactivates
 * the object at once, an animated one when the fade of the canvas group completes.
 */
#include "ui/UIBase.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "engine/render/Particles.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
constexpr float kPopSeconds = 0.35f, kPopFadeSeconds = 0.3f, kFadeSeconds = 0.2f;
}

void UIBase::Bind(Binder& bind) {
    bind.Field("bgform", bgform);
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("objs3D", objs3D);
    bind.Field("canBackKey", canBackKey);
    bind.Action("onCloseBtn", this, &UIBase::onCloseBtn);
}

void UIBase::OnShow(bool animation) {
    StopAnimation();
    if (canvasGroup) canvasGroup->interactable = true;
    Self().SetActive(true);
    Self().MakeLastSibling();
    RefreshUI();
    if (PanelType != UIType::LOAD) PlaySound(MusicName::swipeIn);

    if (!animation || !canvasGroup) {
        if (bgform) bgform->scale = Vec3(1);
        if (canvasGroup) canvasGroup->color.a = 1;
        FadeObjs3D(1, 0);
        return;
    }
    const float fadeSeconds = bgform ? kPopFadeSeconds : kFadeSeconds;
    canvasGroup->color.a = 0;
    Animate(tween::Fade(*canvasGroup, 1, fadeSeconds));
    FadeObjs3D(1, fadeSeconds);
    if (!bgform) return;
    PlaySound(MusicName::popIn);
    bgform->scale = Vec3(0.5f);
    Animate(tween::Scale(*bgform, 1, kPopSeconds)).SetEase(Ease::OutBack);
}

void UIBase::OnHide(bool animation) {
    StopAnimation();
    if (PanelType != UIType::MAIN && PanelType != UIType::LOAD) PlaySound(MusicName::swipeOut);
    if (!animation || !canvasGroup) return Deactivate();

    hiding = true;
    canvasGroup->interactable = false;
    for (Object* object : objs3D) {
        // FadeObjs3D passes over particle systems, so they are stopped and emptied here; otherwise
        // they would stay in view until the panel is deactivated.
        if (auto* particles = object->Get<ParticleSystem>()) {
            particles->Stop();
            particles->Clear();
        }
    }
    FadeObjs3D(0, bgform ? kPopFadeSeconds : kFadeSeconds);
    if (bgform) {
        PlaySound(MusicName::popOut);
        Animate(tween::Scale(*bgform, 0.3f, kPopSeconds)).SetEase(Ease::InBack);
    }
    // With a bgform this fade lasts 0.35 seconds, as long as the scaling and not the 0.3 of the
    // opening fade, because its end deactivates the panel and would cut the shrinking short.
    Animate(tween::Fade(*canvasGroup, 0, bgform ? kPopSeconds : kFadeSeconds)).OnComplete([this] { Deactivate(); });
}

void UIBase::OnPause() {
    if (canvasGroup) canvasGroup->blocksRaycasts = canvasGroup->interactable = false;
}

void UIBase::OnResume() {
    if (canvasGroup) canvasGroup->blocksRaycasts = canvasGroup->interactable = true;
}

void UIBase::onCloseBtn() {
    PlaySound(MusicName::cancelMenu);
    UIManager::Instance().HidePanel(PanelType, true);
}

// Keeps a handle for StopAnimation, and runs on real time so that a stopped game clock does not
// hold up the panel.
Tween UIBase::Animate(Tween tween) { return animations.emplace_back(tween.RealTime()); }

void UIBase::FadeObjs3D(float alpha, float seconds) {
    for (Object* object : objs3D) {
        Tinted* tinted = object->Get<Tinted>();
        if (!tinted || object->Get<ParticleSystem>()) continue;
        // OnShow passes 0 seconds when there is no animation, and the colour is then set directly
        // without a tween.
        if (seconds > 0)
            Animate(tween::ColorTo(*tinted, {1, 1, 1, alpha}, seconds));
        else
            tinted->color = {1, 1, 1, alpha};
    }
}

void UIBase::StopAnimation() {
    for (const Tween& animation : animations) animation.Kill();
    animations.clear();
    hiding = false;
}

void UIBase::Deactivate() {
    hiding = false;
    Self().MakeFirstSibling();
    Self().SetActive(false);
}

}  // namespace ui
