/*
 * Holds pictures in memory and keeps their copies in the graphics context up to date. Pixels are
 * given directly or decoded from a PNG or JPEG file, whose header is checked at once and whose
 * body can wait until it is needed. `Prepare` then premultiplies them and notes which cells are
 * clear. A global list of living textures lets `UploadAll` send those marked `stale` and
 * `ReleaseAll` mark them all so again. A texture that dies leaves its handle in a second list,
 * since no context need be current at that moment.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Textures {
    // Not owned: the constructors add a texture here and its destructor takes it out. The order
    // means nothing, and `UploadAll` changes it.
    std::vector<Texture*> all;
    /// Handles of textures that are gone, deleted when a context is next known to be current.
    std::vector<GLuint> abandoned;
};

Textures& Known() {
    // Never destroyed: textures held by other statics may outlive it otherwise.
    static auto* textures = new Textures;
    return *textures;
}

/// What a PNG's or JPEG's header promises, so that a huge one is refused before memory is taken for it.
std::optional<glm::i64vec2> DeclaredSize(std::string_view bytes) {
    // Reads a big-endian number, so the bytes 02 00 give 512. The cast keeps bytes above 127 from
    // turning negative, and 64 bits hold any four-byte size without a sign.
    const auto number = [&](size_t at, int length) {
        int64_t value = 0;
        for (char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    // The signature takes 8 bytes and the length of the first chunk 4, so its type is at 12, the
    // width at 16 and the height at 20.
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return glm::i64vec2(number(16, 4), number(20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return {};
    // A segment is FF, a marker and a two-byte length that counts itself but not the marker, hence
    // the 2 added to it. Nine bytes must be left for the frame's header to be read up to its
    // width. Even a length of zero moves on, so the loop ends.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF'; at += 2 + number(at + 2, 2)) {
        const auto marker = number(at + 1, 1);
        // Baseline, extended and progressive frames. The height is stored before the width.
        if (marker >= 0xC0 && marker <= 0xC2) return glm::i64vec2(number(at + 7, 2), number(at + 5, 2));
        // Only tables, comments and application data may come before the frame's header.
        const bool skippable =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker == 0xFE || (marker >= 0xE0 && marker <= 0xEF);
        if (!skippable) break;
    }
    return {};
}

Error Undecodable(std::string_view name, std::string_view reason) {
    return Error("{}: cannot decode the picture: {}", name, reason);
}

std::vector<unsigned char> DecodePixels(std::string_view name, std::string_view bytes, glm::ivec2 size) {
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), true, nullptr), SDL_FreeSurface);
    // A failed conversion leaves the surface null, and the check below reports it like a failed
    // decoding.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Undecodable(name, SDL_GetError());
    // The buffers and the limit on the size go by the header, so a body that differs from it must
    // not get further.
    if (glm::ivec2(surface->w, surface->h) != size) throw Undecodable(name, "not of the size it declares");
    const auto* first = static_cast<const unsigned char*>(surface->pixels);
    return {first, first + size.x * size.y * 4};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& path) {
    return assets.Has(path) ? std::shared_ptr<Texture>(new Texture(path, assets.Read(path))) : nullptr;
}

// Decodes at once, so a broken body throws here, whereas `Pixels` logs it and leaves the picture
// clear.
std::shared_ptr<Texture> Texture::Decode(const std::string& name, std::string_view bytes) {
    std::shared_ptr<Texture> texture(new Texture(name, std::string(bytes)));
    texture->pixels = DecodePixels(name, bytes, texture->size);
    texture->Prepare();
    return texture;
}

Texture::Texture(std::string file, std::string bytes) : name(std::move(file)), encoded(std::move(bytes)) {
    const auto declared = DeclaredSize(encoded);
    if (!declared) throw Undecodable(name, "neither PNG nor JPEG");
    if (std::min(declared->x, declared->y) < 1 || std::max(declared->x, declared->y) > kMaxSide)
        throw Undecodable(name, fmt::format("{}x{} is empty or too large", declared->x, declared->y));
    size = *declared;
    // Last, because no destructor runs when a constructor throws, and the list would keep a
    // pointer to nothing.
    Known().all.push_back(this);
}

Texture::Texture(glm::ivec2 size, std::vector<unsigned char> rgba, Use use)
    : use(use), size(size), pixels(std::move(rgba)) {
    // The sides are checked before they are multiplied: at 4096 each, the product is 67,108,864
    // bytes, which fits an `int`.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide ||
        std::ssize(pixels) != size.x * size.y * 4)
        throw Error("{} bytes are no picture of {}x{}", pixels.size(), size.x, size.y);
    Prepare();
    Known().all.push_back(this);
}

Texture::~Texture() {
    std::erase(Known().all, this);
    if (handle) Known().abandoned.push_back(handle);
}

void Texture::SetPixels(const unsigned char* rgba) {
    pixels.assign(rgba, rgba + size.x * size.y * 4);
    // The file no longer matches the picture. With it gone, `Upload` keeps the pixels, as they
    // could not be decoded again.
    encoded.clear();
    Prepare();
    stale = true;
}

// Decodes the file on first use, and again after `Upload` has dropped the pixels. The reference is
// therefore good only until the next upload.
const std::vector<unsigned char>& Texture::Pixels() {
    if (!pixels.empty()) return pixels;
    try {
        pixels = DecodePixels(name, encoded, size);
    } catch (const Error& error) {
        // A page with a sound header and a broken body is left clear; the song can still be played.
        LogError("{}", error.what());
        pixels.resize(size.x * size.y * 4);
    }
    Prepare();
    return pixels;
}

std::shared_ptr<Texture> Texture::Tile(glm::ivec4 part, glm::ivec2 offset, glm::ivec2 tileSize) {
    auto tile =
        std::make_shared<Texture>(tileSize, std::vector<unsigned char>(tileSize.x * tileSize.y * 4), Use::Tiles);
    // What does not fit to the right of and below the offset is cut off. An offset equal to the
    // tile's size leaves nothing, and the loop must then not touch the pixels.
    const glm::ivec2 copied = glm::min(glm::ivec2(part.z, part.w), tileSize - offset);
    for (int y = 0; y < copied.y && copied.x > 0; ++y)
        std::copy_n(&Pixels()[((part.y + y) * size.x + part.x) * 4], copied.x * 4,
                    &tile->pixels[((offset.y + y) * tileSize.x + offset.x) * 4]);
    // The copy of a whole file, too, can drop its pixels once they are uploaded.
    if (part == glm::ivec4(0, 0, size) && tileSize == size) tile->encoded = encoded;
    // The constructor saw only clear pixels, so this is worked out anew. `Prepare` cannot do it,
    // as the copied pixels are already premultiplied and would be darkened twice.
    tile->opaque = true;
    for (size_t i = 3; i < tile->pixels.size(); i += 4) tile->opaque &= tile->pixels[i] == 255;
    return tile;
}

// To be run once on fresh pixels with straight alpha. The alphas joined by "and" stay 255 only if
// each is 255; joined by "or" they are 0 only if each is 0.
void Texture::Prepare() {
    const glm::ivec2 cells = CellCount();
    filledCells.assign(cells.x * cells.y, false);
    unsigned char everyAlpha = 255;
    const glm::ivec2 sides = size;
    unsigned char* pixel = pixels.data();
    for (int y = 0; y < sides.y; ++y) {
        for (int column = 0; column < cells.x; ++column) {
            unsigned char anyAlpha = 0;
            // The last cell of a row may be narrower: a width of 70 is split into 32, 32 and 6.
            // `pixel` runs on through the row across the cells.
            for (int left = std::min(kCell, sides.x - column * kCell); left > 0; --left, pixel += 4) {
                const unsigned char alpha = pixel[3];
                everyAlpha &= alpha;
                anyAlpha |= alpha;
                // Adding 127 rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 =
                // 100.
                if (alpha == 0)
                    std::memset(pixel, 0, 4);
                else if (alpha < 255)
                    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
            }
            filledCells[y / kCell * cells.x + column] |= anyAlpha;
        }
    }
    opaque = everyAlpha == 255;
}

// Needs a current context. An existing handle is used again, so only the contents change.
void Texture::Upload() {
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // Before the pixels, or the driver takes room for smaller copies that no picture has.
    const bool tiles = use == Use::Tiles;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiles ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (use == Use::DistanceField) {
        // Bytes are filtered to whole bytes, which would leave large letters with stepped edges.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, size.x, size.y, 0, GL_RED, GL_FLOAT, nullptr);
        // Converted row by row, so that the floats never take more room than one row. Distance
        // fields have no file behind them, so `pixels` is still filled and can be read directly.
        std::vector<float> row(size.x);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) row[x] = pixels[(y * size.x + x) * 4 + 3] / 255.0f;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, 1, GL_RED, GL_FLOAT, row.data());
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, Pixels().data());
    }
    if (tiles) glGenerateMipmap(GL_TEXTURE_2D);
    // Assigned and not cleared, since clearing a vector keeps its memory.
    if (!encoded.empty()) pixels = std::vector<unsigned char>();
    stale = false;
}

void Texture::UploadAll() {
    auto& [all, abandoned] = Known();
    glDeleteTextures(abandoned.size(), abandoned.data());
    abandoned.clear();
    if (std::ranges::none_of(all, &Texture::stale)) return;
    // Each is in memory twice while it is uploaded, so the largest go while there is the most room.
    std::ranges::sort(all, std::greater(), [](const Texture* texture) { return texture->size.x * texture->size.y; });
    for (Texture* texture : all)
        if (texture->stale) texture->Upload();
}

void Texture::ReleaseAll() {
    auto& [all, abandoned] = Known();
    for (Texture* texture : all) {
        // A texture that was never uploaded adds a 0 here, which GL ignores. Being stale, each is
        // uploaded anew in the next context, from its pixels or its file.
        abandoned.push_back(std::exchange(texture->handle, 0));
        texture->stale = true;
    }
    glDeleteTextures(abandoned.size(), abandoned.data());
    abandoned.clear();
}

std::string EncodePng(glm::ivec2 size, const std::vector<unsigned char>& pixels) {
    // The surface borrows the pixels and is only read from, which is why the `const` may be cast
    // away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels.data()), size.x, size.y,
                                                             32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string png(pixels.size() + pixels.size() / 64 + size.y + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(SDL_RWFromMem(png.data(), png.size()), SDL_RWclose);
    // The stream is left open, as its position afterwards tells how long the PNG is.
    if (!surface || IMG_SavePNG_RW(surface.get(), out.get(), false) != 0)
        throw Error("cannot encode a picture: {}", SDL_GetError());
    png.resize(SDL_RWtell(out.get()));
    return png;
}

}  // namespace engine
