#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Whatever has a colour that tweens and animations may change: sprites, images, texts and canvas groups.
class Tinted : public Component {
public:
    /// Field: color.
    void Bind(Binder& bind) override;

    Color color{1};
};

}  // namespace engine
