#pragma once

#include <map>

#include "core/PoolManager.h"
#include "engine/PerRun.h"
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

using PoolsByName = std::map<std::string, Pool2D, std::less<>>;

/// A scene's pools, filled below its object before the first frame. Field: NoteProjectPool.
template <class PoolType>
class TemplatePools : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind.Field("NoteProjectPool", NoteProjectPool); }

protected:
    /// Takes the derived class's own table, which it fills anew by template name.
    explicit TemplatePools(PoolsByName& pools) : pools(pools) {}

    void OnFirstFrame() override {
        pools.clear();
        for (const PoolType& pool : NoteProjectPool) (pools[pool.NotePrefab->name] = pool).InitPool(Self());
    }

    engine::Object& Take(const engine::Prefab& prefab) { return PoolNamed(prefab.name).GetPoolObj(Self()); }
    void Return(engine::Object& copy) {
        const std::string_view name = copy.name;
        PoolNamed(name.substr(0, name.rfind("(Clone)"))).ReturnPool(copy);
    }

private:
    Pool2D& PoolNamed(std::string_view name) {
        const auto found = pools.find(name);
        if (found == pools.end()) throw engine::Error("{} has no pool of {}", Self().Path(), name);
        return found->second;
    }

    PoolsByName& pools;
    std::vector<PoolType> NoteProjectPool;
};

}  // namespace core
