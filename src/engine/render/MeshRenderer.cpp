#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// Whether the mesh's box, with some room for outlines, lies wholly beyond one side of the view.
bool IsOutOfView(const Mesh& mesh, const Mat4& toClip) {
    int beyond = ~0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec4 p = toClip * Vec4(mesh.boundsCenter + (side - 0.5f) * mesh.boundsSize * 1.1f, 1);
        int sides = 0;
        for (int axis : {0, 1, 2}) sides = sides << 2 | (p[axis] < -p.w) << 1 | (p[axis] > p.w);
        beyond &= sides;
    }
    return beyond != 0;
}

/// Two-tone lighting of one mesh's vertices.
class Shader {
public:
    struct Tones {
        Color lit, shaded;
        /// Of `lit`; far outside 0 to 1 except near the line between the tones.
        float share;
    };

    Shader(const Painter::View& view, const Mat4& placement, const Material& material, Color tint)
        : material(material),
          tint(tint * material.color),
          light(Vec3(view.light), 1),
          shade(Vec3(view.camera->shade), 1),
          toLight(glm::normalize(glm::inverse(glm::mat3(placement)) * view.toLight)) {}

    Tones operator()(const Mesh::Vertex& vertex) const {
        constexpr float kShadowLine = 0.1f, kShadowSharpness = 14, kRoundness = 0.14f, kUnpowered = 0.3f;
        if (vertex.outline) {
            const Color color(Vec3(vertex.color), vertex.color.a * tint.a);
            return {color, color, 1};
        }
        const float facing = glm::dot(vertex.normal, toLight);
        // A little gradient within each tone keeps faces apart that have the same one.
        const Color base = vertex.color * tint, soft = base * Color(Vec3(1 + kRoundness * (facing - 0.7f)), 1);
        const Color glowing = material.emission ? base : base * Color(Vec3(kUnpowered), 1);
        const float glow = std::max(vertex.glow, material.glow);
        return {glm::mix(soft * light, glowing, glow), glm::mix(soft * shade, glowing, glow),
                (facing - kShadowLine) * kShadowSharpness + 0.5f};
    }

private:
    const Material& material;
    Color tint, light, shade;
    Vec3 toLight;
};

}  // namespace

std::shared_ptr<Material> Material::Load(Assets& assets, const std::string& path) {
    const std::string file = path + ".material.json";
    if (!assets.Has(file)) return nullptr;
    const Json json = ParseJson(file, assets.Read(file));
    auto material = std::make_shared<Material>();
    try {
        Binder::Fill(*material, json, {assets});
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
    return material;
}

void Material::Bind(Binder& bind) {
    std::shared_ptr<Sprite> sprite;
    bind.Field("texture", sprite);
    if (sprite) texture = sprite->MakeTile();
    bind.Field("color", color);
    bind.Field("tiling", tiling);
    bind.Field("textureOffset", textureOffset);
    bind.Field("glow", glow);
    bind.Field("emission", emission);
    bind.Field("additive", additive);
    bind.Field("transparent", transparent);
}

void MeshRenderer::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("mesh", mesh);
    bind.Field("material", material);
}

const Material& MeshRenderer::Look() const {
    static const Material plain{};
    return material ? *material : plain;
}

bool MeshRenderer::IsSolid() const {
    const Material& look = Look();
    return mesh && !mesh->translucent && !additive && !look.additive && !look.transparent &&
           color.a * look.color.a >= 1;
}

void MeshRenderer::Draw(Painter& painter, const Mat4& placement) {
    const Painter::View& view = painter.view;
    const Material& look = Look();
    const float volume = glm::determinant(glm::mat3(placement));
    if (!mesh || !view.camera || volume == 0 || color.a * look.color.a <= 0) return;
    const Mat4 toClip = view.toClip * placement;
    if (IsOutOfView(*mesh, toClip)) return;

    const bool solid = IsSolid() && view.tint.a >= 1, fogged = fog && view.camera->fog;
    const Shader shader(view, placement, look, solid ? color * view.tint : color);
    const uint32_t first = solid ? painter.solidVertices.size() : painter.flatVertices.size();
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        const Vec4 local(vertex.position, 1);
        const Vec2 uv = look.texture ? look.UvAt(vertex.uv) : Vec2(0);
        const auto [lit, shaded, share] = shader(vertex);
        const Vec3 world = fogged ? Vec3(placement * local) : Vec3(0);
        if (solid) {
            painter.Add(Painter::SolidVertex{toClip * local,
                                             uv,
                                             Painter::Pack(lit),
                                             Painter::Pack(shaded),
                                             fogged ? Painter::Pack(view.FogColorAt(world)) : Painter::Ink(0),
                                             {share, fogged ? view.FogAt(world) : 0}});
        } else {
            Color mixed = glm::mix(shaded, lit, glm::clamp(share, 0.0f, 1.0f));
            if (fogged) mixed.a *= view.Clearness(world);
            painter.Add(Painter::FlatVertex{toClip * local, uv, painter.Mix(mixed, additive || look.additive)});
        }
    }

    for (glm::uvec3 corners : mesh->triangles) {
        corners += first;
        if (volume < 0) std::swap(corners.y, corners.z);
        if (!solid) {
            // Flat batches show both sides, so the far side is left out here.
            const auto at = [&](int corner) {
                const Vec4& p = painter.flatVertices[corners[corner]].position;
                return Vec3(p.x, p.y, p.w);
            };
            if (glm::dot(at(0), glm::cross(at(1), at(2))) >= 0) continue;
        }
        painter.AddTriangle(corners.x, corners.y, corners.z);
    }
    solid ? painter.FinishSolid(look.texture.get()) : painter.Finish(look.texture.get());
}

}  // namespace engine
