/*
 * Builds triangle meshes for simple solids, with normals and texture coordinates, and the widened
 * hull for a shape's outline. Round solids hand a profile to Lathe, which gets its normals from
 * Rim and turns it about the y axis; Extrusion uses Rim for its walls and Triangulate for its
 * caps. A profile must run with the outside on its right, because Rim's normals point that way and
 * AddTriangle settles the winding by the normals. AddGrid joins the vertices added last, so each
 * grid must be joined before more are added.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <map>
#include <numeric>

namespace engine::shapes {
namespace {

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A vector of no length comes back as it is, where dividing would give NaN.
template <class V>
V Unit(V vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

/// Adds the triangle facing the way that its normals do, unless it has no area.
void AddTriangle(Mesh& mesh, unsigned a, unsigned b, unsigned c) {
    const Mesh::Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    // Positive when the corners already run anticlockwise as seen from the side the normals point
    // to; if not, two of them are swapped. Callers can therefore give corners in either order.
    const float facing =
        glm::dot(glm::cross(q.position - p.position, r.position - p.position), p.normal + q.normal + r.normal);
    if (std::abs(facing) > 1e-8f) mesh.triangles.push_back(facing > 0 ? glm::uvec3(a, b, c) : glm::uvec3(a, c, b));
}

/// Joins the last `columns` times `rows` vertices, given row by row, into a surface.
void AddGrid(Mesh& mesh, unsigned columns, unsigned rows) {
    const unsigned first = mesh.vertices.size() - columns * rows;
    // Written as `row + 1 < rows` so that an unsigned zero does not wrap round to a huge count.
    for (unsigned row = 0; row + 1 < rows; ++row) {
        for (unsigned column = 0; column + 1 < columns; ++column) {
            const unsigned corner = first + row * columns + column;
            AddTriangle(mesh, corner, corner + 1, corner + columns);
            AddTriangle(mesh, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

// Both ends are included: -90 to 90 in 4 steps gives five points, at -90, -45, 0, 45 and 90
// degrees.
void AddArc(std::vector<Vec2>& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) profile.push_back(center + radii * OnCircle(from + (to - from) * i / steps));
}

int QuarterSteps(int segments) { return std::max(2, (segments + 2) / 4); }

struct RimPoint {
    Vec2 position, normal;
};

/// A line's points with normals to its right; a sharp corner comes twice, once for each side of it.
std::vector<RimPoint> Rim(std::vector<Vec2> line) {
    constexpr float kSmoothCorner = 0.62f;  // The cosine of about 52 degrees.
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    line.erase(std::unique(line.begin(), line.end(), same), line.end());
    const int edges = std::ssize(line) - 1;
    if (edges < 1) return {};
    const bool closed = same(line.front(), line.back());
    const auto normalOf = [&](int edge) {
        // On a closed line the edges wrap round, so with 8 edges, edge -1 is 7 and edge 8 is 0. An
        // open line repeats its end edge instead.
        edge = closed ? (edge + edges) % edges : std::clamp(edge, 0, edges - 1);
        const Vec2 along = Unit(line[edge + 1] - line[edge]);
        return Vec2(along.y, -along.x);
    };
    std::vector<RimPoint> rim;
    for (int i = 0; i <= edges; ++i) {
        const Vec2 before = normalOf(i - 1), after = normalOf(i);
        // The circle of a 24-sided shape turns 15 degrees at a point, a cosine of 0.97, and is
        // smoothed. A right angle has 0 and is split, which keeps its edge hard.
        if (glm::dot(before, after) > kSmoothCorner) {
            rim.push_back({line[i], Unit(before + after)});
        } else {
            rim.push_back({line[i], before});
            rim.push_back({line[i], after});
        }
    }
    return rim;
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<glm::uvec3> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<unsigned> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    // `misses` counts the corners refused in a row. Any cut starts it afresh, since removing a
    // corner can turn its neighbours into ears; a full round without a cut means that there is no
    // ear left.
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const glm::uvec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
        const Vec2 a = polygon[ear.x], b = polygon[ear.y], c = polygon[ear.z];
        const auto inside = [&](unsigned other) {
            const Vec2 p = polygon[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // An ear is a corner that does not bend inwards and has no other remaining point in its
        // triangle. Straight corners are cut as well, and AddTriangle later drops their empty
        // triangles.
        if (Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            misses = 0;
        } else if (++at; ++misses > left.size()) {
            throw Error("the polygon crosses itself");
        }
    }
    return triangles;
}

}  // namespace

Mesh Cuboid(Vec3 size, float radius, int segments) {
    const Vec3 half = size / 2.0f;
    // A radius beyond the smallest half would turn the inner box inside out.
    radius = std::max(0.0f, std::min({radius, half.x, half.y, half.z}));
    // Each face is a grid that bends half way round its edges: where along an axis its lines lie, and how they lean.
    struct Line {
        float side, lean;
    };
    const int steps = radius > 0 ? std::max(1, segments / 8) : 0;
    std::vector<Line> lines;
    // The tangent makes the normals turn by equal angles: with 2 steps the leans are -1, -0.41 and
    // 0. Each face bends 45 degrees and meets its neighbour's 45 at the middle of the edge.
    // Without a radius, two lines remain and the face is flat.
    for (int i = steps; i >= 0; --i) lines.push_back({-1, steps ? -std::tan(glm::radians(45.0f * i / steps)) : 0});
    for (int i = steps; i >= 0; --i) lines.push_back({1, -lines[i].lean});

    Mesh mesh;
    for (int axis : {0, 1, 2}) {
        const int u = axis == 0 ? 2 : 0, v = axis == 1 ? 2 : 1;
        for (float side : {-1.0f, 1.0f}) {
            for (const Line& row : lines) {
                for (const Line& column : lines) {
                    Vec3 corner(side), normal(side);
                    corner[u] = column.side, normal[u] = column.lean;
                    corner[v] = row.side, normal[v] = row.lean;
                    normal = Unit(normal);
                    // A corner of the inner box, pushed out by the radius along the normal, which
                    // rounds edges and corners alike.
                    const Vec3 position = corner * (half - radius) + normal * radius;
                    mesh.vertices.push_back(
                        {position, normal, Vec2(position[u] / size[u], position[v] / size[v]) + 0.5f});
                }
            }
            AddGrid(mesh, lines.size(), lines.size());
        }
    }
    return mesh;
}

Mesh Sphere(Vec3 size, int segments) {
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(0), Vec2(0.5f), -90, 90, QuarterSteps(segments) * 2);
    return Lathe(profile, size, segments);
}

Mesh Dome(Vec3 size, int segments) {
    // The first point, on the axis, closes the base with a flat disc; the arc then climbs from the
    // rim to the top.
    std::vector<Vec2> profile{{0, -0.5f}};
    AddArc(profile, {0, -0.5f}, {0.5f, 1}, 0, 90, QuarterSteps(segments) + 1);
    return Lathe(profile, size, segments);
}

// `top` is the upper width as a share of the lower: 1 gives a cylinder and 0 a cone, whose last
// two points coincide and are merged by Rim.
Mesh Cylinder(Vec3 size, float top, int segments) {
    return Lathe({{0, -0.5f}, {0.5f, -0.5f}, {top / 2, 0.5f}, {0, 0.5f}}, size, segments);
}

Mesh Capsule(Vec3 size, int segments) {
    // A capsule 1 wide and 3 high has caps of 0.5 and `straight` at 1. The profile is in final
    // units for x and y, so Lathe has just the depth left to scale.
    const float cap = std::min(size.x, size.y) / 2, straight = size.y / 2 - cap;
    std::vector<Vec2> profile;
    AddArc(profile, {0, -straight}, {size.x / 2, cap}, -90, 0, QuarterSteps(segments));
    AddArc(profile, {0, straight}, {size.x / 2, cap}, 0, 90, QuarterSteps(segments));
    return Lathe(profile, {1, 1, size.z / size.x}, segments);
}

Mesh Torus(Vec3 size, float arcDegrees, int segments) {
    std::vector<Vec2> profile;
    // `size.x` is the outer width and `size.y` the tube's thickness: 4 and 1 put the tube's centre
    // at 1.5 with a radius of 0.5, so it reaches out to 2.
    AddArc(profile, {(size.x - size.y) / 2, 0}, Vec2(size.y / 2), 0, 360, std::max(8, segments / 3));
    return Lathe(profile, {1, 1, size.z / size.x}, segments, arcDegrees);
}

Mesh Sheet(Vec3 across, Vec3 along) {
    // A long sheet is cut into rows, since a translucent one is fogged only at its vertices.
    const int rows = std::clamp(glm::length(along) / 40, 1.0f, 24.0f);
    Mesh mesh;
    // Each side has vertices of its own, since the normals are opposite.
    for (float side : {-1.0f, 1.0f}) {
        for (int row = 0; row <= rows; ++row)
            for (Vec2 uv : {Vec2(0, 1.0f * row / rows), Vec2(1, 1.0f * row / rows)})
                mesh.vertices.push_back(
                    {across * (uv.x - 0.5f) + along * (uv.y - 0.5f), Unit(glm::cross(across, along)) * side, uv});
        AddGrid(mesh, 2, rows + 1);
    }
    return mesh;
}

Mesh Extrusion(std::vector<Vec2> polygon, Vec3 size) {
    if (polygon.size() < 3) throw Error("a polygon needs three points");
    for (Vec2& point : polygon) point *= Vec2(size);
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise polygon. It is taken after the
    // scaling, because a negative size can reverse the direction that Triangulate and Rim depend
    // on.
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);

    Mesh mesh;
    const auto cap = Triangulate(polygon);
    for (float side : {-1.0f, 1.0f}) {
        const unsigned first = mesh.vertices.size();
        for (Vec2 point : polygon) mesh.vertices.push_back({Vec3(point, side * size.z / 2), {0, 0, side}, point});
        for (glm::uvec3 corners : cap) AddTriangle(mesh, first + corners.x, first + corners.y, first + corners.z);
    }
    // Repeating the first point closes the line for Rim, so the corner there gets its normals from
    // both of its edges.
    polygon.push_back(polygon.front());
    const auto rim = Rim(polygon);
    for (const auto& [point, normal] : rim)
        for (float side : {-1.0f, 1.0f})
            mesh.vertices.push_back({Vec3(point, side * size.z / 2), Vec3(normal, 0), point});
    AddGrid(mesh, 2, rim.size());
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& profile, Vec3 size, int segments, float arcDegrees) {
    const auto rim = Rim(profile);
    if (rim.empty()) throw Error("a profile needs two points");
    const auto [low, high] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
    Mesh mesh;
    for (const auto& [point, normal] : rim) {
        // A blunt end on the axis is smooth; a sharp one is a tip.
        const bool pole = std::abs(point.x) < 1e-5f && std::abs(normal.y) > 0.85f;
        // All the vertices of a pole lie on one spot; leaning along the axis gives them one normal
        // and no star of shading.
        const Vec2 leaning = pole ? Vec2(0, normal.y) : normal;
        // One column more than the segments: on a full turn the first and last coincide but carry
        // u of 0 and 1.
        for (int i = 0; i <= segments; ++i) {
            const Vec2 turn = OnCircle(arcDegrees * i / segments);
            const auto turned = [&](Vec2 flat) { return Vec3(flat.x * turn.x, flat.y, flat.x * turn.y); };
            // Normals are divided by the size where positions are multiplied, which keeps them
            // upright on a stretched surface.
            mesh.vertices.push_back({turned(point) * size,
                                     Unit(turned(leaning) / size),
                                     {1.0f * i / segments, (point.y - low.y) / std::max(high.y - low.y, 1e-5f)}});
        }
    }
    AddGrid(mesh, segments + 1, rim.size());
    return mesh;
}

// The result's normals hold the shift of each vertex, not unit vectors. Its triangles have two
// corners swapped, so they face the opposite way to the shape's.
Mesh Outline(const Mesh& shape, float width) {
    // Vertices at one place move together, or the outline would tear at every sharp edge.
    std::map<std::tuple<float, float, float>, unsigned> places;
    std::vector<std::vector<Vec3>> normals;
    std::vector<unsigned> welded;
    Mesh outline;
    for (const Mesh::Vertex& vertex : shape.vertices) {
        const Vec3 rounded = glm::round(vertex.position * 2000.0f);
        const auto [place, isNew] = places.try_emplace({rounded.x, rounded.y, rounded.z}, places.size());
        if (isNew) {
            outline.vertices.push_back({.position = vertex.position, .normal = Vec3(0), .outline = width});
            normals.emplace_back();
        }
        auto& known = normals[place->second];
        // Nearly equal normals count once, or a side cut into many triangles would pull the corner
        // towards itself.
        if (std::ranges::none_of(known, [&](Vec3 normal) { return glm::dot(normal, vertex.normal) > 0.999f; }))
            known.push_back(vertex.normal);
        welded.push_back(place->second);
    }
    for (size_t i = 0; i < normals.size(); ++i) {
        const Vec3 outward = Unit(std::accumulate(normals[i].begin(), normals[i].end(), Vec3(0)));
        float reach = 1;
        for (Vec3 normal : normals[i]) reach = std::min(reach, glm::dot(normal, outward));
        // Dividing by the smallest cosine moves every side out by the full width: at a cube's
        // corner it is 0.58, so the vertex moves 1.73 widths. The floor of 0.5 holds sharp tips to
        // twice the width.
        outline.vertices[i].normal = outward * width / std::max(reach, 0.5f);
    }
    for (glm::uvec3 corners : shape.triangles)
        outline.triangles.emplace_back(welded[corners.x], welded[corners.z], welded[corners.y]);
    return outline;
}

}  // namespace engine::shapes
