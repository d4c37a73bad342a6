/*
 * Plays a Theora video as the sprite of an image, with its sound on an audio source. Loading
 * splits the file into header and frame packets and tries the headers on a decoder. While playing,
 * each update moves `position` on by real time, and `ShowFrame` decodes up to the frame due then
 * and passes a changed picture to the texture. The decoder cannot go back, so rewinding drops it
 * and the next frame shown starts a new one.
 */
#include "engine/render/VideoPlayer.h"

#include <theora/theoradec.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

// Theora's identification, comment and setup headers, which come before any frame.
constexpr size_t kHeaderPackets = 3;
constexpr unsigned kMaxSide = 2048;

/// The packets of the file's first stream.
std::vector<Bytes> ReadPackets(const std::string& file) {
    // The whole file goes into the buffer at once, so a page that is not complete marks the end of
    // the data.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(file, ogg_sync_buffer(&sync, long(file.size())));
    ogg_sync_wrote(&sync, long(file.size()));

    std::vector<Bytes> packets;
    ogg_stream_state stream{};
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        // The stream is still zeroed at the first page, fails the check and takes that page's
        // serial number. Pages of other streams are refused by `ogg_stream_pagein`.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        // The packet points into the stream's own buffer, which later pages overwrite, so its
        // bytes are copied.
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

// Borrows the bytes, which must outlive the packet. The decoder accepts the identification header
// only when it is marked as the first.
ogg_packet PacketOf(const Bytes& bytes, bool isFirst = false) {
    return {.packet = const_cast<unsigned char*>(bytes.data()),
            .bytes = long(bytes.size()),
            .b_o_s = isFirst,
            .granulepos = -1};
}

/// From 8.8 fixed point.
unsigned char Channel(int value) { return std::clamp((value + 128) >> 8, 0, 255); }

}  // namespace

class VideoClip::Decoder {
public:
    // Leaves `context` null if a header is refused, the frame is too large or the picture is
    // empty; `IsUsable` must be asked before any frame is decoded. The setup is needed only to
    // create the context.
    explicit Decoder(const VideoClip& clip) : clip(clip) {
        th_comment comment;
        th_setup_info* setup = nullptr;
        th_info_init(&info);
        th_comment_init(&comment);
        const bool understood = std::ranges::all_of(clip.headers, [&](const Bytes& header) {
            ogg_packet packet = PacketOf(header, &header == &clip.headers.front());
            return th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        });
        if (understood && std::max(info.frame_width, info.frame_height) <= kMaxSide && info.pic_width &&
            info.pic_height)
            context.reset(th_decode_alloc(&info, setup));
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    bool IsUsable() const { return context != nullptr; }
    double FramesPerSecond() const { return double(info.fps_numerator) / info.fps_denominator; }
    glm::ivec2 Size() const { return {info.pic_width, info.pic_height}; }
    const Bytes& Pixels() const { return pixels; }

    /// Goes forwards only; false when the picture is the same as before. A damaged frame is passed over.
    bool AdvanceTo(double seconds) {
        // One is added so that time 0 shows the first frame: at 30 frames a second, 0.5 seconds
        // asks for 16. Past the end it stays at the last.
        const size_t wanted = std::min(size_t(seconds * clip.framesPerSecond) + 1, clip.frames.size());
        if (decoded >= wanted) return false;
        // Frames build on those before them, so none can be left out, but only the last is
        // converted.
        for (; decoded < wanted; ++decoded) {
            const ogg_packet packet = PacketOf(clip.frames[decoded]);
            th_decode_packetin(context.get(), &packet, nullptr);
        }
        ConvertPicture();
        return true;
    }

private:
    /// To RGBA from Y'CbCr (BT.601) over the full 0 to 255, which is how theora_png2theora writes the clips.
    void ConvertPicture() {
        th_ycbcr_buffer planes{};
        th_decode_ycbcr_out(context.get(), planes);
        // Sets the alpha once, when the buffer first grows; the loop below writes only the three
        // colours.
        pixels.resize(size_t(4) * info.pic_width * info.pic_height, 255);
        if (!planes[0].data) return;
        // The colour planes may have half the width or height of the luma plane; a shift of 1 then
        // finds their sample.
        const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
        // The picture may be a part of the coded frame, whose sides are multiples of 16.
        const int left = info.pic_x, right = left + info.pic_width, top = info.pic_y, bottom = top + info.pic_height;
        unsigned char* out = pixels.data();
        for (int y = top; y < bottom; ++y) {
            const unsigned char* lumas = planes[0].data + y * planes[0].stride;
            const unsigned char* blues = planes[1].data + (y >> shiftY) * planes[1].stride;
            const unsigned char* reds = planes[2].data + (y >> shiftY) * planes[2].stride;
            for (int x = left; x < right; ++x, out += 4) {
                // The factors are 1.402, 0.344, 0.714 and 1.772 times 256. A luma of 100 with a
                // red of 138 gives 25600 + 359 * 10 = 29190, which `Channel` rounds to 114.
                const int luma = 256 * lumas[x], blue = blues[x >> shiftX] - 128, red = reds[x >> shiftX] - 128;
                out[0] = Channel(luma + 359 * red);
                out[1] = Channel(luma - 88 * blue - 183 * red);
                out[2] = Channel(luma + 454 * blue);
            }
        }
    }

    // Must outlive the decoder, which reads the packets from it.
    const VideoClip& clip;
    th_info info;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, th_decode_free};
    // The count of frames decoded so far, and so the index of the next.
    size_t decoded = 0;
    Bytes pixels;
};

