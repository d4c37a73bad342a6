/*
 * Looks up sprites in the cooked index, cuts them out of page textures and draws them in the
 * world. A path leads to an index entry, whose pixel rectangle becomes texture coordinates and
 * whose trim becomes fractions of the sprite's size. Drawing asks the sprite for the boxes worth
 * filling and places each on screen and on the texture by the same fractions. Rows of a page count
 * down from the top while fractions of a sprite count up from the bottom, so `y` is turned over
 * wherever the two meet.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

const std::string kIndexFile = "sprites.json";

/// What the cook says of one asset source's sprites.
struct SpriteIndex {
    struct Entry {
        std::string page;
        // Left, top, width and height in pixels of the page.
        std::array<int, 4> rect{};
        Vec2 size{0}, pivot{0.5f};
        // Left, top, width and height of the part that is on the page, in the units of `size`;
        // without it the whole sprite is there.
        std::optional<Vec4> trim;
        Vec4 border{0};

        void Bind(Binder& bind) {
            bind.Field("page", page);
            bind.Field("rect", rect);
            bind.Field("size", size);
            bind.Field("trim", trim);
            bind.Field("pivot", pivot);
            bind.Field("border", border);
        }
    };

    static std::shared_ptr<SpriteIndex> Load(Assets& assets, const std::string& file) {
        const Json json = ParseJson(file, assets.Read(file));
        auto index = std::make_shared<SpriteIndex>();
        // Errors from a missing or ill-typed field do not tell the file, so it is put in front of
        // them here. "sprites" is required, "sheets" is not.
        try {
            for (const auto& [name, entry] : json.at("sprites").items())
                Binder::Fill(index->sprites[name], entry, {assets});
            if (json.contains("sheets")) json.at("sheets").get_to(index->sheets);
        } catch (const std::exception& error) {
            throw Error("{}: {}", file, error.what());
        }
        return index;
    }

    // Without an index file an empty index stands in, so lookups find nothing instead of failing.
    // The reference relies on `assets` keeping the loaded index.
    static const SpriteIndex& Of(Assets& assets) {
        static const SpriteIndex none;
        return assets.Has(kIndexFile) ? *assets.Load<SpriteIndex>(kIndexFile) : none;
    }

    std::map<std::string, Entry> sprites;
    std::map<std::string, std::vector<std::string>> sheets;
};

/// The top left corner and the size, in pixels.
std::pair<Vec2, Vec2> PlaceOnPage(const Sprite& sprite) {
    // Undoes the division by the page's size in `Sprite::Load`; rounding takes away what floats
    // lost on the way. The height in `uv` is negative, hence the `abs`.
    const Vec2 page = sprite.texture->Size();
    return {glm::round(Vec2(sprite.uv.min.x, sprite.uv.max.y) * page), glm::round(glm::abs(sprite.uv.Size()) * page)};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& path) {
    const auto& sprites = SpriteIndex::Of(assets).sprites;
    const auto found = sprites.find(path);
    if (found == sprites.end()) return nullptr;
    const SpriteIndex::Entry& entry = found->second;

    auto sprite = Of(assets.Load<Texture>(entry.page));
    const glm::ivec2 page = sprite->texture->Size(), from(entry.rect[0], entry.rect[1]),
                     pixels(entry.rect[2], entry.rect[3]);
    const Vec4 trim = entry.trim.value_or(Vec4(0, 0, entry.size));
    for (int axis : {0, 1}) {
        // Compared by subtraction, since the sum of a huge offset and width could overflow. The
        // check for a negative offset has to come first.
        const bool onPage = from[axis] >= 0 && pixels[axis] > 0 && pixels[axis] <= page[axis] - from[axis];
        if (!onPage || !(entry.size[axis] > 0 && trim[axis + 2] > 0))
            throw Error("{}: sprite {} is empty or off its page", kIndexFile, path);
    }
    sprite->name = path.substr(path.rfind('/') + 1);
    sprite->size = entry.size;
    sprite->pivot = entry.pivot;
    sprite->border = entry.border;
    // For a size of 100x80 and a trim of 10, 20, 50, 40 this gives 0.1 to 0.6 across and 0.25 to
    // 0.75 up.
    sprite->trim = {Vec2(trim.x, entry.size.y - trim.y - trim.w) / entry.size,
                    Vec2(trim.x + trim.z, entry.size.y - trim.y) / entry.size};
    // The smaller corner is the bottom left one, so its `y` is the larger. On a page of 512x256,
    // the rectangle 128, 64, 256, 64 gives {0.25, 0.5} and {0.75, 0.25}.
    sprite->uv = {Vec2(from.x, from.y + pixels.y) / Vec2(page), Vec2(from.x + pixels.x, from.y) / Vec2(page)};
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{.size = texture->Size(), .texture = texture});
}

const Sprite& Sprite::SoftDot() {
    static const auto dot = [] {
        // Not a power of two, for which a software rasteriser would compile shaders of its own in the middle of a song.
        constexpr int kSide = 62;
        std::vector<unsigned char> pixels(kSide * kSide * 4, 255);
        for (int i = 0; i < kSide * kSide; ++i) {
            // The distance of the pixel's centre from the middle, where 1 is the edge of the
            // inscribed circle. The corners lie beyond 1 and come out clear.
            const float radius = glm::length((Vec2(i % kSide, i / kSide) + 0.5f) * (2.0f / kSide) - 1.0f);
            pixels[i * 4 + 3] = 255 * (1 - glm::smoothstep(0.15f, 1.0f, radius));
        }
        return Of(std::make_shared<Texture>(glm::ivec2(kSide), std::move(pixels)));
    }();
    return *dot;
}

// Joins neighbouring filled cells of each row into strips, and returns them if they cover less
// than three quarters of the trimmed box; otherwise that box is returned whole. It reads the
// texture's cell flags, so the pixels must have been prepared by then. The strips are in one
// buffer shared by all sprites.
std::span<const Box> Sprite::Pieces() const {
    constexpr int kLeastPixels = 256 * 256;
    constexpr float kWorthwhileShare = 0.75f;
    const auto [from, pixels] = PlaceOnPage(*this);
    if (pixels.x * pixels.y < kLeastPixels || texture->IsOpaque()) return {&trim, 1};

    const auto corner = [this, from = from, pixels = pixels](int column, int row) {
        // Cells are aligned to the page and not to the sprite, so those at its border may reach
        // into a neighbour; clamping cuts them off.
        const Vec2 share = glm::clamp((Vec2(glm::ivec2(column, row) * Texture::kCell) - from) / pixels, 0.0f, 1.0f);
        return trim.At({share.x, 1 - share.y});
    };
    // One pixel is taken off so that a sprite ending on a cell's border leaves out the next cell:
    // from 64, 256 pixels end in cell 319 / 32 = 9, not 10.
    const glm::ivec2 first = glm::ivec2(from) / Texture::kCell,
                     last = glm::ivec2(from + pixels - 1.0f) / Texture::kCell;
    static std::vector<Box> runs(256);
    runs.clear();
    float area = 0;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            // The inner loop stops at an empty cell or past the last, which the outer loop's step
            // then skips.
            const int start = column;
            while (column <= last.x && !texture->IsCellEmpty({column, row})) ++column;
            if (column > start) area += runs.emplace_back(Box{corner(start, row + 1), corner(column, row)}).Area();
        }
    }
    if (area < kWorthwhileShare * trim.Area()) return runs;
    return {&trim, 1};
}

// Puts back the clear margin that was trimmed, so that the picture repeats at its full spacing.
// With 50x40 pixels and a trim from {0.1, 0.25} to {0.6, 0.75}, the tile is 100x80 and the picture
// starts at 10, 20 from its top left.
std::shared_ptr<Texture> Sprite::MakeTile() const {
    const auto [from, pixels] = PlaceOnPage(*this);
    const Vec2 whole = glm::clamp(glm::round(pixels / trim.Size()), Vec2(1), Vec2(Texture::kMaxSide));
    const Vec2 offset = glm::clamp(glm::round(Vec2(trim.min.x, 1 - trim.max.y) * whole), Vec2(0), whole);
    return texture->Tile(glm::ivec4(from, pixels), offset, whole);
}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(Assets& assets, const std::string& path) {
    const auto& sheets = SpriteIndex::Of(assets).sheets;
    const auto found = sheets.find(path);
    if (found == sheets.end()) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    for (const std::string& name : found->second) sheet->sprites.push_back(assets.Load<Sprite>(name));
    return sheet;
}

void SpriteRenderer::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("flipX", flipX);
    bind.Field("flipY", flipY);
    bind.Field("size", size);
    bind.Field("billboard", billboard);
    bind.Field("material", material);
}

void SpriteRenderer::Draw(Painter& painter, const Mat4& placement) {
    const Texture* tiles = material ? material->texture.get() : nullptr;
    if (!sprite && !size) return;

    const Painter::View& view = painter.view;
    // A negative extent mirrors about the pivot: a width of 4 with the pivot at 0.25 spans -1 to
    // 3, and flipped 1 to -3.
    const Vec2 extent = (size ? *size : sprite->size * view.canvasUnit) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    const Box box{-pivot * extent, (1.0f - pivot) * extent};
    Mat4 facing = placement;
    // Only the directions of the first two axes are replaced; their lengths, and so the scale, and
    // the position stay.
    if (billboard) {
        facing[0] = Vec4(view.right * glm::length(Vec3(placement[0])), 0);
        facing[1] = Vec4(view.up * glm::length(Vec3(placement[1])), 0);
    }
    const Mat4 toClip = view.toClip * facing;

    Color tint = material ? color * material->color : color;
    // Taken once, at the position of the placement, so the whole sprite fades evenly.
    if (fog) tint.a *= view.Clearness(placement[3]);
    const Painter::Ink ink = painter.Mix(tint, additive || (material && material->additive));
    if (Painter::IsClear(ink)) return;
    if (tiles || !sprite) {
        painter.AddQuad(toClip, box, tiles ? Box{material->UvAt({0, 0}), material->UvAt({1, 1})} : kUnitBox, ink);
        painter.Finish(tiles);
        return;
    }
    for (const Box& piece : sprite->Pieces())
        painter.AddQuad(toClip, {box.At(piece.min), box.At(piece.max)},
                        {sprite->UvAt(piece.min), sprite->UvAt(piece.max)}, ink);
    painter.Finish(sprite->texture.get());
}

}  // namespace engine
