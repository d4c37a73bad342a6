/*
 * Turns an image into quads or a triangle fan for the painter. `Draw` chooses between a sector for
 * a partial radial fill, a plain rectangle without a sprite, nine slices for a sprite with a
 * border, and otherwise the sprite's own pieces. Patches travel as two boxes, one in the object's
 * space and one in fractions of the sprite; each cut is applied to both, so the picture keeps its
 * place while parts of it are left out.
 */
#include <numbers>

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Cuts `box` to the limit, and `twin` by the same fractions. False when nothing is left.
bool CutTogether(Box& box, Box& twin, const Box& limit) {
    const Box cut = box.Within(limit);
    if (cut.IsEmpty()) return false;
    // The fractions are taken while `box` is still whole. Cutting 0 to 100 down to 0 to 25 leaves
    // a twin of 0 to 1 with 0 to 0.25.
    if (cut != box) twin = {twin.At(box.FractionOf(cut.min)), twin.At(box.FractionOf(cut.max))};
    box = cut;
    return true;
}

/// Adds the vertices of one image. Points are in the object's own space, and fractions are of the sprite.
struct ImageBrush {
    uint32_t Add(Vec2 point, Vec2 fraction) const {
        const Color shade = glm::mix(image.bottomColor, image.topColor, box.FractionOf(point).y);
        return painter.Add(Painter::FlatVertex{toClip * Vec4(point, 0, 1), sprite ? sprite->UvAt(fraction) : fraction,
                                               painter.Mix(image.color * shade, image.additive)});
    }

    void AddPatch(Box patch, Box fractions) const {
        const float amount = glm::clamp(image.fillAmount, 0.0f, 1.0f);
        const Box filled{box.At({image.fill == Image::Fill::FromRight ? 1 - amount : 0, 0}),
                         box.At({image.fill == Image::Fill::FromLeft ? amount : 1, 1})};
        // First the trim cuts the fractions and the patch follows, then the fill cuts the patch
        // and the fractions follow. So a half-filled image shows half its picture, not all of it
        // squeezed.
        if (!CutTogether(fractions, patch, Trim()) || !CutTogether(patch, fractions, filled)) return;
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            Add(patch.At(corner), fractions.At(corner));
        painter.CloseQuad();
    }

    void AddSlices() const {
        const Vec2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
        // Corners that do not fit shrink alike both ways, so that round ones stay round.
        const Vec2 room = box.Size() / glm::max(low + high, 0.001f);
        // Borders of 40 on both sides of a box 60 wide leave `room.x` at 0.75, so with a
        // `borderScale` of 1 the corners become 30 wide and meet.
        const float scale = std::min({image.borderScale, room.x, room.y});
        const Vec2 points[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
        // A middle of no width still has the colour on its line.
        const Vec2 first = low / sprite->size;
        const Vec2 fractions[] = {Vec2(0), first, glm::max(1.0f - high / sprite->size, first + 1e-4f), Vec2(1)};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                AddPatch({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                         {{fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y}});
    }

    /// A fan from the centre to the edges of the trimmed picture, clockwise from the top.
    void AddSector() const {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        const Vec2 middle(0.5f);
        // The centre must lie strictly inside, because the hand is divided by these edges below
        // and a trim may end right at the middle.
        const Box reach{glm::min(Trim().min - middle, -1e-4f), glm::max(Trim().max - middle, 1e-4f)};
        const auto add = [&](Vec2 offset) { return Add(box.At(middle + offset), middle + offset); };
        const uint32_t center = add(Vec2(0));
        uint32_t last = add({0, reach.max.y});
        const auto sweepTo = [&](Vec2 offset) {
            const uint32_t next = add(offset);
            painter.AddTriangle(center, last, next);
            last = next;
        };

        const float end = std::max(image.fillAmount, 0.0f) * kTurn;
        // Angles run clockwise from the top, and the corners are listed in that order. At a fill
        // of 0.5 the two right-hand corners have been passed and the two left-hand ones have not.
        for (Vec2 corner : {reach.At({1, 1}), reach.At({1, 0}), reach.At({0, 0}), reach.At({0, 1})})
            if (std::atan2(-corner.x, -corner.y) + kTurn / 2 < end) sweepTo(corner);
        const Vec2 hand(std::sin(end), std::cos(end));
        // On each axis the larger quotient belongs to the edge that the hand points towards, and
        // the axis with the larger one is met first. Pointing right with the edge at 0.5 gives 2,
        // so the fan ends at 0.5.
        const Vec2 outward = glm::max(hand / reach.min, hand / reach.max);
        sweepTo(hand / std::max(outward.x, outward.y));
    }

    const Box& Trim() const { return sprite ? sprite->trim : kUnitBox; }

    Painter& painter;
    const Image& image;
    const Sprite* sprite;
    Mat4 toClip;
    Box box;
};

}  // namespace

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("fill", fill, {"None", "FromLeft", "FromRight", "Radial"});
    bind.Field("fillAmount", fillAmount);
    bind.Field("preserveAspect", preserveAspect);
    bind.Field("borderScale", borderScale);
    bind.Field("topColor", topColor);
    bind.Field("bottomColor", bottomColor);
    bind.Field("blocksTouch", blocksTouch);
}

void Image::SetNativeSize(float factor) {
    if (sprite) Self().SetSize(sprite->size * factor);
}

void Image::Draw(Painter& painter, const Mat4& placement) {
    Box box = LocalBox(Self());
    if (box.IsEmpty() || Painter::IsClear(painter.Mix(color, additive))) return;
    if (sprite && preserveAspect) {
        const Vec2 ratio = box.Size() / sprite->size, size = sprite->size * std::min(ratio.x, ratio.y);
        box = {-Self().rect->pivot * size, (1.0f - Self().rect->pivot) * size};
    }

    const ImageBrush brush{painter, *this, sprite.get(), painter.view.toClip * placement, box};
    // A full radial fill is drawn like an image without a fill, slices included; a partial one
    // ignores the border.
    if (fill == Fill::Radial && fillAmount < 1) {
        brush.AddSector();
    } else if (!sprite) {
        brush.AddPatch(box, kUnitBox);
    } else if (sprite->border != Vec4(0)) {
        brush.AddSlices();
    } else {
        for (const Box& piece : sprite->Pieces()) brush.AddPatch({box.At(piece.min), box.At(piece.max)}, piece);
    }
    painter.Finish(sprite ? sprite->texture.get() : nullptr);
}

}  // namespace engine
