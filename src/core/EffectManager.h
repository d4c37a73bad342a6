#pragma once

#include "engine/anim/Animator.h"

namespace core {

/// Hides its object once the animation on it has played through.
class EffectManager : public engine::Component {
protected:
    void OnCreate() override { animator = Self().Need<engine::Animator>(); }
    void OnUpdate() override {
        if (animator->NormalizedTime() >= 1) Self().SetActive(false);
    }

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace core
