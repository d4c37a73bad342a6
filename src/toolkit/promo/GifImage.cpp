/*
 * Loads an animated GIF into a list of sprites with delays and steps an image through them on
 * update. A load goes from BeginLoading, which takes the Loading state, through the disk cache or
 * the decoder to FinishLoading, which sets Ready and may start playback. The nowState field
 * decides which calls are accepted: a second load is refused while one runs, Play wants Ready and
 * Resume wants Pause. SetGif ends within its call, whereas SetGifFromUrl leaves a routine running.
 */
#include "toolkit/promo/GifImage.h"

#include <pugixml.hpp>
#include <sstream>

#include "core/DataManager.h"
#include "engine/render/Gif.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "toolkit/files/FileTool.h"

namespace BrevantTools {

using namespace engine;

namespace {

constexpr float kSpinDegreesASecond = 30;

/// A GIF's frames as PNG files, with an index of their delays.
class FrameCache {
public:
    // GIFs of the same name share one cache. For the name "a" the pictures are a_textures/0.png
    // and onward, and the index is a_textures/a.xml.
    explicit FrameCache(const std::string& name)
        : folder(*core::DataManager::promoPath / (name + "_textures")), index(folder / (name + ".xml")) {}

    /// No frames unless all of them are there.
    std::vector<GifImage::Frame> Read() const try {
        pugi::xml_document document;
        if (!document.load_file(index.c_str())) return {};
        std::vector<GifImage::Frame> frames;
        // The position of a delay, not its element name, ties it to a picture: frames.size() is 2
        // at the third child, so that one goes with 2.png.
        for (const pugi::xml_node& delay : document.child("gif").child("delay")) {
            const auto picture = FileTool::GetSprite2dFromFile(FileOf(frames.size()));
            if (!picture) return {};
            frames.push_back({picture, delay.text().as_float()});
        }
        return frames;
    } catch (const Error&) {
        return {};
    }

    /// The index goes last, so that an interrupted write leaves none.
    void Write(const Gif& gif) const {
        pugi::xml_document document;
        document.load_string(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?><gif><delay/></gif>)",
                             pugi::parse_declaration);
        pugi::xml_node delays = document.child("gif").child("delay");
        for (size_t i = 0; i < gif.frames.size(); ++i) {
            if (!FileTool::WriteWhole(FileOf(i), EncodePng(gif.size, gif.frames[i].pixels))) return;
            delays.append_child(fmt::format("image{}", i).c_str()).text() =
                fmt::format("{}", gif.frames[i].delaySeconds).c_str();
        }
        std::ostringstream text;
        document.save(text);
        FileTool::WriteWhole(index, text.str());
    }

private:
    std::filesystem::path FileOf(size_t frame) const { return folder / fmt::format("{}.png", frame); }

    std::filesystem::path folder, index;
};

}  // namespace

void GifImage::Bind(Binder& bind) {
    bind.Field("m_rawImage", m_rawImage);
    bind.Field("m_loadOnStart", m_loadOnStart);
    bind.Field("m_loadOnStartUrl", m_loadOnStartUrl);
    bind.Field("m_rotateOnLoading", m_rotateOnLoading);
}

void GifImage::OnCreate() {
    if (!m_rawImage) m_rawImage = Self().Get<Image>();
}

void GifImage::OnFirstFrame() {
    if (m_loadOnStart) SetGifFromUrl(m_loadOnStartUrl);
}

// A GIF that is ready or playing keeps its frames while disabled. Only an unfinished load is
// dropped, which returns the state to None so that BeginLoading accepts another.
void GifImage::OnDisable() {
    // The load ends with its routine.
    if (nowState == State::Loading) Clear();
}

void GifImage::SetGif(std::string_view bytes, const std::string& gifName, bool autoPlay,
                      const std::function<void()>& onReady) {
    if (bytes.empty()) return LogError("data is nothing.");
    if (!BeginLoading()) return;
    const FrameCache cache(gifName);
    m_gifTextureList = cache.Read();
    if (m_gifTextureList.empty())
        if (const auto gif = Gif::Decode(bytes)) {
            cache.Write(*gif);
            Adopt(*gif);
        }
    FinishLoading(autoPlay, onReady);
}

