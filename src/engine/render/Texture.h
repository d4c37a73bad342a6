#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Assets.h"

namespace engine {

/// A picture. It needs no graphics context until the next frame is drawn. Main thread only.
class Texture {
public:
    enum class Use { Picture, Tiles, DistanceField };
    static constexpr int kMaxSide = 4096;
    /// Pixels on a side of the squares that `IsCellEmpty` tells of.
    static constexpr int kCell = 32;

    /// `path` is a PNG or JPEG file, with its ending. Only its header is read now, and the rest when the next frame is
    /// drawn, so that one page at a time is unpacked, and none where nothing is drawn.
    static std::shared_ptr<Texture> Load(Assets& assets, const std::string& path);
    /// PNG or JPEG; throws an error with that name when undecodable or absurdly large.
    static std::shared_ptr<Texture> Decode(const std::string& name, std::string_view bytes);
    /// RGBA bytes with straight alpha, the top row first.
    Texture(glm::ivec2 size, std::vector<unsigned char> pixels, Use use = Use::Picture);
    Texture(const Texture&) = delete;
    ~Texture();

    glm::ivec2 Size() const { return size; }
    /// Replaces the picture with one of the same size.
    void SetPixels(const unsigned char* pixels);
    /// With premultiplied alpha.
    const std::vector<unsigned char>& Pixels();
    /// A texture of `size` pixels that repeats: this part of the picture at `offset`, and clear around it.
    std::shared_ptr<Texture> Tile(glm::ivec4 part, glm::ivec2 offset, glm::ivec2 size);

    /// These two are known once the pixels are.
    bool IsOpaque() const { return opaque; }
    bool IsCellEmpty(glm::ivec2 cell) const { return !filledCells[cell.y * CellCount().x + cell.x]; }

    const Use use = Use::Picture;

private:
    friend class Renderer;
    Texture(std::string name, std::string encoded);
    /// Brings the graphics context's copies up to date; `ReleaseAll` drops them before the context goes.
    static void UploadAll();
    static void ReleaseAll();
    void Upload();
    /// Premultiplies the pixels and notes where they are clear.
    void Prepare();
    glm::ivec2 CellCount() const { return (size + kCell - 1) / kCell; }

    glm::ivec2 size;
    std::vector<unsigned char> pixels;
    /// The file that it came from, if any. It is far smaller than the pixels, which are then dropped once uploaded.
    std::string name, encoded;
    std::vector<unsigned char> filledCells;
    bool opaque = false, stale = true;
    unsigned handle = 0;
};

std::string EncodePng(glm::ivec2 size, const std::vector<unsigned char>& pixels);

}  // namespace engine
