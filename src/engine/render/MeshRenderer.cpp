#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// A bit for each of the view's six sides that the point in clip space lies beyond.
int SidesBeyond(const Vec4& p) {
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
           (p.z > p.w) << 5;
}

/// Whether the mesh's box, with some room for outlines, lies wholly beyond one side of the view.
bool IsOutOfView(const Mesh& mesh, const Mat4& toClip) {
    int beyond = ~0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        beyond &= SidesBeyond(toClip * Vec4(mesh.boundsCenter + (side - 0.5f) * mesh.boundsSize * 1.1f, 1));
    }
    return beyond != 0;
}

/// A mesh's vertex in clip space.
struct Corner {
    Vec4 position;
    int sidesBeyond;
    /// Its number in the painter, once a triangle has needed it.
    std::optional<uint32_t> added;
};

/// Valid until the next call.
std::vector<Corner>& Project(const Mesh& mesh, const Mat4& toClip) {
    // An outline would break up as it thins with distance, so it grows, within reason, to keep this share of the
    // screen's half height.
    constexpr float kThinnestOutline = 0.003f, kMostGrowth = 2.2f;
    const float halfHeightsPerUnit = glm::length(Vec3(toClip[0].y, toClip[1].y, toClip[2].y));
    static std::vector<Corner> corners(1 << 14);
    corners.clear();
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        Vec4 position = toClip * Vec4(vertex.position, 1);
        if (vertex.outline > 0) {
            const float growth = kThinnestOutline * position.w / (vertex.outline * halfHeightsPerUnit);
            position += toClip * Vec4(vertex.normal, 0) * glm::clamp(growth, 1.0f, kMostGrowth);
        }
        corners.push_back({position, SidesBeyond(position)});
    }
    return corners;
}

bool IsSeen(const Corner& a, const Corner& b, const Corner& c, bool mirrored) {
    if (a.sidesBeyond & b.sidesBeyond & c.sidesBeyond) return false;
    // The winding, in a form that holds behind the eye too; differences keep it exact for small, far triangles.
    const auto flat = [](const Vec4& p) { return Vec3(p.x, p.y, p.w); };
    const Vec3 origin = flat(a.position);
    return (glm::dot(origin, glm::cross(flat(b.position) - origin, flat(c.position) - origin)) < 0) != mirrored;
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
        if (vertex.outline > 0) {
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
    return mesh && !mesh->translucent && !additive && !look.additive && color.a * look.color.a >= 1;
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
    const auto add = [&](const Mesh::Vertex& vertex, const Vec4& position) {
        const Vec2 uv = look.texture ? look.UvAt(vertex.uv) : Vec2(0);
        const auto [lit, shaded, share] = shader(vertex);
        const Vec3 world = fogged ? Vec3(placement * Vec4(vertex.position, 1)) : Vec3(0);
        if (solid)
            return painter.Add(Painter::SolidVertex{
                position, uv, Painter::Pack(lit), Painter::Pack(shaded), {share, fogged ? view.FogAt(world) : 0}});
        Color mixed = glm::mix(shaded, lit, glm::clamp(share, 0.0f, 1.0f));
        if (fogged) mixed.a *= view.Clearness(world);
        return painter.Add(Painter::FlatVertex{position, uv, painter.Mix(mixed, additive || look.additive)});
    };

    // A software rasteriser sets up triangles on one thread, so it is given only those that can be seen.
    std::vector<Corner>& corners = Project(*mesh, toClip);
    for (glm::uvec3 triangle : mesh->triangles) {
        if (!IsSeen(corners[triangle.x], corners[triangle.y], corners[triangle.z], volume < 0)) continue;
        for (int i : {0, 1, 2}) {
            Corner& corner = corners[triangle[i]];
            if (!corner.added) corner.added = add(mesh->vertices[triangle[i]], corner.position);
            triangle[i] = *corner.added;
        }
        painter.AddTriangle(triangle.x, triangle.y, triangle.z);
    }
    solid ? painter.FinishSolid(look.texture.get()) : painter.Finish(look.texture.get());
}

}  // namespace engine