void GifImage::SetGifFromUrl(const std::string& url, bool autoPlay, std::function<void()> onReady) {
    if (url.empty()) return LogError("URL is nothing.");
    if (!BeginLoading()) return;
    // The callback may run after this call has returned, so it holds copies of the arguments.
    // Clear comes first because Adopt appends: without it the new frames would follow those of the
    // earlier GIF. It also resets the state, so a failed fetch does not block the next load.
    StartRoutine(FileTool::Fetch(url, [=, this](const std::string& bytes, const std::string& error) {
        Clear();
        if (!error.empty()) return LogError("File load error:{}\n{}", url, error);
        if (const auto gif = Gif::Decode(bytes)) Adopt(*gif);
        FinishLoading(autoPlay, onReady);
    }));
}

bool GifImage::BeginLoading() {
    if (std::exchange(nowState, State::Loading) != State::Loading) return true;
    LogWarning("Already loading.");
    return false;
}

void GifImage::Adopt(const Gif& gif) {
    for (const auto& [pixels, delaySeconds] : gif.frames)
        m_gifTextureList.push_back({Sprite::Of(std::make_shared<Texture>(gif.size, pixels)), delaySeconds});
    loopCount = gif.loopCount;
    width = gif.size.x;
    height = gif.size.y;
}

void GifImage::FinishLoading(bool autoPlay, const std::function<void()>& onReady) {
    if (m_gifTextureList.empty()) {
        LogError("Gif texture get error.");
        return Clear();
    }
    nowState = State::Ready;
    if (m_rawImage) m_rawImage->preserveAspect = true;
    if (m_rotateOnLoading) Self().rotation = {};
    if (!autoPlay) return;
    // The state is already Ready here, but the first frame is not yet in the image. If the
    // callback clears the GIF, Play sees the changed state and only logs a warning.
    if (onReady) onReady();
    Play();
}

void GifImage::Play() {
    if (nowState != State::Ready) return LogWarning("State is not READY.");
    if (!m_rawImage || m_gifTextureList.empty()) return LogError("Raw Image or GIF Texture is nothing.");
    nowState = State::Playing;
    m_nowLoopCount = 0;
    m_rawImage->SetEnabled(true);
    ShowFrame(0);
}

void GifImage::OnUpdate() {
    if (nowState == State::Loading && m_rotateOnLoading) Self().rotation.z += kSpinDegreesASecond * Time::Delta();
    if (nowState != State::Playing || !m_rawImage || Time::Now() < m_delayTime) return;
    const size_t next = (m_gifTextureIndex + 1) % m_gifTextureList.size();
    // Coming back to frame 0 ends one pass. With a loopCount of 2 and three frames, the first
    // return raises the count to 1 and shows frame 0 again; the second raises it to 2 and stops,
    // leaving the last frame in the image.
    if (next == 0 && loopCount > 0 && ++m_nowLoopCount >= loopCount) return Stop();
    ShowFrame(next);
}

void GifImage::ShowFrame(size_t index) {
    m_gifTextureIndex = index;
    m_rawImage->sprite = m_gifTextureList[index].picture;
    m_delayTime = Time::Now() + m_gifTextureList[index].delaySeconds;
}

void GifImage::Stop() {
    if (nowState != State::Playing && nowState != State::Pause) return LogWarning("State is not Playing and Pause.");
    nowState = State::Ready;
}

void GifImage::Pause() {
    if (nowState != State::Playing) return LogWarning("State is not Playing.");
    nowState = State::Pause;
}

// The due time does not move during a pause, so after a pause longer than the rest of the delay
// the next frame comes with the next update.
void GifImage::Resume() {
    if (nowState != State::Pause) return LogWarning("State is not Pause.");
    nowState = State::Playing;
}

void GifImage::Clear() {
    if (m_rawImage) {
        m_rawImage->sprite = nullptr;
        m_rawImage->SetEnabled(false);
    }
    m_gifTextureList.clear();
    nowState = State::None;
}

}  // namespace BrevantTools
