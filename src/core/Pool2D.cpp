/*
 * Fills a queue with inactive copies of one template and hands them out, adding another PoolSize
 * copies when the queue runs empty.
 */
#include "core/Pool2D.h"

namespace core {

using namespace engine;

void Pool2D::Bind(Binder& bind) {
    bind.Field("PoolSize", PoolSize);
    bind.Field("NotePrefab", NotePrefab);
    // GetPoolObj relies on this: a refill must yield at least one object.
    if (!NotePrefab || PoolSize < 1) throw Error("a pool needs a template and a size");
}

void Pool2D::InitPool(Object& parent) {
    for (int i = 0; i < PoolSize; ++i) NoteQueue.Put(NotePrefab->Instantiate(&parent));
}

Object& Pool2D::GetPoolObj(Object& parent) {
    Object* object = NoteQueue.Take();
    if (!object) {
        InitPool(parent);
        object = NoteQueue.Take();
    }
    object->SetActive(true);
    return *object;
}

}  // namespace core
