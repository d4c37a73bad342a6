#pragma once

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class Binder;
class BoxCollider;
class Object;

/// A behaviour attached to an object. Main thread only, like the whole object tree.
class Component : public Tracked {
public:
    /// Declares what a template may set and call. References are filled in before any hook runs.
    virtual void Bind(Binder&) {}

    /// The object that carries this component; not yet known in the constructor.
    Object& Self() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an object that is active together with all its ancestors.
    bool IsLive() const { return live; }

    /// Runs the routine up to its first wait. It ends when this component's object is deactivated or destroyed, and
    /// does not start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first update.
    virtual void OnFirstFrame() {}
    // Live components are stepped in the order in which they were enabled. An override must not call these three,
    // which take the component off that step's list.
    virtual void OnPhysicsStep() { steps &= ~kPhysics; }
    virtual void OnUpdate() { steps &= ~kUpdate; }
    virtual void OnLateUpdate() { steps &= ~kLateUpdate; }
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// Heard on a sensor's object and on those above it. A collider that is deactivated leaves without an exit.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}

private:
    friend class Application;
    friend class Object;
    friend class World;
    friend class BoxCollider;
    enum Step { kPhysics = 1, kUpdate = 2, kLateUpdate = 4 };

    /// Runs the hooks that the object's activity and `enabled` now call for.
    void Sync();

    Object* object = nullptr;
    int slot = -1;
    int steps = kPhysics | kUpdate | kLateUpdate;
    bool enabled = true, created = false, live = false, started = false, hasRoutines = false;
};

}  // namespace engine
