/*
 * Breaks UTF-8 text into lines and draws it as textured quads, glyph by glyph. TakeLine cuts off
 * lines with the help of TakeCharacter; Measure and Draw both pass it a wrap width in ems, so text
 * breaks alike in both. Draw settles the size through FittedSize, scales the matrix so that layout
 * stays in ems, and adds the text up to three times. No layout is kept between calls.
 */
#include <bit>

#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// In ems. The letters are set a little apart, to leave the outline room between them.
constexpr float kTracking = 0.02f, kDefaultOutline = 1 / 9.0f, kWidestOutline = 0.2f, kDefaultShadow = 1 / 16.0f;
constexpr size_t kLongestTemplateText = 20'000;

/// Takes the first character off UTF-8 text; what is malformed reads as "?".
char32_t TakeCharacter(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    // The count of leading ones is the sequence's length: 0xC3 0xA9 gives 2, the mask 0x1F leaves
    // 3, and 3 << 6 | 0x29 is 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead < ' ' ? ' ' : lead;
    if (length == 1 || length > 4) return '?';
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

// A view into the caller's string; the width includes the tracking after the last character.
struct Line {
    std::string_view text;
    float width = 0;
};

/// Takes a line off the text: up to a line break, or to the last space that keeps it within `limit` ems. A word that
/// is longer than that is broken.
Line TakeLine(std::string_view& text, float limit) {
    Font& font = Font::Get();
    Line line, toLastSpace;
    char32_t previous = 0;
    size_t skipped = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (rest.front() == '\n') {
            skipped = 1;
            break;
        }
        const char32_t character = TakeCharacter(rest);
        const float width = line.width + font.Kerning(previous, character) + font.Advance(character) + kTracking;
        previous = character;
        // Saved before the space is added, so a break here neither draws nor measures it.
        if (character == ' ') toLastSpace = line;
        // The first character is taken however wide it is; otherwise a narrow limit would keep the
        // callers looping for ever.
        if (width > limit && !line.text.empty()) {
            skipped = !toLastSpace.text.empty();
            if (skipped) line = toLastSpace;
            break;
        }
        line = {text.substr(0, text.size() - rest.size()), width};
    }
    text.remove_prefix(line.text.size() + skipped);
    return line;
}

}  // namespace

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("text", text);
    bind.Field("size", size);
    bind.Field("align", align, {"Center", "Left", "Right"});
    bind.Field("verticalAlign", verticalAlign, {"Middle", "Top"});
    bind.Field("outline", outline);
    bind.Field("outlineColor", outlineColor);
    bind.Field("shadow", shadow);
    bind.Field("lineSpacing", lineSpacing);
    bind.Field("wrap", wrap);
    bind.Field("shrinkToFit", shrinkToFit);
    if (!(size > 0)) throw Error("size: expected more than 0");
    if (text.size() > kLongestTemplateText) throw Error("text: longer than {} bytes", kLongestTemplateText);
}

Vec2 Text::Measure(float wrapWidth) const {
    Vec2 extent(0);
    for (std::string_view rest = text; !rest.empty(); extent.y += lineSpacing)
        extent.x = std::max(extent.x, TakeLine(rest, wrapWidth).width);
    return extent;
}

// In ems, so a smaller size fits more: 300 units hold 10 ems at size 30 and 15 at size 20.
float Text::WrapWidth(float atSize) const { return wrap && Self().rect ? Self().Size().x / atSize : INFINITY; }

float Text::PreferredWidth() const { return Measure(INFINITY).x * size; }

float Text::PreferredHeight() const { return Measure(WrapWidth(size)).y * size; }

float Text::FittedSize() const {
    const Vec2 room = Self().Size();
    if (!shrinkToFit || room.x <= 0) return size;
    if (!wrap) return std::min(size, room.x / Measure(INFINITY).x);
    // The breaks move as the size shrinks, so sizes are tried in steps of 6%. Once at or below a
    // third the search ends, even if the text is still too high.
    float fitted = size;
    while (fitted > size / 3 && Measure(WrapWidth(fitted)).y * fitted > room.y) fitted *= 0.94f;
    return fitted;
}

