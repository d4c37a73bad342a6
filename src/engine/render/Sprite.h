#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Box.h"
#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

/// Sprites and texts are measured in canvas units; in the world, so many of them make one unit.
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

/// A part of a texture (docs/templates.md).
struct Sprite {
    static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& path);
    /// The whole texture, with its pivot at the centre.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);
    /// A white dot that fades to its edge.
    static const Sprite& SoftDot();

    /// The texture coordinates of a point given in fractions of `size`.
    Vec2 UvAt(Vec2 fraction) const { return uv.At(trim.FractionOf(fraction)); }
    /// Fractions of `size` that hold all that is not clear: a large, sparse picture is cheaper to draw in strips.
    /// For drawing only, and valid until the next call.
    std::span<const Box> Pieces() const;
    /// A copy of the picture on a texture of its own, which repeats.
    std::shared_ptr<Texture> MakeTile() const;

    /// The last part of the path.
    std::string name;
    /// In canvas units.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// Left, bottom, right and top, in canvas units.
    Vec4 border{0};

    std::shared_ptr<Texture> texture;
    /// The fractions of `size` that are on the texture, and where on it; its top row is at 0.
    Box trim = kUnitBox, uv{{0, 1}, {1, 0}};
};

struct SpriteSheet {
    static std::shared_ptr<SpriteSheet> Load(Assets& assets, const std::string& path);

    std::vector<std::shared_ptr<Sprite>> sprites;
};

/// A sprite in the world.
class SpriteRenderer : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Mat4& placement) override;

    std::shared_ptr<Sprite> sprite;
    bool flipX = false, flipY = false;
    /// In place of the sprite's own.
    std::optional<Vec2> size;
    /// Turns to face the camera.
    bool billboard = false;
    /// Multiplies the colour; its texture, if it has one, takes the sprite's place, for scrolling backdrops.
    std::shared_ptr<struct Material> material;
};

}  // namespace engine
