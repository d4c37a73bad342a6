#pragma once

#include "core/SongData.h"
#include "engine/PerRun.h"
#include "engine/audio/Audio.h"

namespace core {

/// The song's two tracks, on the two audio sources of its object. It outlives scenes.
class SoundManager : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<SoundManager>> instance;
    /// The tracks have been started for the current song; it stays true through a pause.
    static inline engine::PerRun<bool> IsPlaying;

    /// The instrumental's position in milliseconds, which is the 2D song clock.
    static double MusicMs() { return instance->BgmAudio->Position() * 1000; }

    /// This frame's seconds for whatever must keep step with the tracks: game time, less the wait between their start
    /// and their first sample reaching the ear.
    static double SongDelta();

    /// Loads the announced song's clips.
    void ReplaceSong();
    void StartBgSound();
    /// Pauses both tracks and posts `GamePause`.
    void StopBgSound();
    /// Resumes both tracks and posts `GameResume`.
    void ResumeBgSound();
    /// Leaves both sources without a clip.
    void ClearClips();

    /// The voices.
    engine::Ref<engine::AudioSource> GameAudio;
    /// The instrumental.
    engine::Ref<engine::AudioSource> BgmAudio;

protected:
    void OnCreate() override;

private:
    void OnToGame(const SongData& song);
    void OnSoundStart();

    /// The song announced last, and its chart name.
    SongData data;
    std::string songname;
};

}  // namespace core
