/*
 * Simulates and draws two moving effects: sprites thrown out by an emitter, and a ribbon that
 * trails an object. Start begins a run, OnUpdate steps it through Advance, which moves the living
 * particles and then has Emit add new ones, and Draw turns them into quads that face the view.
 * World-space particles take the object's placement at birth and the others at each drawing, so
 * Emit, Advance and Draw must agree on `worldSpace`. Trail gathers points in OnLateUpdate and
 * builds its ribbon from them in Draw.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/PerRun.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kMaxParticles = 1000;
constexpr float kLongestPrewarm = 20, kPrewarmStep = 0.05f;

PerRun<unsigned> systemsSeeded;

template <class Visit>
void ForEachSystem(const Object& object, const Visit& visit) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    for (const Object* child : object.Children()) ForEachSystem(*child, visit);
}

// The length of the first column stands for the whole scale, so a placement scaled by 2, 1, 1
// counts as 2.
float ScaleOf(const Mat4& placement) { return glm::length(Vec3(placement[0])); }

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("burst", burst);
    bind.Field("rate", rate);
    bind.Field("duration", duration);
    bind.Field("loop", loop);
    bind.Field("playOnEnable", playOnEnable);
    bind.Field("prewarm", prewarm);
    bind.Field("realTime", realTime);
    bind.Field("max", max);
    bind.Field("lifetime", lifetime);
    bind.Field("speed", speed);
    bind.Field("size", size);
    bind.Field("endSize", endSize);
    bind.Field("box", box);
    bind.Field("direction", direction);
    bind.Field("spread", spread);
    bind.Field("flat", flat);
    bind.Field("gravity", gravity);
    bind.Field("drag", drag);
    bind.Field("angle", angle);
    bind.Field("spin", spin);
    bind.Field("stretch", stretch);
    bind.Field("colors", colors);
    bind.Field("endColor", endColor);
    bind.Field("fadeIn", fadeIn);
    bind.Field("fadeOut", fadeOut);
    bind.Field("worldSpace", worldSpace);
    if (max < 1 || max > kMaxParticles) throw Error("max: expected 1 to {}", kMaxParticles);
    if (glm::length(direction) == 0) throw Error("direction: it has no length");
    particles.reserve(max);
    // Each binding takes the next count, and the multiplication spreads neighbouring counts into
    // distant seeds, so systems with equal settings do not emit in step.
    random.seed(++*systemsSeeded * 2654435761u);
}

void ParticleSystem::Play() {
    ForEachSystem(Self(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Self(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Self(), [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
    bool playing = false;
    ForEachSystem(Self(), [&](ParticleSystem& system) { playing |= system.emitting || !system.particles.empty(); });
    return playing;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Start();
}

void ParticleSystem::OnUpdate() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Start() {
    // A one-shot that is still emitting gets past this and begins again, with its living particles
    // kept.
    if (!IsLive() || (emitting && loop)) return;
    // The burst waits for the update, by when whoever started it has put the object in its place.
    emitting = burstDue = true;
    clock = owed = 0;
    if (!prewarm) return;
    // Runs the effect ahead in small steps for as long as its longest-lived particle could last,
    // at most 20 seconds: a longest lifetime of 2 takes about 40 steps. The burst goes off in the
    // first one.
    for (float left = std::min(lifetime.y, kLongestPrewarm); left > 0; left -= kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
    if (!particles.empty()) {
        // World-space particles live in world units, so gravity has to grow with the object; for
        // the others the placement scales the whole motion when drawn.
        const Vec3 pull = gravity * seconds * (worldSpace ? ScaleOf(DrawnMatrix(Self())) : 1);
        // Exponential decay loses the same however the time is cut up: a drag of 1 keeps 0.95 of
        // the velocity over 0.05 seconds, and 0.90 over two such steps.
        const float kept = std::exp(-drag * seconds);
        for (Particle& particle : particles) {
            particle.age += seconds;
            particle.velocity = (particle.velocity + pull) * kept;
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
        }
        // Draw divides age by lifetime and relies on the result staying below 1.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (!emitting) return;

    if (std::exchange(burstDue, false)) Emit(burst);
    // At a rate of 30 and steps of 0.02 seconds this goes 0.6, 1.2: the second step emits one and
    // carries 0.2 over. Whole particles that find no room are dropped, not saved up.
    owed = std::clamp(owed + rate * seconds, 0.0f, 1.0f * kMaxParticles);
    Emit(static_cast<int>(owed));
    owed = glm::fract(owed);
    clock += seconds;
    // A loop gets a new burst at the next step; a one-shot stops emitting while its particles live
    // out their time.
    if (clock >= duration) {
        clock = 0;
        emitting = burstDue = loop;
    }
}

float ParticleSystem::Pick(Vec2 range) {
    return glm::mix(range.x, range.y, std::generate_canonical<float, 24>(random));
}

Vec3 ParticleSystem::PickDirection(bool inPlane) {
    const Vec3 ahead = glm::normalize(direction);
    if (inPlane) {
        const float heading = std::atan2(ahead.y, ahead.x) + glm::radians(Pick({-spread, spread}));
        return {std::cos(heading), std::sin(heading), 0};
    }
    // The helper axis must not be parallel to `ahead`, or the cross product would vanish and
    // normalising it would give NaN.
    const Vec3 side = glm::normalize(glm::cross(ahead, std::abs(ahead.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    // Picking the cosine evenly, not the angle, covers the cap of the sphere evenly. A spread of
    // 180 picks from -1 to 1, which is the whole sphere.
    const float along = Pick({std::cos(glm::radians(spread)), 1}), around = glm::radians(Pick({0, 360}));
    const Vec3 outward = side * std::cos(around) + glm::cross(ahead, side) * std::sin(around);
    return ahead * along + outward * std::sqrt(std::max(0.0f, 1 - along * along));
}

void ParticleSystem::Emit(int count) {
    // The living never outnumber `max`, so the unsigned difference cannot wrap round.
    count = std::min<int>(count, max - particles.size());
    if (count <= 0) return;
    const Mat4 space = worldSpace ? DrawnMatrix(Self()) : Mat4(1);
    const bool inPlane = flat || Self().GetInParents<Canvas>();
    while (count-- > 0) {
        const Vec2 half(-0.5f, 0.5f);
        // Positions go in with a w of 1 and take the translation; velocities go in with 0 and take
        // just the turn and the scale.
        particles.push_back({.position = space * Vec4(box * Vec3{Pick(half), Pick(half), Pick(half)}, 1),
                             .velocity = space * Vec4{PickDirection(inPlane), 0} * Pick(speed),
                             .color = colors.empty() ? kWhite : colors[random() % colors.size()],
                             .age = 0,
                             .lifetime = std::max(Pick(lifetime), 0.001f),
                             .size = Pick(size) * ScaleOf(space),
                             .angle = Pick(angle),
                             .spin = Pick(spin)});
    }
}

void ParticleSystem::Draw(Painter& painter, const Mat4& placement) {
    if (particles.empty()) return;
    const Painter::View& view = painter.view;
    const Sprite& look = sprite ? *sprite : Sprite::SoftDot();
    const Mat4 space = worldSpace ? Mat4(1) : placement;
    const float scale = ScaleOf(space);
    const Vec4 right = view.toClip * Vec4(view.right, 0), up = view.toClip * Vec4(view.up, 0);
    const Box shown{look.trim.min - look.pivot, look.trim.max - look.pivot};

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const Vec4 position = space * Vec4(particle.position, 1);
        Color tint = color * particle.color * glm::mix(kWhite, endColor, life);
        // With a `fadeIn` of 0.2, a life of 0.05 leaves a quarter of the alpha. A fade of 0 enters
        // neither branch, so nothing is divided by zero.
        if (life < fadeIn) tint.a *= life / fadeIn;
        if (1 - life < fadeOut) tint.a *= (1 - life) / fadeOut;
        if (fog) tint.a *= view.Clearness(position);
        const Painter::Ink ink = painter.Mix(tint, additive);
        if (Painter::IsClear(ink)) continue;

        Vec2 extent = Vec2(1, look.size.y / look.size.x) * particle.size * scale * glm::mix(1.0f, endSize, life);
        Vec2 top(-std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle)));
        if (stretch > 0) {
            const Vec3 velocity = space * Vec4(particle.velocity, 0);
            // Motion is measured as seen on the screen. A particle flying straight along the view
            // has no pace and keeps its own angle.
            const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
            if (const float pace = glm::length(seen); pace > 0) {
                top = seen / pace;
                extent.y += pace * stretch;
            }
        }
        // The columns are the quad's right, its top, no depth, and its place. With `top` at (0, 1)
        // the first two are the view's plain right and up.
        const Mat4 toClip((right * top.y - up * top.x) * extent.x, (right * top.x + up * top.y) * extent.y, Vec4(0),
                          view.toClip * position);
        painter.AddQuad(toClip, shown, look.uv, ink);
    }
    painter.Finish(look.texture.get());
}

void Trail::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("time", time);
    bind.Field("width", width);
    if (!(time > 0)) throw Error("time: expected more than 0");
}

void Trail::OnLateUpdate() {
    const double now = Time::Now();
    while (count > 0 && now - points[count - 1].time > time) --count;
    // The head follows the object, and is left behind as a point no more often than the points can hold.
    if (count < 2 || points[0].time - points[1].time >= time / points.size()) {
        // With 0.3 seconds and 32 points, a point is left behind about every 0.009 seconds at
        // most. Once the array is full, the shift pushes the oldest out.
        count = std::min<int>(count + 1, points.size());
        std::shift_right(points.begin(), points.begin() + count, 1);
    }
    points[0] = {DrawnMatrix(Self())[3], now};
}

void Trail::Draw(Painter& painter, const Mat4& placement) {
    const Painter::View& view = painter.view;
    const Sprite& look = sprite ? *sprite : Sprite::SoftDot();
    const auto addEdge = [&](int i) {
        const Vec3 position = points[i].position;
        // Runs from the older neighbour to the newer, so the ribbon bends evenly; at either end
        // the point itself stands in for the missing one.
        const Vec3 along = points[std::max(i - 1, 0)].position - points[std::min(i + 1, count - 1)].position;
        const bool perspective = view.camera && !view.camera->orthographic;
        const Vec3 across = glm::cross(along, perspective ? position - view.eye : view.forward);
        const float left = glm::clamp<float>(1 - (Time::Now() - points[i].time) / time, 0, 1);
        // The floor gives coinciding points a width of zero instead of NaN.
        const Vec3 half = across / std::max(glm::length(across), 1e-6f) * (width * ScaleOf(placement) * left / 2);
        const Color tint = color * Color(1, 1, 1, left * (fog ? view.Clearness(position) : 1));
        for (float side : {0.0f, 1.0f})
            painter.Add(Painter::FlatVertex{view.toClip * Vec4(position + half * (side * 2 - 1), 1),
                                            look.uv.At({sprite ? left : 0.5f, side}), painter.Mix(tint, additive)});
    };
    // Fewer than two points draw nothing. Inner points are added twice, as each quad brings its
    // own four vertices.
    for (int i = 0; i + 1 < count; ++i) {
        addEdge(i);
        addEdge(i + 1);
        painter.CloseQuad();
    }
    painter.Finish(look.texture.get());
}

}  // namespace engine
