/*
 * Decodes a GIF held in memory into full pictures, one for each frame, with their delays. Decode
 * opens the file and checks its size, then Reader goes through the records: extensions set the
 * control for the next image, and images are painted over a canvas that carries on from frame to
 * frame. A failure at any point gives up the whole file.
 */
#include "engine/render/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr GraphicsControlBlock kNoControl{.TransparentColor = NO_TRANSPARENT_COLOR};
/// Hundredths of a second. GIFs are made for viewers that show a frame with a shorter delay for the default one.
constexpr int kLeastDelay = 2, kDefaultDelay = 10;

// The view behind UserData shrinks from the front as it is read. Near the end fewer bytes than
// asked for are copied, and the library takes the short count as a failed read.
int ReadBytes(GifFileType* file, GifByteType* into, int count) {
    auto& rest = *static_cast<std::string_view*>(file->UserData);
    const size_t copied = rest.copy(reinterpret_cast<char*>(into), count);
    rest.remove_prefix(copied);
    return static_cast<int>(copied);
}

/// Record by record, since the library's whole-file reader takes whatever memory the file asks for.
class Reader {
public:
    Reader(GifFileType& file, Gif& gif) : file(file), gif(gif), canvas(size_t(4) * gif.size.x * gif.size.y) {}

    bool ReadAll() {
        for (GifRecordType record; DGifGetRecordType(&file, &record) == GIF_OK;) {
            // Success needs the closing record, so a file that is cut short is refused even if
            // some frames were read.
            if (record == TERMINATE_RECORD_TYPE) return !gif.frames.empty();
            if (!(record == IMAGE_DESC_RECORD_TYPE ? ReadFrame() : ReadExtension())) break;
        }
        return false;
    }

private:
    bool ReadExtension() {
        // A block's first byte is its length.
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(&file, &code, &block) != GIF_OK) return false;
        if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
        while (block) {
            if (DGifGetExtensionNext(&file, &block) != GIF_OK) return false;
            // A block of three bytes that begins with 1 holds the loop count, low byte first: 44
            // and 1 make 44 + 256 = 300.
            if (block && code == APPLICATION_EXT_FUNC_CODE && block[0] == 3 && block[1] == 1)
                gif.loopCount = block[2] | block[3] << 8;
        }
        return true;
    }

    bool ReadFrame() {
        const size_t count = gif.frames.size() + 1;
        // Checked before the image is read, so the limits hold before memory is taken for it.
        // Every frame counts as a whole canvas, however small its area: 10 frames of 100 by 100
        // make 100000 pixels.
        if (count > Gif::kMaxFrames || count * canvas.size() / 4 > Gif::kMaxPixels) return false;
        if (DGifGetImageDesc(&file) != GIF_OK) return false;
        const GifImageDesc& area = file.Image;
        // Row does no checking of its own, so an area that leaves the canvas has to be refused
        // here.
        if (area.Width < 1 || area.Left + area.Width > gif.size.x || area.Top + area.Height > gif.size.y) return false;

        // Kept for a frame that asks for the earlier picture to return once it has been shown.
        auto before = canvas;
        if (!Paint(area)) return false;
        // The frame is stored before its disposal, which affects only what the next one is painted
        // on. A delay of 1 becomes 0.1 seconds, and 5 becomes 0.05.
        gif.frames.push_back({canvas, (control.DelayTime < kLeastDelay ? kDefaultDelay : control.DelayTime) / 100.0f});
        if (control.DisposalMode == DISPOSE_PREVIOUS) canvas = std::move(before);
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            for (int y = 0; y < area.Height; ++y) std::fill_n(Row(area, y), 4 * area.Width, 0);
        // A control applies to one image; the next must not inherit its transparency or delay.
        control = kNoControl;
        return true;
    }

    bool Paint(const GifImageDesc& area) {
        struct Pass {
            int first, step;
        };
        // Interlaced rows arrive in four passes: for a height of 10 they are 0 8, then 4, then 2
        // 6, then 1 3 5 7 9.
        const auto passes =
            area.Interlace ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};
        const ColorMapObject* palette = area.ColorMap ? area.ColorMap : file.SColorMap;
        std::vector<GifPixelType> line(area.Width);
        for (const auto [first, step] : passes)
            for (int y = first; y < area.Height; y += step) {
                if (!palette || DGifGetLine(&file, line.data(), area.Width) != GIF_OK) return false;
                for (int x = 0; x < area.Width; ++x) {
                    // Skipped pixels keep what earlier frames left there. An index past the
                    // palette's end is treated the same way, so the palette is not read beyond its
                    // colors.
                    if (line[x] == control.TransparentColor || line[x] >= palette->ColorCount) continue;
                    const auto [red, green, blue] = palette->Colors[line[x]];
                    std::ranges::copy(std::initializer_list<unsigned char>{red, green, blue, 255},
                                      Row(area, y) + 4 * x);
                }
            }
        return true;
    }

    unsigned char* Row(const GifImageDesc& area, int y) {
        // On a canvas 100 wide, row 2 of an area at left 10 and top 5 starts at byte 4 * (7 * 100
        // + 10) = 2840.
        return &canvas[4 * ((area.Top + y) * gif.size.x + area.Left)];
    }

    GifFileType& file;
    Gif& gif;
    std::vector<unsigned char> canvas;
    GraphicsControlBlock control = kNoControl;
};

}  // namespace

std::optional<Gif> Gif::Decode(std::string_view bytes) {
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    int error = 0;
    // The library keeps the address of `bytes` and reads through it until the file is closed,
    // which happens before this function's parameter goes away.
    const std::unique_ptr<GifFileType, decltype(close)> file(DGifOpen(&bytes, ReadBytes, &error));
    // The sides are limited before Reader allocates a canvas from them.
    if (!file || std::min(file->SWidth, file->SHeight) < 1 || std::max(file->SWidth, file->SHeight) > kMaxSide)
        return {};
    Gif gif{.size = {file->SWidth, file->SHeight}};
    if (!Reader(*file, gif).ReadAll()) return {};
    return gif;
}

}  // namespace engine
