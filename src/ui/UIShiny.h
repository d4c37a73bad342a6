#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace ui {

/// Sweeps a shine across an image, again and again.
class UIShiny : public engine::Component {
public:
    enum class MoveMethod { Horizontal, Vertical };

    void Bind(engine::Binder& bind) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float Along() const;
    void MoveTo(float along);

    /// The image that shines, and the shine.
    engine::Ref<engine::Image> rootImage, rightImage;
    MoveMethod moveMethod = MoveMethod::Horizontal;
    /// Hundreds of canvas units a second.
    float speed = 5;
    /// The root image's width or height, whichever the shine moves along.
    float extent = 0;
};

}  // namespace ui
