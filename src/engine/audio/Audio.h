#pragma once

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sound, decoded whole when it is loaded from `path` or `path` + ".ogg".
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& path);
    /// Ogg or MP3; throws an error with that name when the bytes are neither.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, std::string_view bytes);

    /// Seconds.
    double Length() const;
};

/// Plays one clip. Sources started or resumed in one frame start on the same sample. Fields: clip, volume, loop,
/// playOnCreate.
class AudioSource : public Component {
public:
    void Bind(Binder& bind) override;

    const std::shared_ptr<AudioClip>& Clip() const;
    /// Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    void SetVolume(float volume);
    void SetLoop(bool loop);

    /// From the start; silent without a clip.
    void Play();
    void Stop();
    void Pause();
    /// Does nothing unless the source was paused.
    void Resume();
    bool IsPlaying() const;
    /// Seconds heard so far; the same all through a frame. It never runs backwards, is still while paused, and rests
    /// at the clip's length, so an end check cannot miss it.
    double Position() const;
};

/// The sound device of a run. Without one, or when told so, it mixes silently on the frame's time.
class Mixer {
public:
    explicit Mixer(bool useSoundDevice);
    ~Mixer();

    /// Before input: lets this much real time pass and takes the sources' positions.
    void BeginFrame(double seconds);
    /// Starts together what was started or resumed in this frame.
    void EndFrame();
    /// Sound stands still in the background.
    void SetSuspended(bool suspended);
};

}  // namespace engine
