#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// An Ogg Theora clip, "NAME.ogv"; its sound, if any, is "NAME.ogg".
class VideoClip {
public:
    static std::shared_ptr<VideoClip> Load(Assets& assets, const std::string& path);

    /// Seconds.
    double Length() const;
};

/// Plays a clip on real time into a texture, which it shows in the `Image` of its own object. Field: clip.
class VideoPlayer : public Component {
public:
    void Bind(Binder& bind) override;

    const std::shared_ptr<VideoClip>& Clip() const;
    void SetClip(std::shared_ptr<VideoClip> clip);
    void Rewind();
    /// From where it stands.
    void Play();
    void Pause();
    /// Frees the picture until the next frame is played.
    void ReleaseTexture();
    /// Seconds; rests at the clip's length.
    double Position() const;
};

}  // namespace engine
