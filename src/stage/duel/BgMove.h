#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace stage {

/// A decoration that scrolls, or that flies again and again from `SceneUIMaskStart` on. Fields: the first four below.
class BgMove : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// Its texture scrolls by `speed` widths a second.
    std::shared_ptr<engine::Material> material;
    float speed = 0;
    /// What flies; its own object unless set.
    engine::Ref<engine::Object> obj;
    /// Chooses the flight: 0 rises and shrinks, 1174 glimmers (an image) or falls (a sprite), 1178 falls.
    int Songid = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Object& Flyer() const { return obj ? *obj : Self(); }
    void Rise();
    void Glimmer(engine::Tinted& image);
    void Fall(engine::Vec3 start, engine::Vec3 end);

    /// A new flight is due.
    bool t = false;
    engine::Tween glimmer;
};

/// A backdrop that shows the lane of the opponent's latest note. Field: bgmask, a sprite for each lane.
class BgMaskArray2D : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Show(int lane) { Self().Need<engine::SpriteRenderer>().sprite = bgmask.at(lane); }

private:
    std::array<std::shared_ptr<engine::Sprite>, 4> bgmask;
};

}  // namespace stage
