/*
 * Plays a song as two tracks, voices and instrumental, on two audio sources that start, pause and
 * resume together. A ToGame notification copies the song and loads its clips, and SoundStart then
 * plays them and sets the notes moving.
 */
#include "core/SoundManager.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Singleton.h"
#include "engine/time/Time.h"
#include "play/duel/BigBox2D.h"

namespace core {

using namespace engine;

void SoundManager::OnCreate() {
    // A duplicate must leave before it registers, or it would answer the notifications as well.
    if (!ClaimInstance(instance, this)) return;
    Self().KeepAcrossScenes();
    // The order of the sources decides their roles, voices first and instrumental second; with
    // fewer than two, at() throws.
    const auto sources = Self().AllInChildren<AudioSource>();
    GameAudio = sources.at(0);
    BgmAudio = sources.at(1);
    SongBus::AddListener(MainSceneEvent::ToGame, this, &SoundManager::OnToGame);
    SceneBus::AddListener(GameSceneEvent::SoundStart, this, &SoundManager::OnSoundStart);
}

void SoundManager::OnToGame(const SongData& song) {
    data = song;
    songname = song.SongJsonName;
    ReplaceSong();
}

void SoundManager::OnSoundStart() {
    Log("The song begins");
    StartBgSound();
    IsPlaying = true;
    play::BigBox2D::ISMOVE = true;
}

double SoundManager::SongDelta() {
    // The instrumental can count as playing while its position is still 0. Time is held until it
    // moves, so that a clock fed from here does not run ahead of the sound.
    const bool unheard = IsPlaying && instance->BgmAudio->IsPlaying() && instance->BgmAudio->Position() == 0;
    return unheard ? 0 : Time::Delta();
}

void SoundManager::ReplaceSong() {
    if (songname.empty() || !GameManager::IsPlay) return;
    const auto track = [this](const std::string& name) {
        if (data.IsBuiltIn()) return Resources().Load<AudioClip>("Songs/" + data.SongName + "/" + name);
        Assets* archive = DataManager::MusicArchive(data);
        // Songs that are not built in need their archive loaded before ToGame is posted.
        if (!archive) throw Error("{}: the music archive is not loaded", songname);
        return archive->Load<AudioClip>(name + ".ogg");
    };
    // The old clips go first, so a track that fails to load cannot leave the previous song's in
    // its place.
    ClearClips();
    GameAudio->SetClip(track("Voices"));
    BgmAudio->SetClip(track("Inst"));
}

void SoundManager::StartBgSound() {
    BgmAudio->Play();
    GameAudio->Play();
}

void SoundManager::StopBgSound() {
    // Pausing keeps the position, so ResumeBgSound goes on from the same point.
    BgmAudio->Pause();
    GameAudio->Pause();
    SceneBus::PostNotification(GameSceneEvent::GamePause, this);
}

void SoundManager::ResumeBgSound() {
    BgmAudio->Resume();
    GameAudio->Resume();
    SceneBus::PostNotification(GameSceneEvent::GameResume, this);
}

void SoundManager::ClearClips() {
    GameAudio->SetClip(nullptr);
    BgmAudio->SetClip(nullptr);
}

}  // namespace core
