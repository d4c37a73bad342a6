/*
 * Flies a pooled streak from its lane to the target along an arc in 0.3 seconds, then calls back
 * so that the owner can reclaim it. Throw resets the whole flight, since the object is reused.
 */
#include "stage/runner/HitTrail.h"

#include <algorithm>

#include "core/Utility.h"
#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "engine/time/Time.h"
#include "play/chart/NoteData.h"

namespace stage {

using namespace core;
using namespace engine;

constexpr float kFlightSeconds = 0.3f;

void HitTrail::Throw(int fromLane, Vec3 toTarget, std::function<void()> onArrival) {
    lane = fromLane;
    target = toTarget;
    progress = 0;
    arrived = std::move(onArrival);
    // Lanes lie 8 units apart: lane 0 starts at x = -12.5 and lane 3 at 11.5.
    Self().SetWorldPosition({lane * 8 - 12.5f, 5, 25});
    Self().Need<Animator>().Restart("ef_HitTrail");
    Self().Need<ParticleSystem>().Play();
}

void HitTrail::OnUpdate() {
    // Each step starts from where the last one ended, so a paused frame must not take one.
    if (Time::Delta() == 0) return;
    progress = std::min<float>(progress + Time::Delta() / kFlightSeconds, 1);
    const auto curve = lane <= play::Down ? EMath::Parabola0 : EMath::Parabola3;
    const float height = lane == play::Left || lane == play::Right ? 10 : 8;
    Self().SetWorldPosition(curve(Self().WorldPosition(), target, height, progress));
    // The cap above makes the last step exactly 1, so this comparison holds.
    if (progress == 1) arrived();
}

}  // namespace stage
