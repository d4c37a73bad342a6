#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundDevice.h"
#include "engine/scene/Binder.h"

namespace engine {

AudioSource::AudioSource() : device(SoundDevice::current.lock()) {
    if (!device) throw Error("an audio source needs a running application");
    device->sources.push_back(this);
}

AudioSource::~AudioSource() {
    Silence(State::Stopped);
    std::erase(device->sources, this);
}

void AudioSource::Bind(Binder& bind) {
    bind.Field("clip", clip);
    bind.Field("volume", volume);
    bind.Field("loop", loop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> next) {
    Stop();
    clip = std::move(next);
}

void AudioSource::SetVolume(float level) {
    volume = level;
    if (voice) alSourcef(voice, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSource::SetLoop(bool on) {
    if (loop && !on && clip) {
        const double laps = position - std::fmod(position, clip->length);
        position -= laps;
        origin += laps;
    }
    loop = on;
    if (voice) alSourcei(voice, AL_LOOPING, loop);
}

void AudioSource::Play() {
    Stop();
    if (clip) state = State::Starting;
}

void AudioSource::Stop() {
    Silence(State::Stopped);
    position = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) Silence(State::Paused);
}

void AudioSource::Resume() {
    if (state == State::Paused) state = State::Starting;
}

void AudioSource::Silence(State next) {
    if (voice) alDeleteSources(1, &voice);
    voice = 0;
    state = next;
}

// Going on from a pause skips the lead, which was still heard after the pause. So the position carries on without a
// hold, and pauses do not add up to a gap between the music and the game's clocks.
void AudioSource::Cue(double lead) {
    cue = position > 0 ? position + lead : 0;
    if (!loop && cue >= clip->length) return;
    alGenSources(1, &voice);
    if (!voice) return;
    alSourcei(voice, AL_BUFFER, ALint(clip->buffer));
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(voice, AL_LOOPING, loop);
    SetVolume(volume);
    alSourcef(voice, AL_SEC_OFFSET, float(std::fmod(cue, clip->length)));
}

void AudioSource::Follow(double heardClock) {
    position = std::max(position, heardClock - origin);
    if (loop || position < clip->length) return;
    position = clip->length;
    Silence(State::Stopped);
}

Mixer::Mixer(bool useSoundDevice) : device(std::make_shared<SoundDevice>(useSoundDevice)) {
    SoundDevice::current = device;
    starting.reserve(64);
}

Mixer::~Mixer() { SoundDevice::current.reset(); }

void Mixer::BeginFrame(double seconds) {
    // What began between frames, as after the background, has this frame's time to play in.
    StartSources();
    device->Advance(seconds, listener);
    for (AudioSource* source : device->sources)
        if (source->state == AudioSource::State::Playing) source->Follow(device->Heard());
}

void Mixer::EndFrame() { StartSources(); }

void Mixer::SetSuspended(bool on) {
    suspended = on;
    if (suspended) {
        for (AudioSource* source : device->sources)
            if (source->IsPlaying()) source->Silence(AudioSource::State::Starting);
    } else {
        // A sound card's clock has gone on meanwhile.
        device->Advance(0, listener);
    }
}

void Mixer::StartSources() {
    const auto waits = [](const AudioSource* source) { return source->state == AudioSource::State::Starting; };
    if (suspended || std::ranges::none_of(device->sources, waits)) return;

    const double lead = device->Lead();
    const AudioSource* witness = nullptr;
    starting.clear();
    for (AudioSource* source : device->sources) {
        if (!waits(source)) continue;
        source->Cue(lead);
        if (!source->voice) continue;
        starting.push_back(source->voice);
        if (!witness || source->clip->length > witness->clip->length) witness = source;
    }

    // One call starts them all on one sample, so the longest can tell the time for all.
    double start = device->Heard() + lead;
    if (witness) {
        alSourcePlayv(ALsizei(starting.size()), starting.data());
        start = device->StartOf(witness->voice, std::fmod(witness->cue, witness->clip->length));
    }
    for (AudioSource* source : device->sources) {
        if (!waits(source)) continue;
        source->origin = start - source->cue;
        source->state = AudioSource::State::Playing;
    }
}

}  // namespace engine
