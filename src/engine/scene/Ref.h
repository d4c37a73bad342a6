#pragma once

#include <memory>

#include "engine/Log.h"

namespace engine {

/// Base of whatever a `Ref` or a tween may point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A weak handle that reads as empty once its target is gone; using an empty one throws.
/// Any thread may copy one; only the main thread may look through it.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? target->Tracked::alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw Error("use of an empty reference in {}", __PRETTY_FUNCTION__);
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace engine
