#pragma once

#include "engine/render/Mesh.h"

/// The primitives that meshes are built from, each centred and fitted to its size. Round ones have `segments` sides.
namespace engine::shapes {

Mesh Cuboid(Vec3 size, float radius, int segments);
Mesh Sphere(Vec3 size, int segments);
Mesh Dome(Vec3 size, int segments);
/// `top` is the top's share of the width.
Mesh Cylinder(Vec3 size, float top, int segments);
Mesh Capsule(Vec3 size, int segments);
Mesh Torus(Vec3 size, float arcDegrees, int segments);
/// A two-sided rectangle that spans these two edges.
Mesh Sheet(Vec3 across, Vec3 along);
Mesh Extrusion(std::vector<Vec2> polygon, Vec3 size);
/// Turns a profile of radius and height about Y. Its sharp corners stay sharp.
Mesh Lathe(const std::vector<Vec2>& profile, Vec3 size, int segments, float arcDegrees = 360);

/// The shape turned inside out, to be grown by `width` when drawn: its far side then shows as the outline.
Mesh Outline(const Mesh& shape, float width);

}  // namespace engine::shapes
