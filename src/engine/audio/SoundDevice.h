#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/HeardClock.h"

namespace engine {

/// The output and its clock, in seconds: the sound card, or a loopback device that follows the frames.
/// For the audio code alone. Main thread only.
class SoundDevice {
public:
    explicit SoundDevice(bool useSoundCard);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Lets a frame's time pass.
    void Advance(double seconds, const Mixer::Listener& listener);
    /// The clock of what is being heard, as of the last `Advance`.
    double Heard() const { return heard; }
    /// How long a sample that is mixed next takes to be heard.
    double Lead() const;
    /// The clock at which a voice that has just been started at `offset` into its clip began.
    double StartOf(unsigned voice, double offset) const;

    /// The run's device, while its mixer lives.
    static inline std::weak_ptr<SoundDevice> current;
    std::vector<AudioSource*> sources;

private:
    bool Open(ALCdevice* opened, std::vector<int> attributes);
    void MixLoopback(const Mixer::Listener& listener);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    /// False too once the card has been unplugged, after which the clock goes on with the frames.
    bool followsCard = false;
    bool isLoopback = false;
    HeardClock smoothing;
    double heard = 0;
    long mixedSamples = 0;
    std::vector<float> mix;
};

}  // namespace engine
