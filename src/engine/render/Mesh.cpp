/*
 * Turns JSON into one triangle mesh. Parse fills a tree of parts through the binder, and Build
 * walks it from the root: style goes down the tree, while finished geometry comes back up and is
 * moved by one more placement at each level. Append does all the joining, so it is where sizes are
 * limited and normals and winding put right. Bounds and translucency are taken last, from the
 * finished vertices.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Shapes.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

// Meshes may come from an archive, and repeats inside repeats multiply.
constexpr size_t kMaxVertices = 100'000, kMaxPoints = 256;
constexpr int kMaxCopies = 10'000, kMaxSegments = 64;
constexpr float kMaxLength = 1e5f;

/// What a part hands down to those inside it.
struct Style {
    Color color = kWhite, outlineColor = Rgb(0x0B0818);
    float glow = 0, outline = 0;
    int segments = 12;
};

struct Repeat {
    void Bind(Binder& bind) {
        bind.Field("count", count);
        bind.Field("step", step);
        bind.Field("turn", turn);
    }

    // A count of zero or less leaves out the part and all inside it.
    int count = 1;
    Vec3 step{0}, turn{0};
};

struct Part {
    enum class Shape { None, Box, Sphere, Dome, Cylinder, Cone, Capsule, Torus, Plane, Quad, Extrude, Lathe };

    void Bind(Binder& bind) {
        bind.Field("shape", shape,
                   {"none", "box", "sphere", "dome", "cylinder", "cone", "capsule", "torus", "plane", "quad", "extrude",
                    "lathe"});
        bind.Field("size", size);
        bind.Field("radius", radius);
        bind.Field("top", top);
        bind.Field("arc", arc);
        bind.Field("points", points);
        bind.Field("position", position);
        bind.Field("rotation", rotation);
        bind.Field("scale", scale);
        bind.Field("color", color);
        bind.Field("endColor", endColor);
        bind.Field("glow", glow);
        bind.Field("outline", outline);
        bind.Field("outlineColor", outlineColor);
        bind.Field("segments", segments);
        bind.Field("mirror", mirror);
        bind.Field("repeat", repeat);
        bind.Field("parts", parts);
        if (points.size() > kMaxPoints) throw Error("more than {} points", kMaxPoints);
    }

    // A part's own value wins over the inherited one. The clamp comes after that choice, so
    // Primitive never gets fewer than 3 sides or more than 64. `endColor` is not handed down.
    Style StyleWithin(const Style& outer) const {
        return {color.value_or(outer.color), outlineColor.value_or(outer.outlineColor), glow.value_or(outer.glow),
                outline.value_or(outer.outline), std::clamp(segments.value_or(outer.segments), 3, kMaxSegments)};
    }

    Mesh Primitive(int sides) const {
        // A zero or negative size becomes a very thin shape instead of a flat or inverted one.
        const Vec3 fit = glm::max(size, 0.001f);
        switch (shape) {
            case Shape::None: break;
            case Shape::Box: return shapes::Cuboid(fit, radius, sides);
            case Shape::Sphere: return shapes::Sphere(fit, sides);
            case Shape::Dome: return shapes::Dome(fit, sides);
            case Shape::Cylinder: return shapes::Cylinder(fit, top.value_or(1), sides);
            // Differs from a cylinder only in the default of `top`, 0 instead of 1.
            case Shape::Cone: return shapes::Cylinder(fit, top.value_or(0), sides);
            case Shape::Capsule: return shapes::Capsule(fit, sides);
            case Shape::Torus: return shapes::Torus(fit, arc, sides);
            case Shape::Plane: return shapes::Sheet({fit.x, 0, 0}, {0, 0, fit.z});
            case Shape::Quad: return shapes::Sheet({fit.x, 0, 0}, {0, fit.y, 0});
            case Shape::Extrude: return shapes::Extrusion(points, fit);
            case Shape::Lathe: return shapes::Lathe(points, fit, sides);
        }
        // A part without a shape still places, styles and repeats the parts inside it.
        return {};
    }

    Shape shape = Shape::None;
    Vec3 size{1}, position{0}, rotation{0}, scale{1};
    float radius = 0, arc = 360;
    std::vector<Vec2> points;
    std::optional<Color> color, endColor, outlineColor;
    std::optional<float> top, glow, outline;
    std::optional<int> segments;
    bool mirror = false;
    Repeat repeat;
    std::vector<Part> parts;
};

// Scales first, then rotates, then moves.
Mat4 Placement(Vec3 position, Vec3 rotation, Vec3 scale = Vec3(1)) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(rotation)), scale);
}

void Append(Mesh& mesh, const Mesh& piece, const Mat4& placement) {
    // Checked before anything is added, at every level of the tree, so nested repeats stop early:
    // of a piece with 1,000 vertices, the 101st copy throws.
    if (mesh.vertices.size() + piece.vertices.size() > kMaxVertices) throw Error("more than {} vertices", kMaxVertices);
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    // Mirroring reverses the winding, so two corners swap to keep triangles clockwise from
    // outside: 0, 1, 2 added after 8 vertices becomes 8, 10, 9.
    const bool mirrored = glm::determinant(turn) < 0;
    const unsigned first = mesh.vertices.size();
    for (Mesh::Vertex vertex : piece.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        // Written as a negation so that a position that is not a number throws too.
        if (!(glm::length(vertex.position) < kMaxLength)) throw Error("a part is out of all proportion");
        // An outline's normal is an offset with a length, so it moves with the placement as it is;
        // a true normal needs the inverse transpose to stay upright under uneven scale.
        vertex.normal =
            vertex.outline > 0 ? glm::mat3(placement) * vertex.normal : glm::normalize(turn * vertex.normal);
        mesh.vertices.push_back(vertex);
    }
    for (glm::uvec3 corners : piece.triangles)
        mesh.triangles.push_back((mirrored ? glm::uvec3(corners.x, corners.z, corners.y) : corners) + first);
}

/// The part with all its copies, in its parent's space.
Mesh Build(const Part& part, const Style& outer) {
    const Style style = part.StyleWithin(outer);
    Mesh shape = part.Primitive(style.segments), single;
    for (Mesh::Vertex& vertex : shape.vertices) {
        // Runs from the part's colour where `uv.y` is 0 to `endColor` where it is 1.
        vertex.color = glm::mix(style.color, part.endColor.value_or(style.color), glm::clamp(vertex.uv.y, 0.0f, 1.0f));
        vertex.glow = glm::clamp(style.glow, 0.0f, 1.0f);
    }
    const Mat4 placement = Placement(part.position, part.rotation, part.scale);
    Append(single, shape, placement);
    // Made from the shape already placed, so the part's own scale does not stretch the width, and
    // before the inner parts join, as they bring their own outlines.
    if (style.outline > 0) {
        Mesh outline = shapes::Outline(single, style.outline);
        for (Mesh::Vertex& vertex : outline.vertices) vertex.color = style.outlineColor;
        Append(single, outline, Mat4(1));
    }
    // Inner parts follow this part's position, rotation and scale, but not its `size`, which
    // shapes the primitive alone.
    for (const Part& inner : part.parts) Append(single, Build(inner, style), placement);

    // The vertex limit cannot end this loop when the piece is empty, so the count needs its own.
    if (part.repeat.count > kMaxCopies) throw Error("more than {} copies", kMaxCopies);
    Mesh copies;
    for (int i = 0; i < part.repeat.count; ++i) {
        // The turn is about the parent's origin, not the part's centre: a part set off to one
        // side, with a count of 4 and quarter turns, makes a ring.
        const Mat4 copy = Placement(part.repeat.step * static_cast<float>(i), part.repeat.turn * static_cast<float>(i));
        Append(copies, single, copy);
        // Reflects the copy after its step and turn, across the parent's x = 0: one at x = 2 gets
        // a twin at x = -2.
        if (part.mirror) Append(copies, single, glm::scale(Mat4(1), {-1, 1, 1}) * copy);
    }
    return copies;
}

}  // namespace

// A missing file gives null, while one that is there but wrong throws.
std::shared_ptr<Mesh> Mesh::Load(Assets& assets, const std::string& path) {
    const std::string file = path + ".mesh.json";
    return assets.Has(file) ? Parse(assets, file, assets.Read(file)) : nullptr;
}

std::shared_ptr<Mesh> Mesh::Parse(Assets& assets, const std::string& file, std::string_view text) {
    const Json json = ParseJson(file, text);
    auto mesh = std::make_shared<Mesh>();
    try {
        Part root;
        Binder::Fill(root, json, {assets});
        *mesh = Build(root, {});
        if (mesh->triangles.empty()) throw Error("it has no shape");
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }

    // Append keeps every position within `kMaxLength` of the origin, so the first vertex replaces
    // both of these.
    Vec3 low(kMaxLength), high(-kMaxLength);
    for (const Vertex& vertex : mesh->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        // One such vertex, even on an outline, makes the whole mesh translucent, and MeshRenderer
        // then no longer treats it as solid.
        mesh->translucent |= vertex.color.a < 0.999f;
    }
    mesh->boundsCenter = (low + high) / 2.0f;
    mesh->boundsSize = high - low;
    return mesh;
}

}  // namespace engine
