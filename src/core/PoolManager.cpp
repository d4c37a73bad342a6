/*
 * Keeps objects for reuse in one Pool for each kind. getObjectInPool takes the oldest waiting
 * object or makes a new one, and returnObjectInPool puts it back at the end of the queue. initPool
 * fills a queue ahead of need, so that the first requests do not have to instantiate.
 */
#include "core/PoolManager.h"

#include "engine/PerRun.h"
#include "engine/scene/Prefab.h"

namespace core {

using namespace engine;
using enum PoolObjectEnum;

namespace {

/// The templates under "Prefab/", by kind.
constexpr const char* poolObjPath[] = {"arrow",          "arrow_left_break",  "arrow_down_break",
                                       "arrow_up_break", "arrow_right_break", "RatedSick",
                                       "RatedMiss",      "ef_HitTrail"};

PerRun<PoolManager> pools;

Object& NewCopy(PoolObjectEnum kind, Vec3 position, Object* parent) {
    // The kind's value is the index into poolObjPath, so the enum and the table must keep the same
    // order: Note is 0 and gives "Prefab/arrow".
    Object& copy = Instantiate(fmt::format("Prefab/{}", poolObjPath[static_cast<int>(kind)]), parent);
    copy.SetWorldPosition(position);
    return copy;
}

}  // namespace

void Pool::Put(Object& object) {
    object.SetActive(false);
    PoolQueue.emplace_back(object);
}

Object* Pool::Take() {
    // A vector, unlike a deque, stops allocating once it has grown.
    Object* oldest = nullptr;
    // References that read as null are dropped on the way, so null is returned only when no usable
    // object is left.
    while (!oldest && !PoolQueue.empty()) {
        oldest = PoolQueue.front();
        PoolQueue.erase(PoolQueue.begin());
    }
    // The caller now makes one more, and its return must not be what allocates.
    if (!oldest) PoolQueue.reserve(PoolQueue.capacity() + 1);
    return oldest;
}

PoolManager& PoolManager::Instance() { return pools; }

Object& PoolManager::getObjectInPool(PoolObjectEnum kind, Vec3 position, Object* parent) {
    // A kind that has no pool yet gets an empty one here, and its first request goes on to
    // NewCopy.
    Object* pooled = poolDic[kind].Take();
    Object& object = pooled ? *pooled : NewCopy(kind, position, parent);
    object.SetActive(true);
    return object;
}

void PoolManager::returnObjectInPool(PoolObjectEnum kind, Object& object) { poolDic[kind].Put(object); }

void PoolManager::initPool(int count, PoolObjectEnum kind, Vec3 position, Object* parent) {
    for (int i = 0; i < count; ++i) poolDic[kind].Put(NewCopy(kind, position, parent));
}

void PoolManager::InitPrefab() {
    // Kinds that are not named in this method start empty and are made on request.
    for (PoolObjectEnum kind : {Note_down_break, Note_right_break, Note_left_break, Note_up_break}) initPool(5, kind);
    initPool(4, ef_HitTrail);
}

void PoolManager::clearPool() { poolDic.clear(); }

}  // namespace core