void Text::Draw(Painter& painter, const Mat4& placement) {
    if (text.empty() || color.a * painter.view.tint.a <= 0) return;
    Font& font = Font::Get();
    const float em = FittedSize(), wrapWidth = WrapWidth(em);

    // From here on lengths are in ems.
    Mat4 toClip = painter.view.toClip * placement;
    const float unit = em * (Self().rect ? 1 : painter.view.canvasUnit);
    toClip[0] *= unit;
    toClip[1] *= unit;
    const Box rectangle = LocalBox(Self()), box{rectangle.min / em, rectangle.max / em};
    // Pixels per em: the geometric mean of both axes, taken at the object's origin. Clip space is
    // 2 wide, hence the halving.
    const float emPixels =
        std::sqrt(glm::length(Vec2(toClip[0]) * painter.Pixels()) * glm::length(Vec2(toClip[1]) * painter.Pixels())) /
        (2 * toClip[3].w);
    if (!(emPixels > 1)) return;
    const float height = verticalAlign == VerticalAlign::Top ? box.Size().y : Measure(wrapWidth).y;
    // In the middle, three lines spaced 1.2 with capitals 0.7 high have baselines from 0.85 above
    // the centre to 1.55 below it, so the capitals reach equally far both ways.
    const float firstBaseline = box.Center().y + (height - lineSpacing - font.CapHeight()) / 2;
    const float side = align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5f;

    const auto addLetters = [&](Color tint, float grown, float drop) {
        const Painter::Ink ink = painter.Mix(tint, additive);
        // The edge is one pixel soft, and each glyph's quad is cut down to what that edge can reach.
        const float steepness = 2 * Font::kSpread * emPixels;
        const Vec2 edge(steepness, 0.5f - 0.5f * steepness + grown * emPixels);
        const float unused = std::max(Font::kSpread - grown - 1 / emPixels, 0.01f);
        float baseline = firstBaseline - drop;
        for (std::string_view rest = text; !rest.empty(); baseline -= lineSpacing) {
            Line line = TakeLine(rest, wrapWidth);
            Vec2 pen(box.min.x + (box.Size().x - line.width) * side, baseline);
            for (char32_t previous = 0; !line.text.empty();) {
                const char32_t character = TakeCharacter(line.text);
                pen.x += font.Kerning(previous, character);
                previous = character;
                const Font::Glyph& glyph = font.GlyphOf(character);
                // The texture box is cut by the same fractions, so the glyph is not stretched. An
                // empty box adds no quad, but the pen still moves on.
                if (const Box used = glyph.box.Grown(-unused); !used.IsEmpty())
                    painter.AddQuad(
                        toClip, {pen + used.min, pen + used.max},
                        {glyph.uv.At(glyph.box.FractionOf(used.min)), glyph.uv.At(glyph.box.FractionOf(used.max))}, ink,
                        edge);
                // Has to add up as in TakeLine, or lines would miss their alignment.
                pen.x += font.Advance(character) + kTracking;
            }
        }
    };

    // Divided by the full size, not the fitted one, so the outline shrinks with the letters: 3 at
    // size 30 is 0.1 em.
    const float width = std::min(outline ? *outline / size : kDefaultOutline, kWidestOutline);
    const float drop = shadow ? *shadow / size : width > 0 ? kDefaultShadow : 0;
    // The outline lies under the letters, so it fades faster: it would show through them as a dark smear.
    const float opacity = color.a * painter.view.tint.a;
    // The text's alpha counts twice: at 0.5, with a tint alpha of 1, the dark passes keep a
    // quarter.
    const Color dark(Vec3(outlineColor), outlineColor.a * color.a * opacity);
    if (drop > 0) addLetters(dark, width, drop);
    if (width > 0) addLetters(dark, width, 0);
    addLetters(color, 0, 0);
    painter.Finish(&font.Atlas());
}

}  // namespace engine
