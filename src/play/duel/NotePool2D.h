#pragma once

#include "core/Pool2D.h"
#include "core/Singleton.h"

namespace play {

/// The arrows, one pool a lane.
class NotePool2D : public core::TemplatePools<core::Pool2D> {
public:
    static inline engine::PerRun<engine::Ref<NotePool2D>> instance;

    NotePool2D() : TemplatePools(dictionary) {}

    /// An active arrow of that template.
    engine::Object& Release(const engine::Prefab& prefab) { return Take(prefab); }
    void ReturnPool(engine::Object& arrow) { Return(arrow); }

protected:
    void OnCreate() override { core::ClaimInstance(instance, this); }

private:
    static inline engine::PerRun<core::PoolsByName> dictionary;
};

}  // namespace play
