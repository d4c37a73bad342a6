#pragma once

#include "core/PoolManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"

namespace core {

/// Copies of one template, made `PoolSize` at a time.
struct Pool2D {
    void Bind(engine::Binder& bind);

    void InitPool(engine::Object& parent);
    /// The oldest, made active; the pool grows under `parent` when it has none.
    engine::Object& GetPoolObj(engine::Object& parent);
    void ReturnPool(engine::Object& object) { NoteQueue.Put(object); }

    int PoolSize = 40;
    std::shared_ptr<engine::Prefab> NotePrefab;
    Pool NoteQueue;
};

/// A pool of judgement texts.
struct UUIPool : Pool2D {
    UUIPool() { PoolSize = 15; }
};

/// A scene's pools by template name, filled below its object before the first frame. Field: NoteProjectPool.
template <class PoolType>
class TemplatePools : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind.Field("NoteProjectPool", NoteProjectPool); }

protected:
    void OnFirstFrame() override {
        for (PoolType& pool : NoteProjectPool) pool.InitPool(Self());
    }

    engine::Object& Take(const engine::Prefab& prefab) { return PoolNamed(prefab.name).GetPoolObj(Self()); }
    void Return(engine::Object& copy) {
        const std::string_view name = copy.name;
        PoolNamed(name.substr(0, name.rfind("(Clone)"))).ReturnPool(copy);
    }

private:
    PoolType& PoolNamed(std::string_view name) {
        for (PoolType& pool : NoteProjectPool)
            if (pool.NotePrefab->name == name) return pool;
        throw engine::Error("{} has no pool of {}", Self().Path(), name);
    }

    std::vector<PoolType> NoteProjectPool;
};

}  // namespace core
