/*
 * Gathers a frame's shapes into batches that share their drawing state. The open shape is whatever
 * lies in the arrays from `openVertex` and `openIndex` on; Finish or FinishSolid chooses its
 * batch, and Keep records its range of indices and opens the next. Until Close, indices stay in
 * order of arrival, and only there are they copied out batch by batch. A frame therefore runs from
 * Reset, through setting the view and finishing shapes, to Close.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace {

// A software rasteriser reads all of a batch's textures for every pixel, so only small shapes share a batch with
// other textures, and only large ones are worth a batch of their own to be drawn without blending. In screens.
constexpr float kSmallShape = 0.04f;
constexpr float kSmallBatch = 0.1f;

using Batch = Painter::Batch;

int SlotOf(const Batch& batch, const Texture* texture) {
    for (int slot = 0; slot < batch.textureCount; ++slot)
        if (batch.textures[slot] == texture) return slot;
    // Also the answer for a null texture, since Include never stores one; as a vertex's slot it
    // means no texture.
    return -1;
}

// For a null texture this holds while the batch has taken in none.
bool ShowsOnly(const Batch& batch, const Texture* texture) {
    return batch.textures[0] == texture && batch.textureCount <= 1;
}

/// Tiles and glyphs are dear to read, and each mixture of kinds would be one more shader to compile.
bool MayShare(const Batch& batch, const Texture* texture) {
    const auto isPicture = [](const Texture* one) { return !one || one->use == Texture::Use::Picture; };
    if (!isPicture(texture) || !isPicture(batch.textures[0])) return false;
    // A plain shape or a texture already there costs nothing more; a new one needs a free slot and
    // a batch that still covers little.
    return !texture || SlotOf(batch, texture) >= 0 ||
           (batch.textureCount < Batch::kMaxTextures && batch.area < kSmallBatch);
}

void Include(Batch& batch, const Texture* texture) {
    if (texture && SlotOf(batch, texture) < 0) batch.textures[batch.textureCount++] = texture;
}

}  // namespace

float Painter::View::FogAt(Vec3 point) const {
    if (!camera || !camera->fog) return 0;
    const Fog& fog = *camera->fog;
    // Distance is measured along the view, not straight to the point: with fog from 10 to 30, a
    // point 20 ahead gives 0.5. The floor avoids dividing by zero when start and end meet.
    return (glm::dot(point - eye, forward) - fog.start) / std::max(fog.end - fog.start, 0.001f);
}

float Painter::View::SlopeOf(Vec3 direction) const {
    // The horizontal direction ahead, at right angles to `right`, so the view's own pitch does not
    // count.
    const Vec3 level(-right.z, 0, right.x);
    return direction.y / std::max(glm::dot(direction, level), 0.001f);
}

Painter::Painter() {
    // More than any screen of the game needs, so that a frame allocates nothing.
    flatVertices.reserve(1 << 15);
    solidVertices.reserve(1 << 16);
    indices.reserve(1 << 18);
    shapeIndices.reserve(1 << 18);
    shapes.reserve(1 << 11);
    batches.reserve(1 << 8);
}

void Painter::Reset(Vec2 framePixels) {
    pixels = framePixels;
    view = {};
    flatVertices.clear();
    shapeIndices.clear();
    openVertex = openIndex = 0;
    Clear(Pack(kBlack));
}

// Leaves `flatVertices` and `shapeIndices` alone, because Finish calls this while its shape is
// still open in them.
void Painter::Clear(Ink color) {
    background = color;
    solidVertices.clear();
    shapes.clear();
    batches.clear();
    firstOpenBatch = 0;
}

Painter::Ink Painter::Mix(Color color, bool additive) const {
    color = glm::clamp(color * view.tint, 0.0f, 1.0f);
    // White at half alpha packs to 128 in all four channels; additive keeps the 128s but has alpha
    // 0, so what is behind it is not dimmed.
    return Pack({Vec3(color) * color.a, additive ? 0 : color.a});
}

uint32_t Painter::Add(const FlatVertex& vertex) {
    flatVertices.push_back(vertex);
    return flatVertices.size() - 1;
}

uint32_t Painter::Add(const SolidVertex& vertex) {
    solidVertices.push_back(vertex);
    return solidVertices.size() - 1;
}

void Painter::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    for (uint32_t index : {a, b, c}) shapeIndices.push_back(index);
}

void Painter::CloseQuad() {
    // Needs four flat vertices already added. If they are 8 to 11, the triangles are 8, 9, 10 and
    // 10, 9, 11, both wound the same way.
    const uint32_t first = flatVertices.size() - 4;
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 1, first + 3);
}

void Painter::AddQuad(const Mat4& toClip, const Box& box, const Box& uv, Ink ink, Vec2 edge) {
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = box.At(corner);
        Add(FlatVertex{toClip[0] * point.x + toClip[1] * point.y + toClip[3], uv.At(corner), ink, edge});
    }
    CloseQuad();
}

Box Painter::OpenBounds() const {
    // Starts inside out, and stays so when no vertex is before the eye; the last line relies on
    // that to tell such a shape from one that reaches across.
    Box bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    bool behindEye = false;
    for (const FlatVertex& vertex : std::span(flatVertices).subspan(openVertex)) {
        if (vertex.position.w <= 0) {
            behindEye = true;
            continue;
        }
        const Vec2 point = Vec2(vertex.position) / vertex.position.w;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    // What reaches from before the eye to behind it may cross any part of the screen.
    return behindEye && bounds.min.x <= bounds.max.x ? kScreen : bounds;
}

bool Painter::IsOpaque(const Texture* texture, const Box& bounds) const {
    const auto vertices = std::span(flatVertices).subspan(openVertex);
    const auto opaque = [](const FlatVertex& vertex) {
        // With w at 1 the positions are screen coordinates without a division, and z within 1
        // means that no part is cut away by depth.
        return vertex.ink.a == 255 && vertex.position.w == 1 && std::abs(vertex.position.z) <= 1;
    };
    if ((texture && !texture->IsOpaque()) || !std::ranges::all_of(vertices, opaque)) return false;
    float area = 0;
    for (size_t i = openIndex; i < shapeIndices.size(); i += 3) {
        const auto corner = [&](int n) { return Vec2(flatVertices[shapeIndices[i + n]].position); };
        const Vec2 u = corner(1) - corner(0), v = corner(2) - corner(0);
        area += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    // Compares the triangles' area with that of the bounds: an upright quad fills them, while one
    // turned by 45 degrees fills only half.
    return area > bounds.Area() * 0.9999f;
}

int Painter::ChooseBatch(const Batch& wanted, const Texture* texture, const Box& bounds) {
    int first = firstOpenBatch;
    // Moves the start to the latest batch holding something this shape overlaps. Joining that very
    // batch is fine, as Close keeps the order of arrival within it.
    for (const Shape& shape : shapes)
        if (shape.batch > first && shape.bounds.Overlaps(bounds)) first = shape.batch;

    const bool small = wanted.area < kSmallShape;
    int shared = -1;
    for (int i = first; i < std::ssize(batches); ++i) {
        const Batch& batch = batches[i];
        if (batch.solid || batch.blend != wanted.blend || batch.depthTest != wanted.depthTest ||
            batch.clip != wanted.clip)
            continue;
        // A batch with just this texture wins at once, even over an earlier one that could be
        // shared.
        if (ShowsOnly(batch, texture)) return i;
        if (shared < 0 && small && MayShare(batch, texture)) shared = i;
    }
    if (shared >= 0) return shared;
    batches.push_back(wanted);
    // Finish adds the shape's area to whichever batch it gets, so keeping it here would count it
    // twice.
    batches.back().area = 0;
    return batches.size() - 1;
}

void Painter::Finish(const Texture* texture) {
    const Box whole = OpenBounds(), bounds = whole.Within(view.clip);
    if (bounds.IsEmpty()) {
        // Takes the unseen shape back out, so the next one starts from the same place.
        flatVertices.resize(openVertex);
        shapeIndices.resize(openIndex);
        return;
    }

    const float area = bounds.Area() / kScreen.Area();
    // Small shapes skip the test and stay blended, which lets them share batches. Opacity is
    // judged on the whole shape, area on what the clip leaves.
    const bool opaque = area >= kSmallShape && IsOpaque(texture, whole);
    // Must come before a batch is chosen, since it empties the list. With a depth test, something
    // nearer may still show in front, so nothing is dropped.
    if (opaque && area > 0.9999f && !view.depthTest) Clear(background);

    const int chosen =
        ChooseBatch({.blend = !opaque, .depthTest = view.depthTest, .clip = view.clip, .area = area}, texture, bounds);
    Batch& batch = batches[chosen];
    // Has to precede SlotOf, or a texture new to the batch would get -1 and not be shown.
    Include(batch, texture);
    const int slot = SlotOf(batch, texture);
    batch.area += area;
    for (FlatVertex& vertex : std::span(flatVertices).subspan(openVertex)) vertex.slot = slot;
    openVertex = flatVertices.size();
    Keep(chosen, bounds);
}

// Overlaps are not looked at, since depth settles what hides what. The view must have a camera.
void Painter::FinishSolid(const Texture* texture) {
    const auto open = batches.begin() + firstOpenBatch;
    const int chosen =
        std::find_if(open, batches.end(), [&](const Batch& batch) { return batch.textures[0] == texture; }) -
        batches.begin();
    if (chosen == std::ssize(batches))
        batches.push_back({.solid = true,
                           .blend = false,
                           .depthTest = true,
                           .clearDepth = chosen == firstOpenBatch,
                           .clip = view.clip,
                           .fogColor = view.camera->fog.value_or(Fog()).color});
    Include(batches[chosen], texture);
    // Flat shapes that follow in this view are then tested against depth.
    view.depthTest = true;
    Keep(chosen, {});
}

void Painter::Cover(const Box& box) {
    cover = box;
    for (Batch& batch : batches) batch.covered = true;
    // Without this, later shapes could join a covered batch and go missing inside the box.
    Barrier();
}

void Painter::Keep(int batch, const Box& bounds) {
    const int count = shapeIndices.size() - openIndex;
    shapes.push_back({bounds, batch, static_cast<int>(openIndex), count});
    batches[batch].indexCount += count;
    openIndex = shapeIndices.size();
}

void Painter::Close() {
    // The first pass turns counts into starts and zeroes them; the second uses each count as a
    // write position and so restores it. Counts of 6 and 3 give starts 0 and 6; three-index shapes
    // arriving for batches 0, 1, 0 land at 0, 6 and 3.
    int total = 0;
    for (Batch& batch : batches) {
        batch.firstIndex = total;
        total += std::exchange(batch.indexCount, 0);
    }
    indices.resize(total);
    for (const Shape& shape : shapes) {
        Batch& batch = batches[shape.batch];
        std::copy_n(shapeIndices.data() + shape.firstIndex, shape.indexCount,
                    indices.data() + batch.firstIndex + batch.indexCount);
        batch.indexCount += shape.indexCount;
    }
}

}  // namespace engine
