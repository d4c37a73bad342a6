#pragma once

#include "engine/time/Routine.h"

namespace engine {

class Component;

/// Holds the routines under way and resumes them in the order in which they were started.
class Scheduler {
public:
    static RoutineId Start(const Component& owner, Routine routine);
    /// With id 0, all of the owner's.
    static void Stop(const Component& owner, RoutineId id);

    static void RunDue();
    static void RunEndOfFrame();
    /// Frees the routines that have ended. Not from within one.
    static void Sweep();
};

}  // namespace engine
