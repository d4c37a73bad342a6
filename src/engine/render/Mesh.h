#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace engine {

/// "NAME.material.json". Everything that names a material shares it, and it keeps its changes for the run.
struct Material : Tracked {
    static std::shared_ptr<Material> Load(Assets& assets, const std::string& path);
    void Bind(Binder& bind);

    /// The texture coordinates of a point given in fractions of a surface, from its bottom left.
    Vec2 UvAt(Vec2 fraction) const { return (fraction * tiling + glm::fract(textureOffset)) * Vec2(1, -1); }

    Color color{1};
    std::shared_ptr<Texture> texture;
    Vec2 tiling{1}, textureOffset{0};
    /// The least glow of every part; 1 is unshaded.
    float glow = 0;
    /// Switches the material's glow on and off.
    bool emission = true;
    bool additive = false;
};

/// "NAME.mesh.json": a shape built from primitives (docs/drawing.md).
struct Mesh {
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv{0};
        Color color{1};
        float glow = 0;
        /// On an outline, its width; `normal` then leads from the surface out to it. No tint or light changes it.
        float outline = 0;
    };

    static std::shared_ptr<Mesh> Load(Assets& assets, const std::string& path);
    /// A mesh from text; `file` names it in errors.
    static std::shared_ptr<Mesh> Parse(Assets& assets, const std::string& file, std::string_view text);

    std::vector<Vertex> vertices;
    /// Clockwise as seen from outside.
    std::vector<glm::uvec3> triangles;
    Vec3 boundsCenter{0}, boundsSize{0};
    /// Some part's colour is not opaque.
    bool translucent = false;
};

/// A lit, fogged mesh; `color` multiplies the material's.
class MeshRenderer : public Graphic {
public:
    MeshRenderer() { fog = true; }
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Mat4& placement) override;
    bool IsSolid() const override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

private:
    const Material& Look() const;
};

}  // namespace engine
