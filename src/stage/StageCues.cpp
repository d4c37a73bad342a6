#include "stage/StageCues.h"

#include "core/DelayToInvoke.h"

namespace stage {

void StageCues::Arm() {
    for (Cue& cue : cues) Start(cue, cue.time);
}

void StageCues::Rearm(double now, double late) {
    for (Cue& cue : cues)
        if (cue.time > now) Start(cue, cue.time - now + late);
}

void StageCues::Start(Cue& cue, double wait) {
    if (cue.fired) return;
    if (cue.waiting) owner.StopRoutine(cue.waiting);
    cue.waiting = core::After(&owner, wait / 1000, [&cue] {
        cue.fired = true;
        cue.action();
    });
}

}  // namespace stage
