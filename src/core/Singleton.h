#pragma once

#include "engine/PerRun.h"
#include "engine/scene/Object.h"

namespace core {

/// For a component that must exist once: the first becomes the instance, and a later one destroys its own object.
///
///     if (!ClaimInstance(instance, this)) return;
template <class T>
bool ClaimInstance(engine::PerRun<engine::Ref<T>>& instance, T* candidate) {
    if (instance) {
        candidate->Self().Destroy();
        return false;
    }
    instance = candidate;
    return true;
}

}  // namespace core

namespace BrevantTools {

/// The base of the toolkit's managers, which the bootstrap registers, initialises and releases.
template <class T>
class Singleton : public engine::Component {
public:
    /// Null before the registration.
    static T* GetInstance() { return (*_instance).Get(); }
    /// The first live instance stays.
    static void SetInstance(T* t) {
        if (!GetInstance()) _instance = t;
    }

    virtual void Init() {}
    virtual void Release() {}

private:
    static inline engine::PerRun<engine::Ref<T>> _instance;
};

}  // namespace BrevantTools
