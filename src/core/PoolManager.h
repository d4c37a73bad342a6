#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace core {

enum class PoolObjectEnum {
    Note,
    Note_left_break,
    Note_down_break,
    Note_up_break,
    Note_right_break,
    RatedSick,
    RatedMiss,
    ef_HitTrail,
};

/// Inactive objects waiting to be used again, first in, first out.
class Pool {
public:
    /// Deactivates the object and queues it.
    void Put(engine::Object& object);
    /// The oldest, still inactive; null when there is none.
    engine::Object* Take();

private:
    std::vector<engine::Ref<engine::Object>> PoolQueue;
};

/// The 3D mode's reusable objects. They belong to the play scene and die with it.
class PoolManager {
public:
    static PoolManager& Instance();

    /// An active object. Only a new one takes the position and parent; a reused one is where it was returned.
    engine::Object& getObjectInPool(PoolObjectEnum kind, engine::Vec3 position = {}, engine::Object* parent = nullptr);
    void returnObjectInPool(PoolObjectEnum kind, engine::Object& object);
    /// Adds this many new objects.
    void initPool(int count, PoolObjectEnum kind, engine::Vec3 position = {}, engine::Object* parent = nullptr);
    /// Prewarms the pools for a 3D song.
    void InitPrefab();
    /// Forgets every queued object.
    void clearPool();

private:
    std::map<PoolObjectEnum, Pool> poolDic;
};

}  // namespace core
