#pragma once

#include "core/Pool2D.h"

namespace play {

/// The judgement texts' pools.
class UIPool : public core::TemplatePools<core::UUIPool> {
public:
    static inline engine::PerRun<engine::Ref<UIPool>> instance;

    UIPool() : TemplatePools(UIdictionary) {}

    /// An active text of that template, below the anchor and at that world position.
    engine::Object& ReleaseText(const engine::Prefab& prefab, engine::Object& anchor, engine::Vec3 position);
    void ReturnPoolText(engine::Object& text);

protected:
    void OnCreate() override;

private:
    static inline engine::PerRun<core::PoolsByName> UIdictionary;
};

}  // namespace play
