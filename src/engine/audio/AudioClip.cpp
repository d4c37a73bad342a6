/*
 * Decodes a sound held in memory to 16-bit stereo and hands the samples to the sound device as one
 * buffer. Load settles the file name, Decode has DecodeSound run libsndfile over the bytes through
 * the callbacks of MemoryFile, and the result is then copied into an OpenAL buffer. Without a live
 * device a clip still gets its length, but no buffer.
 */
#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>

#include "engine/audio/SoundDevice.h"

namespace engine {

namespace {

/// Ten minutes of stereo.
constexpr size_t kMaxSamples = size_t(600) * 48000 * 2;

struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).at; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Clamped so that `at` stays between 0 and the size: in 100 bytes, 50 onwards from 90 ends
        // at 100. Read depends on it, since `copy` throws for a start past the end.
        return Of(self).at = from + std::clamp(offset, -from, Size(self) - from);
    }
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        const size_t read = Of(self).bytes.copy(static_cast<char*>(into), count, Tell(self));
        Of(self).at += read;
        return read;
    }
};

struct Sound {
    /// Left and right in turn: only stereo goes to the speakers as it is, so a mono sound is doubled.
    std::vector<short> samples;
    int rate;
};

Sound DecodeSound(const std::string& name, std::string_view bytes) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!file) throw Error("{}: not a sound ({})", name, sf_strerror(nullptr));
    if (info.channels > 2 || info.samplerate < 8000 || info.samplerate > 192000)
        throw Error("{}: {} channels at {} Hz cannot be played", name, info.channels, info.samplerate);

    Sound sound{.rate = info.samplerate};
    // The declared count only saves reallocations; the limit is enforced on what is really read.
    if (info.frames <= sf_count_t(kMaxSamples / 2)) sound.samples.reserve(2 * info.frames);
    // Read as floats, since a lossy file may overshoot full scale and the library's own conversion would wrap.
    float block[8192];
    for (sf_count_t count; (count = sf_read_float(file.get(), block, std::size(block))) > 0;) {
        // A full block of 8192 mono values becomes 16384 samples, with outputs 0 and 1 both taken
        // from block[0]; in stereo it stays 8192.
        const size_t start = sound.samples.size(), added = count * 2 / info.channels;
        if (start + added > kMaxSamples) throw Error("{}: the sound is too long", name);
        sound.samples.resize(start + added);
        const int repeatShift = info.channels == 1;
        for (size_t i = 0; i < added; ++i)
            sound.samples[start + i] = short(std::min(1.0f, std::max(-1.0f, block[i >> repeatShift])) * 32767);
    }
    if (sound.samples.empty()) throw Error("{}: the sound is empty or damaged", name);
    return sound;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& path) {
    // An exact match goes first. Null means that neither name exists, while bytes that cannot be
    // decoded throw.
    const std::string file = assets.Has(path) ? path : path + ".ogg";
    return assets.Has(file) ? Decode(file, assets.Read(file)) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, std::string_view bytes) {
    const Sound sound = DecodeSound(name, bytes);
    auto clip = std::make_shared<AudioClip>();
    // Two samples make a frame: 88200 samples at 44100 Hz last 1 second.
    clip->length = double(sound.samples.size()) / 2 / sound.rate;
    clip->device = SoundDevice::current;
    if (!clip->device.expired()) {
        alGenBuffers(1, &clip->buffer);
        const auto size = ALsizei(sound.samples.size() * sizeof(short));
        alBufferData(clip->buffer, AL_FORMAT_STEREO16, sound.samples.data(), size, sound.rate);
    }
    return clip;
}

AudioClip::~AudioClip() {
    if (!device.expired()) alDeleteBuffers(1, &buffer);
}

}  // namespace engine