std::shared_ptr<VideoClip> VideoClip::Load(Assets& assets, const std::string& path) {
    const std::string file = path + ".ogv";
    if (!assets.Has(file)) return nullptr;
    auto clip = std::make_shared<VideoClip>();
    for (Bytes& packet : ReadPackets(assets.Read(file)))
        (clip->headers.size() < kHeaderPackets ? clip->headers : clip->frames).push_back(std::move(packet));

    // Serves only to check the headers and to read the frame rate.
    const Decoder decoder(*clip);
    if (clip->frames.empty() || !decoder.IsUsable()) throw Error("{}: not a playable video", file);
    clip->framesPerSecond = decoder.FramesPerSecond();
    clip->sound = AudioClip::Load(assets, path + ".ogg");
    return clip;
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Bind(Binder& bind) { bind.Field("clip", clip); }

// Pausing comes first, or `Rewind` would start the old clip again. The decoder refers to that
// clip, so it must be gone before the clip is replaced. The new one waits for `Play`.
void VideoPlayer::SetClip(std::shared_ptr<VideoClip> next) {
    Pause();
    Rewind();
    ReleaseTexture();
    clip = std::move(next);
}

void VideoPlayer::Rewind() {
    position = 0;
    decoder.reset();
    // Without a clip on the speaker, `Play` starts the sound from the beginning instead of
    // resuming it.
    if (speaker) speaker->SetClip(nullptr);
    if (playing) Play();
}

void VideoPlayer::Play() {
    if (!clip) return;
    playing = true;
    ShowFrame();
    if (!clip->sound) return;
    // Added only when a clip with sound is first played, and used again for later ones.
    if (!speaker) speaker = &Self().Add<AudioSource>();
    if (speaker->Clip()) return speaker->Resume();
    speaker->SetClip(clip->sound);
    speaker->Play();
}

void VideoPlayer::Pause() {
    playing = false;
    if (speaker) speaker->Pause();
}

void VideoPlayer::ReleaseTexture() {
    // The image is cleared only if this player has made a texture, so a sprite shown before the
    // first frame is left alone.
    if (Image* image = Self().Get<Image>(); image && texture) image->sprite = nullptr;
    texture.reset();
}

void VideoPlayer::OnUpdate() {
    if (!playing) return;
    // Held at the clip's length, so the last picture stays up.
    position = std::min(position + Time::RealDelta(), clip->Length());
    ShowFrame();
}

// In this order, since `Rewind` plays on if it is not paused. The texture is kept and shows its
// last picture until the next `ShowFrame`.
void VideoPlayer::OnDisable() {
    Pause();
    Rewind();
}

// Needs a clip. A new decoder's first `AdvanceTo` fills its pixels, so it has to run before the
// texture is made from them. Later pictures go into the same texture, and the image's sprite
// remains valid.
void VideoPlayer::ShowFrame() {
    if (!decoder) decoder = std::make_unique<VideoClip::Decoder>(*clip);
    const bool changed = decoder->AdvanceTo(position);
    if (!texture) {
        texture = std::make_shared<Texture>(decoder->Size(), decoder->Pixels());
        if (Image* image = Self().Get<Image>()) image->sprite = Sprite::Of(texture);
    } else if (changed) {
        texture->SetPixels(decoder->Pixels().data());
    }
}

}  // namespace engine
