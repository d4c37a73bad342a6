/*
 * Draws glyphs into one shared atlas of distance fields and measures the text set with them.
 * FreeType loads each outline into the face's single slot, Rasterise turns it into a field and
 * packs it into `pixels`, and Atlas uploads what has gathered there. HarfBuzz serves only to find
 * the kerning of pairs. Advances, kernings and glyphs are each worked out once and then kept.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <hb-ft.h>

#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "Fonts/LeagueSpartan-Black.otf";
constexpr int kEmPixels = 64, kAtlasSide = 1024;
/// The typeface lacks it, so it is an eight laid on its side.
constexpr char32_t kInfinity = U'∞';
constexpr char32_t kFirstAscii = U' ', kLastAscii = U'~';

/// FreeType measures in 64ths of a pixel.
float ToEms(FT_Pos length) { return length / (64.0f * kEmPixels); }

}  // namespace

Font& Font::Get() {
    static Font font(Resources().Read(kFontFile));
    return font;
}

Font::Font(std::string bytes) : file(std::move(bytes)) {
    // FreeType reads the face from `file` in place, so those bytes must live as long as the face.
    if (FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0, &face)) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library);
        throw Error("{}: cannot read the font", kFontFile);
    }
    // 0.25 em of 64 pixels makes 16 pixels, which keeps the field in step with kSpread.
    const int spread = kSpread * kEmPixels;
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);
    LoadOutline(U'H');
    // Read at once, because the next load overwrites the slot.
    capHeight = ToEms(face->glyph->metrics.height);
    for (char32_t character = kFirstAscii; character <= kLastAscii; ++character) Advance(character);
    hb_face_t* tables = hb_ft_face_create_referenced(face);
    shaper = hb_font_create(tables);
    // The shaper holds its own reference to the tables.
    hb_face_destroy(tables);
    pair = hb_buffer_create();
    // The first shaping allocates; let that be now.
    Kerning(U'A', U'V');
}

Font::~Font() {
    // The shaper refers to the face, which goes with the library, so the library is released last.
    hb_buffer_destroy(pair);
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
}

float Font::Kerning(char32_t left, char32_t right) {
    // The table has room for ASCII alone; other pairs are set without kerning.
    if (left > kLastAscii || right > kLastAscii || left < kFirstAscii) return 0;
    std::optional<float>& kerning = kernings[left][right];
    if (kerning) return *kerning;

    const uint32_t characters[] = {left, right};
    hb_buffer_clear_contents(pair);
    hb_buffer_add_utf32(pair, characters, 2, 0, 2);
    hb_buffer_set_direction(pair, HB_DIRECTION_LTR);
    hb_buffer_set_script(pair, HB_SCRIPT_LATIN);
    // The first glyph's shaped advance includes the kerning, so taking away its plain advance
    // leaves just that. With 1000 units to the em, 580 against 0.6 gives -0.02.
    hb_shape(shaper, pair, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(pair, &count);
    // Two letters that became one ligature are set apart as usual.
    kerning = count == 2 ? 1.0f * placed[0].x_advance / face->units_per_EM - Advance(left) : 0;
    return *kerning;
}

float Font::LoadOutline(char32_t character) const {
    const char32_t drawn = character == kInfinity ? U'8' : FT_Get_Char_Index(face, character) ? character : U'?';
    FT_Load_Char(face, drawn, FT_LOAD_NO_HINTING);
    const FT_GlyphSlot slot = face->glyph;
    if (character != kInfinity) return ToEms(slot->advance.x);

    constexpr FT_Fixed kOne = 0x10000;
    constexpr FT_Pos kMargin = 2 * 64;
    // Maps (x, y) to (1.25y, -x): a quarter turn clockwise, stretched by a quarter along the new
    // width. The point (10, 20) lands on (25, -10).
    const FT_Matrix onItsSide{0, kOne * 5 / 4, -kOne, 0};
    FT_Outline_Transform(&slot->outline, &onItsSide);
    FT_BBox bounds;
    FT_Outline_Get_CBox(&slot->outline, &bounds);
    // Starts the sign one margin after the pen and centers it at half the height of the upright
    // eight.
    FT_Outline_Translate(&slot->outline, kMargin - bounds.xMin, (slot->metrics.height - bounds.yMin - bounds.yMax) / 2);
    return ToEms(bounds.xMax - bounds.xMin + 2 * kMargin);
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = LoadOutline(character);
    return entry->second;
}

// The map keeps its entries in place as it grows, so a returned reference outlasts later calls.
const Font::Glyph& Font::GlyphOf(char32_t character) {
    if (glyphs.empty()) {
        for (char32_t ascii = kFirstAscii; ascii <= kLastAscii; ++ascii) glyphs[ascii] = Rasterise(ascii);
        glyphs[kInfinity] = Rasterise(kInfinity);
    }
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Rasterise(character);
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character) {
    LoadOutline(character);
    const FT_GlyphSlot slot = face->glyph;
    // Measuring distances on the bitmap is many times faster than on the curves.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // Starts a new row below the tallest glyph of the last. At x 1000 a glyph 60 wide would end at
    // 1060, past 1024, so it moves down.
    if (cursor.x + size.x > kAtlasSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    // A full atlas shows the question mark instead, which the ASCII batch has drawn before any
    // other character is tried.
    if (cursor.y + size.y > kAtlasSide) return glyphs[U'?'];

    // The pixels are given up at each upload, so a late glyph first fetches back what the atlas
    // holds. The distance goes into the fourth byte of a texel.
    if (pixels.empty()) pixels = atlas ? atlas->Pixels() : std::vector<unsigned char>(kAtlasSide * kAtlasSide * 4);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels[((cursor.y + y) * kAtlasSide + cursor.x + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
    // Bitmap rows run downwards while the box runs upwards, so the uv's minimum takes the bottom
    // row.
    const Glyph glyph{
        {corner / Vec2(kEmPixels), (corner + Vec2(size)) / Vec2(kEmPixels)},
        {Vec2(cursor.x, cursor.y + size.y) / Vec2(kAtlasSide), Vec2(cursor.x + size.x, cursor.y) / Vec2(kAtlasSide)}};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return glyph;
}

const Texture& Font::Atlas() {
    // Forces the ASCII batch, so that there are pixels or an atlas to return even on the first
    // call.
    GlyphOf(kFirstAscii);
    if (pixels.empty()) return *atlas;
    // Leaving `pixels` empty marks the atlas as up to date.
    auto drawn = std::exchange(pixels, {});
    if (atlas)
        atlas->SetPixels(drawn.data());
    else
        atlas = std::make_unique<Texture>(glm::ivec2(kAtlasSide), std::move(drawn), Texture::Use::DistanceField);
    return *atlas;
}

}  // namespace engine
