#pragma once

#include "engine/ui/Canvas.h"

namespace engine {
struct Gif;
}

namespace BrevantTools {

/// Plays an animated GIF in an image, on game time.
class GifImage : public engine::Component {
public:
    enum class State { None, Loading, Ready, Playing, Pause };
    struct Frame {
        std::shared_ptr<engine::Sprite> picture;
        float delaySeconds;
    };

    void Bind(engine::Binder& bind) override;

    /// The first load of a name leaves its frames on disk, and later ones read those in place of the bytes.
    /// `onReady` is called only with `autoPlay`.
    void SetGif(std::string_view bytes, const std::string& gifName, bool autoPlay,
                const std::function<void()>& onReady = {});
    /// From an address or a local path, without the cache.
    void SetGifFromUrl(const std::string& url, bool autoPlay = true, std::function<void()> onReady = {});

    void Play();
    void Stop();
    void Pause();
    void Resume();
    void Clear();

    State nowState = State::None;
    /// 0 is endless. The cache holds none of these three.
    int loopCount = 0, width = 0, height = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool BeginLoading();
    void Adopt(const engine::Gif& gif);
    void FinishLoading(bool autoPlay, const std::function<void()>& onReady);
    void ShowFrame(size_t index);

    engine::Ref<engine::Image> m_rawImage;
    bool m_loadOnStart = false, m_rotateOnLoading = false;
    std::string m_loadOnStartUrl;

    std::vector<Frame> m_gifTextureList;
    size_t m_gifTextureIndex = 0;
    int m_nowLoopCount = 0;
    /// The game time at which the next frame is due.
    double m_delayTime = 0;
};

}  // namespace BrevantTools
