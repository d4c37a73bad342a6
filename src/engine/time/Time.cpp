#include "engine/time/Time.h"

#include <utility>

#include "engine/PerRun.h"

namespace engine {
namespace {

struct Clocks {
    double delta = 0, realDelta = 0, now = 0, realNow = 0;
    double banked = 0, physicsDue = 0;
    float scale = 1;
    long frame = 0;
};
PerRun<Clocks> clocks;

}  // namespace

double Time::Delta() { return clocks->delta; }
double Time::RealDelta() { return clocks->realDelta; }
double Time::Now() { return clocks->now; }
double Time::RealNow() { return clocks->realNow; }
long Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = scale; }
void Time::WaiveFrozenFrame() { clocks->banked = 0; }

void Time::BeginFrame(double realSeconds) {
    ++clocks->frame;
    clocks->realDelta = realSeconds;
    clocks->realNow += realSeconds;
    clocks->delta = realSeconds * clocks->scale;
    clocks->now += clocks->delta;
}

void Time::AfterInput() {
    // The music has played up to a tap on pause, but the frame's updates come after it. So that frame's time is kept
    // for the first frame after the pause, and the notes lose nothing against the music.
    const double change = clocks->scale == 0 ? -clocks->delta : clocks->banked;
    clocks->banked -= change;
    clocks->delta += change;
    clocks->now += change;
    clocks->physicsDue += clocks->delta;
}

bool Time::TakePhysicsStep() {
    if (clocks->physicsDue < kPhysicsStep) return false;
    clocks->physicsDue -= kPhysicsStep;
    return true;
}

}  // namespace engine
