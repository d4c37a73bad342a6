/*
 * Plays effects through one AudioSource per clip name, made at first use and kept in audioDict,
 * and the menu music through a separate source, BGM. PlaySound and PlayBGM check turnSound or
 * turnBGM before they make a source, but the player's saved switch only before they start it.
 */
#include "core/AudioManager.h"

#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "core/Singleton.h"

namespace core {

using namespace engine;

constexpr float kEffectVolume = 0.7f;

void AudioManager::OnCreate() {
    if (ClaimInstance(instance, this)) Self().KeepAcrossScenes();
}

AudioSource& AudioManager::AddSource(std::string_view name) {
    auto& source = Self().Add<AudioSource>();
    source.SetClip(Resources().Find<AudioClip>(fmt::format("Sounds/{}", name)));
    return source;
}

AudioSource& AudioManager::Source(std::string_view name) {
    auto found = audioDict.find(name);
    if (found == audioDict.end()) {
        found = audioDict.emplace(name, AddSource(name)).first;
        found->second->SetVolume(kEffectVolume);
    }
    return *found->second;
}

void AudioManager::PlaySound(std::string_view name, bool isRePlay, bool isLoop) {
    if (!turnSound) return;
    AudioSource& source = Source(name);
    source.SetLoop(isLoop);
    // With isRePlay false a running sound goes on, though its loop flag has just been replaced.
    if (SaveData::Instance().soundSwitch && (isRePlay || !source.IsPlaying())) source.Play();
}

void AudioManager::StopSound(std::string_view name) {
    // Looks up without Source(), so that stopping a sound nobody has asked for does not load it.
    if (const auto found = audioDict.find(name); found != audioDict.end()) found->second->Stop();
}

void AudioManager::SetSoundVolume(float value) {
    // Reaches the sources made so far; one made later starts at kEffectVolume.
    for (const auto& [name, source] : audioDict) source->SetVolume(value);
}

void AudioManager::PlayAudio(AudioSource& source) {
    if (turnSound) source.Play();
}

void AudioManager::PreloadBGM() {
    if (!BGM) BGM = AddSource(MusicName::BGM);
}

void AudioManager::PlayBGM() {
    if (!turnBGM) return;
    // Must come before IsPlaying, because BGM is empty until the first load.
    PreloadBGM();
    if (BGM->IsPlaying() || !SaveData::Instance().musicSwitch) return;
    BGM->SetLoop(true);
    BGM->Play();
}

void AudioManager::StopBGM() {
    if (BGM) BGM->Stop();
}

void AudioManager::PauseBGM() {
    if (BGM) BGM->Pause();
}

void AudioManager::SetBgmVolume(float value) {
    if (BGM) BGM->SetVolume(value);
}

}  // namespace core
