#pragma once

#include <map>

#include "engine/PerRun.h"
#include "engine/audio/Audio.h"

namespace core {

/// The sound effects (`MusicName`) and the menu music, under the player's switches. It outlives scenes.
class AudioManager : public engine::Component {
public:
    static AudioManager& Instance() { return **instance; }

    /// Without `isRePlay`, a sound that is still playing is left alone.
    void PlaySound(std::string_view name, bool isRePlay = true, bool isLoop = false);
    /// The effect's source. Asking early spares play the decoding.
    engine::AudioSource& Source(std::string_view name);
    void StopSound(std::string_view name);
    void SetSoundVolume(float value);
    void PlayAudio(engine::AudioSource& source);

    /// Decodes the menu music, which would otherwise hold up the frame that starts it.
    void PreloadBGM();
    void PlayBGM();
    void StopBGM();
    void PauseBGM();
    void SetBgmVolume(float value);

    bool turnBGM = true, turnSound = true;

protected:
    void OnCreate() override;

private:
    engine::AudioSource& AddSource(std::string_view name);

    static inline engine::PerRun<engine::Ref<AudioManager>> instance;
    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> audioDict;
    engine::Ref<engine::AudioSource> BGM;
};

inline void PlaySound(std::string_view name) { AudioManager::Instance().PlaySound(name); }

}  // namespace core
