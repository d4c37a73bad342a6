#pragma once

#include <array>
#include <random>

#include "engine/render/Sprite.h"

namespace engine {

/// Emits sprites, in the world or on a canvas (docs/drawing.md). The four operations reach the systems on the objects
/// below it too.
class ParticleSystem : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Mat4& placement) override;

    /// Starts a run from its beginning; a looping system that is running carries on.
    void Play();
    /// Ends the emission; particles in flight live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    void Start();
    void Advance(float seconds);
    void Emit(int count);
    /// Between the range's two ends. Effects have a generator of their own, so that they never change the game's luck.
    float Pick(Vec2 range);
    Vec3 PickDirection(bool inPlane);

    std::shared_ptr<Sprite> sprite;
    int burst = 0, max = 100;
    float rate = 0, duration = 1;
    bool loop = false, playOnEnable = true, prewarm = false, realTime = false, flat = false, worldSpace = false;
    Vec2 lifetime{1}, speed{0}, size{1}, angle{0}, spin{0};
    Vec3 box{0}, direction{0, 1, 0}, gravity{0};
    float endSize = 1, spread = 180, drag = 0, stretch = 0, fadeIn = 0, fadeOut = 0.5f;
    std::vector<Color> colors;
    Color endColor = kWhite;

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool emitting = false, burstDue = false;
    /// Seconds into the run, and the fraction of a particle that the rate has earned.
    float clock = 0, owed = 0;
};

/// A ribbon along the path of its object.
class Trail : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Mat4& placement) override;

    void Clear() { count = 0; }

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    std::shared_ptr<Sprite> sprite;
    float time = 0.3f, width = 1;
    /// The newest first.
    std::array<Point, 32> points;
    int count = 0;
};

}  // namespace engine
