#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Box.h"
#include "engine/render/Texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// The game's typeface as distance fields, which stay crisp at any size and give outlines of any width.
/// Lengths are in ems. Main thread only.
class Font {
public:
    /// A texel is 0.5 on a glyph's edge, and 0 this far outside it.
    static constexpr float kSpread = 0.25f;

    struct Glyph {
        /// From the pen, with the spread around it; empty for a space.
        Box box;
        Box uv;
    };

    /// Read from the built-in resources when first asked for, and kept for the process.
    static Font& Get();
    ~Font();

    float Advance(char32_t character) const;
    /// What to add to the advance between these two.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }
    /// The first call draws all of ASCII, so that none is drawn in the middle of a song.
    const Glyph& GlyphOf(char32_t character);
    /// With every glyph asked for so far.
    const Texture& Atlas();

private:
    explicit Font(std::string file);
    /// Loads the character into the face's slot, and returns its advance.
    float LoadOutline(char32_t character) const;
    Glyph Rasterise(char32_t character);

    std::string file;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* pair = nullptr;
    /// Of ASCII pairs, each measured when first asked for.
    std::optional<float> kernings[128][128];
    float capHeight = 0;
    mutable std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;

    /// Only while they hold glyphs that the atlas lacks.
    std::vector<unsigned char> pixels;
    std::unique_ptr<Texture> atlas;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};

}  // namespace engine
