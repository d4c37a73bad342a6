#pragma once

#include "engine/render/Tinted.h"

namespace engine {

class Painter;

/// What is translucent in the world is drawn by layer, then order, then from far to near.
enum class SortingLayer { Default, Player, Front };

/// Whatever draws itself, in the world or on a canvas (docs/drawing.md). Disable it to hide it.
class Graphic : public Tinted {
public:
    void Bind(Binder& bind) override;

    /// `placement` leads from the object's own space to the world's, or to that of the canvas it is on.
    virtual void Draw(Painter& painter, const Mat4& placement) = 0;
    /// Whether it hides what is behind it by depth, and so needs no sorting.
    virtual bool IsSolid() const { return false; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    bool additive = false;
    /// Fades with the camera's fog.
    bool fog = false;
};

}  // namespace engine
