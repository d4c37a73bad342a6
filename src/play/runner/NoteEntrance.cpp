/*
 * Turns the chosen song's chart into blocks on the road, in the order of the chart's keys.
 * Spawning needs both a song name, from the ToGame event, and JsonEnd, set by GameStart. From then
 * on each frame looks up the note at index, and Spawn takes a block from the pool, places it and
 * moves index on.
 */
#include "play/runner/NoteEntrance.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/Singleton.h"
#include "core/TimeReady.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Binder.h"
#include "play/runner/NoteObj.h"

namespace play {

using namespace core;
using namespace engine;

/// How long before its time a note is spawned, in milliseconds; the first few are spawned at once.
constexpr float kLookAhead = 1500;

void NoteEntrance::Bind(Binder& bind) {
    bind.Field("NoteBtnPos", NoteBtnPos);
    bind.Field("NoteMaterials", NoteMaterials);
    bind.Field("BigBox", BigBox);
}

void NoteEntrance::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    SceneBus::AddListener(GameSceneEvent::GameStart, this, [] { JsonEnd = true; });
    SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) { songname = song.SongJsonName; });
}

void NoteEntrance::OnUpdate() {
    if (songname.empty() || !GameManager::IsPlay || !JsonEnd) return;
    // The opening notes ignore the clock but still come one per frame.
    if (const NoteData* note = NextNote(); note && index <= GameConfig::InitCreateNote) Spawn(*note);
    // Looked up again because the line above may have moved index on.
    if (const NoteData* note = NextNote();
        note && index > GameConfig::InitCreateNote && note->Note_Reach < TimeReady::gametime + kLookAhead)
        Spawn(*note);
    // A missing chart or a gap in the keys also counts as the end, and spawning then rests until
    // the next GameStart.
    if (!NextNote()) JsonEnd = false;
}

const NoteData* NoteEntrance::NextNote() const {
    const SongData* chart = DataManager::FindChart(songname);
    if (!chart) return nullptr;
    const auto found = chart->SongDic.find(index);
    return found == chart->SongDic.end() ? nullptr : &found->second;
}

void NoteEntrance::Spawn(const NoteData& note) {
    Object& block = PoolManager::Instance().getObjectInPool(PoolObjectEnum::Note, {}, BigBox);
    // Placed within the carrier, so that the calibration and the way that it has come count for every block.
    const float distance = (note.Note_Reach / 1000 + GameConfig::ReadyTime) * GameConfig::ConfigSpeed;
    // A note due at 3000 ms lies 3 + ReadyTime seconds of travel away at ConfigSpeed.
    block.SetLocalPosition(NoteBtnPos[note.Note_Type] + Vec3(0, 0, distance));
    // An opponent's note takes the slot after the last lane's, whatever its own lane.
    block.Need<NoteObj>("arrow_note").Show(note, NoteMaterials[note.Note_Who ? note.Note_Type : kLaneCount]);
    NoteList->emplace_back(block);
    ++*index;
}

}  // namespace play
