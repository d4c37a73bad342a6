#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"

namespace engine {

/// Promises that nothing shows through its object's rectangle, so that what lies behind it need not be drawn.
class Opaque : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("margin", margin); }

    /// Units on every side for which the promise does not hold, as for round corners.
    float margin = 0;
};

}  // namespace engine
