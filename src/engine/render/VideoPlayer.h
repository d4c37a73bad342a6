#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class AudioClip;
class AudioSource;

/// An Ogg Theora clip, "NAME.ogv"; its sound, if any, is "NAME.ogg".
class VideoClip {
public:
    static std::shared_ptr<VideoClip> Load(Assets& assets, const std::string& path);

    /// Seconds.
    double Length() const { return double(frames.size()) / framesPerSecond; }

private:
    friend class VideoPlayer;
    class Decoder;

    /// The stream's packets, still compressed.
    std::vector<std::vector<unsigned char>> headers, frames;
    double framesPerSecond = 1;
    std::shared_ptr<AudioClip> sound;
};

/// Plays a clip on real time into a texture, which it shows in the `Image` of its own object. Field: clip.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    void Bind(Binder& bind) override;

    const std::shared_ptr<VideoClip>& Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<VideoClip> clip);
    void Rewind();
    /// From where it stands.
    void Play();
    void Pause();
    /// Frees the picture until the next frame is played.
    void ReleaseTexture();
    /// Seconds; rests at the clip's length.
    double Position() const { return position; }

protected:
    void OnUpdate() override;
    /// Stops and rewinds, as its sound does.
    void OnDisable() override;

private:
    void ShowFrame();

    std::shared_ptr<VideoClip> clip;
    std::unique_ptr<VideoClip::Decoder> decoder;
    std::shared_ptr<Texture> texture;
    Ref<AudioSource> speaker;
    double position = 0;
    bool playing = false;
};

}  // namespace engine
