#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

class SoundDevice;

/// A sound, decoded whole when it is loaded from `path` or `path` + ".ogg".
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& path);
    /// Ogg or MP3; throws an error with that name when the bytes are neither.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, std::string_view bytes);

    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    /// Seconds.
    double Length() const { return length; }

private:
    friend class AudioSource;
    friend class Mixer;
    double length = 0;
    /// The samples live in the device, and go with it.
    std::weak_ptr<SoundDevice> device;
    unsigned buffer = 0;
};

/// Plays one clip. Sources started or resumed in one frame start on the same sample. Fields: clip, volume, loop.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    void Bind(Binder& bind) override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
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
    bool IsPlaying() const { return state == State::Starting || state == State::Playing; }
    /// Seconds heard so far; the same all through a frame. It never runs backwards, is still while paused, and rests
    /// at the clip's length, so an end check cannot miss it. A loop counts on through its laps.
    double Position() const { return position; }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class Mixer;
    enum class State { Stopped, Starting, Playing, Paused };

    /// Takes the sound off the device; `position` remembers the place.
    void Silence(State next);
    /// Readies the voice for the mixer's next block, which will be heard `lead` seconds from now.
    void Cue(double lead);
    void Follow(double heardClock);

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;

    std::shared_ptr<SoundDevice> device;
    unsigned voice = 0;
    State state = State::Stopped;
    double position = 0;
    /// The position at which the voice last began, and the device's clock at position 0.
    double cue = 0, origin = 0;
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

    static constexpr int kSampleRate = 44100;
    using Listener = std::function<void(std::span<const float> leftAndRight)>;
    /// Hears each frame's mix when there is no sound device; set it before anything plays.
    /// While nobody listens, the clock runs and the mixing is saved.
    Listener listener;

private:
    void StartSources();

    std::shared_ptr<SoundDevice> device;
    std::vector<unsigned> starting;
    bool suspended = false;
};

}  // namespace engine
