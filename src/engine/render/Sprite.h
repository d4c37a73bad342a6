#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Graphic.h"

namespace engine {

/// A picture. It needs no graphics context until it is first drawn.
class Texture {
public:
    static std::shared_ptr<Texture> Load(Assets& assets, const std::string& path);
    /// PNG or JPEG; throws an error with that name when undecodable or absurdly large.
    static std::shared_ptr<Texture> Decode(const std::string& name, std::string_view bytes);
    /// RGBA bytes with straight alpha, the top row first.
    Texture(glm::ivec2 size, std::vector<unsigned char> pixels);

    glm::ivec2 Size() const;
    /// Replaces the picture with one of the same size.
    void SetPixels(const unsigned char* pixels);
};

std::string EncodePng(glm::ivec2 size, const std::vector<unsigned char>& pixels);

/// A part of a texture (docs/templates.md).
struct Sprite {
    static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& path);
    /// The whole texture, with its pivot at the centre.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture);

    /// The last part of the path.
    std::string name;
    /// In canvas units, 100 to a world unit.
    Vec2 size{0};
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
    /// Takes the place of the sprite's texture offset and multiplies its colour, for scrolling backdrops.
    std::shared_ptr<struct Material> material;
};

}  // namespace engine
