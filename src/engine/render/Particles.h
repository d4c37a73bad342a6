#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Emits sprites, in the world or on a canvas. These operations reach the systems on the objects below it too.
class ParticleSystem : public Component {
public:
    void Bind(Binder& bind) override;

    void Play();
    /// Ends the emission; particles in flight live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;
};

/// A ribbon along the path of its object.
class Trail : public Component {
public:
    void Bind(Binder& bind) override;

    void Clear();
};

}  // namespace engine
