/*
 * Opens the sound card, or failing that a silent loopback device, and keeps the clock of what is
 * being heard. Advance moves that clock, from the card's own clock or by the frame's time; Lead
 * and StartOf then measure against it, so that sources can be placed on the same time line. The
 * OpenAL context made current here also serves the clips and sources.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr double kNanosecond = 1e-9;

struct Reading {
    double clock, latency;
};

Reading ReadClock(ALCdevice* device) {
    ALCint64SOFT values[2] = {};
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, values);
    return {values[0] * kNanosecond, values[1] * kNanosecond};
}

bool IsConnected(ALCdevice* device) {
    ALCint connected = 0;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected;
}

}  // namespace

SoundDevice::SoundDevice(bool useSoundCard) {
    // Or else the library would call on the desktop's sound server even for a loopback device.
    if (!useSoundCard) setenv("ALSOFT_DRIVERS", "null", false);
    // Short blocks, so that a tap's sound follows the tap closely.
    followsCard = useSoundCard && Open(alcOpenDevice(nullptr), {ALC_REFRESH, 90});
    if (followsCard) return;
    if (useSoundCard) LogWarning("There is no sound device; playing silently");
    isLoopback = Open(alcLoopbackOpenDeviceSOFT(nullptr),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!isLoopback) throw Error("the sound mixer does not start");
}

SoundDevice::~SoundDevice() {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// Takes over `opened`: it is closed here if no context can be made, and `device` is set only on
// success. Callers leave out the closing 0 of the attributes, which is added here.
bool SoundDevice::Open(ALCdevice* opened, std::vector<int> attributes) {
    if (!opened) return false;
    for (int value :
         {ALC_FREQUENCY, Mixer::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0})
        attributes.push_back(value);
    context = alcCreateContext(opened, attributes.data());
    if (!context) {
        alcCloseDevice(opened);
        return false;
    }
    device = opened;
    alcMakeContextCurrent(context);
    return true;
}

void SoundDevice::Advance(double seconds, const Mixer::Listener& listener) {
    followsCard = followsCard && IsConnected(device);
    if (followsCard) {
        const Reading reading = ReadClock(device);
        const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
        heard = smoothing.Update(reading.clock - reading.latency, now.count());
    } else {
        heard += seconds;
        if (isLoopback) MixLoopback(listener);
    }
}

void SoundDevice::MixLoopback(const Mixer::Listener& listener) {
    // Taken from the total, so that rounding does not add up: frames of 1/128 s give 345 samples,
    // then 344. The count moves on without a listener too, so one set later gets no backlog.
    const long due = std::lround(heard * Mixer::kSampleRate) - mixedSamples;
    mixedSamples += due;
    if (!listener || due <= 0) return;
    mix.resize(2 * due);
    alcRenderSamplesSOFT(device, mix.data(), ALCsizei(due));
    listener(mix);
}

// With the device's clock at 5.00 and 4.96 heard, the lead is 0.04. A loopback mix counts as heard
// at once.
double SoundDevice::Lead() const { return followsCard ? std::max(0.0, ReadClock(device).clock - heard) : 0; }

double SoundDevice::StartOf(unsigned voice, double offset) const {
    if (!followsCard) return heard;
    // The mixer's thread may have run since the start; these two are read as one.
    ALdouble offsetAndClock[2] = {};
    alGetSourcedvSOFT(voice, AL_SEC_OFFSET_CLOCK_SOFT, offsetAndClock);
    // Started at 10.00 and now at 10.02 with the clock at 50.00, the voice began at 49.98. An
    // offset that reads lower than the start counts as no time gone.
    return offsetAndClock[1] - std::max(0.0, offsetAndClock[0] - offset);
}

}  // namespace engine
