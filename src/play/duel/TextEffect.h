#pragma once

#include <array>

#include "core/Pool2D.h"
#include "engine/PerRun.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace play {

/// The judgement texts' pools.
class UIPool : public core::TemplatePools<core::UUIPool> {
public:
    static inline engine::PerRun<engine::Ref<UIPool>> instance;

    /// An active text of that template, below the anchor and at that world position.
    engine::Object& ReleaseText(const engine::Prefab& prefab, engine::Object& anchor, engine::Vec3 position);
    void ReturnPoolText(engine::Object& text);

protected:
    void OnCreate() override;
};

/// Shows each judgement over its note's lane. It stands before the HUD in the scene, so that a text's colour follows
/// the combo before its own hit. Fields: the templates Perfect, Cool and Miss, and the four lane anchors rec.
class TextEffect : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<engine::Prefab> Perfect, Cool, Miss;
    std::array<engine::Ref<engine::Object>, 4> rec;
};

/// A judgement text: it rises, fades and goes back to its pool. Fields: those below.
class GradeEffect2D : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// This is the miss text, which has one look.
    bool Iserror = false;
    /// The plain look, and that of a long combo.
    std::shared_ptr<engine::Sprite> WhileImg, YellowImg;
    /// The image that fades; a rating without one stays.
    engine::Ref<engine::Image> blackScreen;
    engine::Tween flight;
};

}  // namespace play
