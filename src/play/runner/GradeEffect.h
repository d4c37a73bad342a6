#pragma once

#include "core/PoolManager.h"
#include "engine/render/Sprite.h"

namespace play {

/// A pooled rating that floats up from an anchored position, fades, and returns to its pool.
/// Fields: WhileImg (the hit's picture) and YellowImg (the same during a combo).
class GradeEffect : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void floatSickAnim(engine::Vec2 start);
    void floatMissAnim(engine::Vec2 start);

private:
    void Float(engine::Vec2 start, float mostRise, core::PoolObjectEnum pool);

    std::shared_ptr<engine::Sprite> WhileImg, YellowImg;
};

}  // namespace play
