#pragma once

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace engine {

/// "NAME.material.json". Everything that names a material shares it, and it keeps its changes for the run.
struct Material : Tracked {
    static std::shared_ptr<Material> Load(Assets& assets, const std::string& path);

    Color color{1};
    Vec2 textureOffset{0};
    /// Switches the material's glow on and off.
    bool emission = true;
};

/// "NAME.mesh.json": a shape built from primitives.
struct Mesh {
    static std::shared_ptr<Mesh> Load(Assets& assets, const std::string& path);

    Vec3 boundsSize{0};
};

/// A lit, fogged mesh; `color` multiplies the material's. Disable it to hide it. Fields: mesh, material, color.
class MeshRenderer : public Tinted {
public:
    void Bind(Binder& bind) override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

}  // namespace engine
