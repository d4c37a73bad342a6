/*
 * Tests the audio engine from the decoder to the mixed output, and the clock that estimates what
 * is being heard. Clips are synthesised in memory so that each sample is known. The Sound fixture
 * plays them through a headless host with uneven frames and can listen to the mix. Positions are
 * therefore compared with the time that really elapsed, and loudness with values computed from the
 * waves. HeardClock is tested alone, with made-up device readings.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/HeardClock.h"
#include "engine/scene/Object.h"
#include "support/Platform.h"

using namespace engine;

namespace {

constexpr int kRate = Mixer::kSampleRate;

/// A mono sound in the simplest format that the decoder knows: a big-endian header, then the samples.
std::shared_ptr<AudioClip> Clip(
    double seconds, std::function<double(int sample)> wave = [](int) { return 0; }) {
    std::string bytes = ".snd";
    // Writes the highest byte first: 24 in four bytes becomes 0, 0, 0, 24. That 24 is the length
    // of the header, the 4 bytes of the magic and five fields of 4.
    const auto put = [&](int value, int size) {
        while (size--) bytes += char(value >> 8 * size);
    };
    for (int field : {24, -1, 3, kRate, 1}) put(field, 4);
    for (int i = 0; i < seconds * kRate; ++i) put(int(wave(i) * 32767), 2);
    return AudioClip::Decode("clip", bytes);
}

class Sound : public testing::Test {
protected:
    AudioSource& Playing(std::shared_ptr<AudioClip> clip) {
        AudioSource& source = Object::Create("speaker").Add<AudioSource>();
        source.SetClip(std::move(clip));
        source.Play();
        return source;
    }
    /// The loudest sample of the next second.
    float Peak() {
        // Needs Listen to have been called, or the peak stays 0 whatever is playing. It is cleared
        // first, so earlier sound does not count.
        peak = 0;
        host.Wait(1);
        return peak;
    }
    void Listen() {
        App().mixer->listener = [this](std::span<const float> mix) {
            for (float sample : mix) peak = std::max(peak, std::abs(sample));
        };
    }

    host::Headless host{{.jitter = true}};
    float peak = 0;
};

}  // namespace

TEST(HeardClock, StaysWithinTwoMillisecondsOfADeviceThatMixesInBlocks) {
    struct Case {
        double rate, fps, deviceSpeed;
    };
    for (const Case& c : {Case{44100, 120, 1}, {44100, 60, 1.0002}, {48000, 60, 0.9998}, {48000, 144, 1}}) {
        // The fixed seed below makes the uneven frames, half to one and a half times the normal
        // length, the same on each run.
        HeardClock clock;
        std::mt19937 random(3);
        double last = -1, worst = 0;
        for (double now = 0.013; now < 180; now += std::uniform_real_distribution(0.5, 1.5)(random) / c.fps) {
            const double truth = now * c.deviceSpeed;
            // The reading moves in whole blocks, 1024 / 44100 or about 23 ms at a time, yet the
            // estimate has to stay within 2 ms. The 5000 added to the time shows that its origin
            // does not matter. A device 0.02 % fast gains 36 ms in 180 s, so the clock must follow
            // the device and not just the time.
            const double heard = clock.Update(std::floor(truth * c.rate / 1024) * 1024 / c.rate, 5000 + now);
            ASSERT_GE(heard, last);
            // The first two seconds are left out to let the estimate settle; the rule that it
            // never runs backwards holds from the start.
            if (now > 2) worst = std::max(worst, std::abs(heard - truth));
            last = heard;
        }
        EXPECT_LT(worst, 0.002) << c.rate << " Hz at " << c.fps;
    }
}

TEST(HeardClock, WaitsForADeviceThatStalls) {
    HeardClock clock;
    double heard = 0, now = 0;
    for (; now < 5; now += 0.01) {
        // The device runs for a second, stands at 1 until the time is 3, then goes on two seconds
        // behind. The clock may overshoot the standing reading by less than 0.11 s and must not
        // step back when the device resumes.
        const double reading = now < 1 ? now : std::max(1.0, now - 2);
        const double next = clock.Update(reading, now);
        ASSERT_GE(next, heard);
        ASSERT_LT(next - reading, 0.11);
        heard = next;
    }
    EXPECT_NEAR(heard, 3, 0.011);
}

TEST_F(Sound, ThePositionFollowsTheFramesThroughPausesAndRestsAtTheEnd) {
    AudioSource& track = Playing(Clip(20));
    double played = 0;
    const auto play = [&](double seconds) {
        // Adds the time that passed and not the time asked for, since an uneven frame can make the
        // wait longer. Otherwise a tolerance of 1e-6 could not hold.
        played -= host.Elapsed();
        host.Wait(seconds);
        played += host.Elapsed();
    };
    for (int round = 0; round < 10; ++round) {
        play(0.7);
        track.Pause();
        host.Wait(0.3);
        ASSERT_NEAR(track.Position(), played, 1e-6);
        track.Resume();
        play(0.7);
        App().SetPaused(true);
        host.Wait(0.3);
        App().SetPaused(false);
        ASSERT_NEAR(track.Position(), played, 1e-6);
    }
    // Ten rounds of 1.4 s plus these 7 s make 21, past the end of the 20 s clip. The Resume that
    // follows must not start a finished track again.
    play(7);
    track.Resume();
    host.Step();
    EXPECT_FALSE(track.IsPlaying());
    EXPECT_EQ(track.Position(), 20);
}

TEST_F(Sound, TracksStartedOrResumedTogetherStayOnOneSample) {
    // Noise and its inverse cancel only while they are in step.
    const auto noise = [bytes = Noise(kRate)](int i) { return static_cast<signed char>(bytes[i % kRate]) / 400.0; };
    Listen();
    AudioSource& voices = Playing(Clip(9, noise));
    AudioSource& backing = Playing(Clip(9, [&](int i) { return -noise(i); }));
    // Silence here means that both tracks started on the same sample, although Play was called for
    // one after the other.
    EXPECT_LT(Peak(), 0.001);
    voices.Pause();
    backing.Pause();
    host.Wait(0.1);
    voices.Resume();
    backing.Resume();
    EXPECT_LT(Peak(), 0.001);
    backing.Stop();
    // With its counterpart stopped the noise is heard: the largest sample is 128 / 400 = 0.32.
    // This shows that the silence before came from cancelling and not from a mute mixer.
    EXPECT_NEAR(Peak(), 0.32, 0.01);
}

TEST_F(Sound, WhatIsHeardIsWhereThePositionSays) {
    // Each sample's value tells its time.
    AudioSource& track = Playing(Clip(1, [](int i) { return 0.5 * i / kRate; }));
    float last = 0;
    App().mixer->listener = [&](std::span<const float> mix) { last = mix.back(); };
    for (int round = 0; round < 5; ++round) {
        host.Wait(0.15);
        // The sample value is half the time in seconds, so doubling it gives the moment being
        // played. Five rounds of 0.15 s stay within the clip's one second.
        EXPECT_NEAR(last * 2, track.Position(), 0.002);
        track.Pause();
        host.Wait(0.1);
        EXPECT_NEAR(last, 0, 1e-4);
        track.Resume();
    }
}

TEST_F(Sound, ALoudMixDoesNotClip) {
    Listen();
    const auto tone = Clip(1, [](int i) { return 0.9 * std::sin(i * 0.05); });
    for (int i = 0; i < 6; ++i) Playing(tone);
    // Six tones of 0.9 in step would add up to 5.4. The mix has to stay within full scale and
    // still be loud, so muting it would not pass.
    EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(0.5f), testing::Le(1.0001f)));
}

TEST_F(Sound, ALoopPlaysOnUntilItsObjectIsHidden) {
    Listen();
    AudioSource& music = Playing(Clip(0.2, [](int i) { return 0.5 * std::sin(i * 0.05); }));
    music.SetLoop(true);
    host.Wait(1);
    // By now the 0.2 s clip would have ended several times over without the loop.
    EXPECT_GT(Peak(), 0.4);
    music.Self().SetActive(false);
    // Leaves the source a moment to fall silent before the peak is measured.
    host.Wait(0.1);
    EXPECT_LT(Peak(), 0.001);
}

TEST_F(Sound, AnUndecodableSoundIsRefusedByName) {
    const std::string good = Resources().Read("Sounds/tap.ogg");
    EXPECT_GT(AudioClip::Decode("tap.ogg", good)->Length(), 0);
    // Nothing at all, no known format, a real file cut after 200 bytes, and a proper Ogg marker
    // followed by noise.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), good.substr(0, 200), "OggS" + Noise(5000)})
        EXPECT_THAT([&] { AudioClip::Decode("Inst.ogg", bytes); }, ThrowsAbout("Inst.ogg")) << bytes.size();
}
