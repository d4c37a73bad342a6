#pragma once

#include <array>
#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "engine/render/Box.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers a frame's triangles into few batches, without touching the graphics context.
///
/// A graphic adds the vertices and triangles of one shape and then finishes it. The shape joins the earliest batch
/// that suits it and is not beneath anything it overlaps, so the rows of a list share their batches.
class Painter {
public:
    /// Premultiplied. An additive colour has no alpha, so that one kind of blending serves both.
    using Ink = glm::u8vec4;
    /// In clip space.
    static inline const Box kScreen{Vec2(-1), Vec2(1)};

    struct FlatVertex {
        Vec4 position;
        Vec2 uv;
        Ink ink;
        /// For a distance field, coverage is the texel times `edge.x` plus `edge.y`; zero for a picture.
        Vec2 edge{0};
        /// Which of its batch's textures it shows; -1 for none.
        float slot = 0;
    };

    struct SolidVertex {
        Vec4 position;
        Vec2 uv;
        Ink lit, shaded;
        /// The shares of `lit` and of the fog, clamped only at the pixel so that their edges stay sharp.
        Vec2 shares;
    };

    struct Batch {
        static constexpr int kMaxTextures = 2;

        bool solid = false, blend = true, depthTest = false, clearDepth = false;
        /// It lies behind `cover`, and is not drawn there.
        bool covered = false;
        Box clip;
        Color fogColor{0};
        /// Only pictures share a batch; tiles and glyphs have theirs to themselves.
        std::array<const Texture*, kMaxTextures> textures{};
        int textureCount = 0;
        /// In screens.
        float area = 0;
        int firstIndex = 0, indexCount = 0;
    };

    /// Through what the graphics are being seen. Boxes are in clip space, -1 to 1 across the screen.
    struct View {
        Mat4 toClip{1};
        Box clip = kScreen;
        /// Null on a canvas.
        const Camera* camera = nullptr;
        Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
        Vec3 toLight{0, 0, -1};
        Color light = kWhite;
        /// The length of a canvas unit.
        float canvasUnit = 1;
        /// What the groups and buttons above the graphic multiply its colour by.
        Color tint = kWhite;
        bool depthTest = false;

        /// 0 where the fog starts and 1 where it ends; not clamped.
        float FogAt(Vec3 point) const;
        /// 1 before the fog and 0 beyond it.
        float Clearness(Vec3 point) const { return 1 - glm::clamp(FogAt(point), 0.0f, 1.0f); }
        /// How much a line from the eye rises for each unit forward.
        float SlopeOf(Vec3 direction) const;
    };

    Painter();
    /// Begins a frame of this many pixels.
    void Reset(Vec2 pixels);
    Vec2 Pixels() const { return pixels; }

    /// A channel that is not a number, as a degenerate placement may give, is 0.
    static Ink Pack(Color color) {
        return Ink(glm::mix(kClear, glm::min(color, 1.0f), glm::greaterThan(color, kClear)) * 255.0f + 0.5f);
    }
    /// A graphic's colour under the view's tint.
    Ink Mix(Color color, bool additive) const;
    static bool IsClear(Ink ink) { return ink == Ink(0); }

    /// These two return the vertex's number, for `AddTriangle`.
    uint32_t Add(const FlatVertex& vertex);
    uint32_t Add(const SolidVertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Two triangles over the last four flat vertices: bottom left, bottom right, top left, top right.
    void CloseQuad();
    void AddQuad(const Mat4& toClip, const Box& box, const Box& uv, Ink ink, Vec2 edge = Vec2(0));
    /// These end the shape. Without a texture it is plain.
    void Finish(const Texture* texture);
    void FinishSolid(const Texture* texture);

    /// Nothing that follows is drawn before anything so far, and solids start from a clear depth.
    void Barrier() { firstOpenBatch = batches.size(); }
    /// Drops all that came before and fills the screen, which is far cheaper than drawing over it.
    void Clear(Ink color);
    /// What follows will hide this box wholly. Only the frame's last one counts.
    void Cover(const Box& box);
    /// Orders `indices` by batch; the frame's last step.
    void Close();

    View view;
    std::vector<FlatVertex> flatVertices;
    std::vector<SolidVertex> solidVertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    Box cover;
    Ink background{0};

private:
    struct Shape {
        Box bounds;
        int batch, firstIndex, indexCount;
    };

    Box OpenBounds() const;
    /// Whether the open shape is opaque and leaves no gap in its bounds.
    bool IsOpaque(const Texture* texture, const Box& bounds) const;
    int ChooseBatch(const Batch& wanted, const Texture* texture, const Box& bounds);
    void Keep(int batch, const Box& bounds);

    Vec2 pixels{1};
    std::vector<Shape> shapes;
    std::vector<uint32_t> shapeIndices;
    size_t openVertex = 0, openIndex = 0;
    int firstOpenBatch = 0;
};

}  // namespace engine
