#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace play {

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
