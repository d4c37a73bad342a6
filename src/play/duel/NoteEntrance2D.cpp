/*
 * Spawns arrows from the chart's note table as the music approaches them. The ToGame event
 * supplies the chart name, OnUpdate looks for the next key from the shared index, and Spawn takes
 * an arrow from the pool, fills it, dresses it and places it on the carrier. BigBox2D resets the
 * index and the arrow list when it is disabled.
 */
#include "play/duel/NoteEntrance2D.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "play/duel/NoteObj2D.h"
#include "play/duel/NotePool2D.h"

namespace play {

using namespace core;
using namespace engine;

namespace {

constexpr double kLeadMs = 2300;

// Arrows are reused, so each field is overwritten, including those that are false or 0. A field
// left out here would keep the value of the arrow's previous note.
void CopyNote(const NoteData& note, NoteObj2D& arrow) {
    arrow.Index = note.Index;
    arrow.roudnum = note.RoundNum;
    arrow.Note_Reach = note.Note_Reach;
    arrow.Note_Type = note.Note_Type;
    arrow.Note_Continued = note.Note_Continued;
    arrow.Note_Who = note.Note_Who;
    arrow.Note_End = note.End_Note;
    arrow.Note_Overlap = note.Note_Overlap;
    arrow.Note_SpecialScene = note.Note_SpecialScene;
    arrow.IsFirstRound = note.IsFirstRound;
    arrow.mustHitSection = note.mustHitSection;
    arrow.ShadowNote = note.ShadowNote;
    arrow.SceondBfNote = note.SceondBfNote;
    arrow.GoldNote = note.GoldNote;
    arrow.Note_Altanmi = note.Note_Altanmi;
    arrow.Togethe_Anim = note.Note_Altanmi_Togethe;
}

}  // namespace

void NoteEntrance2D::Bind(Binder& bind) {
    bind.Field("NoteBtnPos", NoteBtnPos);
    bind.Field("Note", Note);
    bind.Field("BigBox", BigBox);
    bind.Field("sprites", sprites);
    bind.Field("ShadowNoteSprites", ShadowNoteSprites);
    bind.Field("GoldSprites", GoldSprites);
    bind.Field("tutortap", tutortap);
}

void NoteEntrance2D::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
        songname = song.SongJsonName;
        // One entry is added per spawned note, so reserving the table's size avoids growing the
        // list during play.
        if (const SongData* chart = DataManager::FindChart(songname)) NoteList->reserve(chart->SongDic.size());
    });
}

// Spawns at most one arrow per frame, so notes at the same time appear on successive frames. A
// note at 5000 becomes due once the music is past 2700.
void NoteEntrance2D::OnUpdate() {
    const SongData* chart = GameManager::IsPlay ? DataManager::FindChart(songname) : nullptr;
    if (!chart) return;
    // One song's table has gaps between its keys.
    const auto next = chart->SongDic.lower_bound(index);
    if (next == chart->SongDic.end() || next->second.Note_Reach >= SoundManager::MusicMs() + kLeadMs) return;
    Spawn(next->second);
    // Continues from the key just used, not from index + 1, which could lie inside a gap and find
    // the same note again.
    index = next->first + 1;
}

// The hold's time becomes a distance, the end cap is taken off and the rest is measured in body
// sprites. If the speed were 10, the cap 1 and the body 2, a hold of 500 would cover 5 and give a
// scale of 2.
float NoteEntrance2D::NoteBodyLenth(float holdMs) {
    // A hold too short for a body is its end cap alone.
    return std::max(0.0f, (holdMs / 1000 * GameConfig::ConfigSpeed - NoteObj2D::EndSize) / NoteObj2D::BodySize);
}

void NoteEntrance2D::Spawn(const NoteData& note) {
    Object& object = NotePool2D::instance->Release(*Note[note.Note_Type]);
    NoteObj2D& arrow = object.Need<NoteObj2D>();
    // Must come before Dress, which picks sprites by the lane, side and kind copied here.
    CopyNote(note, arrow);
    arrow.BodySelf(NoteBodyLenth(note.Note_Continued), note.Note_Continued);
    Dress(arrow);
    arrow.OutPool = true;

    // Distance still to travel: at a speed of 10, a note 2000 ms ahead is placed 20 above the
    // receptors. Because it is computed from the current music time, an arrow spawned some frames
    // late is still placed correctly.
    const double height = (note.Note_Reach - SoundManager::MusicMs()) / 1000 * GameConfig::ConfigSpeed;
    object.SetParent(BigBox);
    // The world position is set after the parent, so the carrier's own offset does not shift it.
    // The height is measured from lane 0's receptor for all lanes.
    object.SetWorldPosition(
        {NoteBtnPos[note.Note_Type]->WorldPosition().x, NoteBtnPos[0]->WorldPosition().y + height, 0});
    NoteList->push_back(arrow);
}

void NoteEntrance2D::Dress(NoteObj2D& arrow) const {
    const auto wear = [&arrow](const SpritePtr& head, const SpritePtr& body, const SpritePtr& end) {
        arrow.HeadImg->sprite = head;
        arrow.BodyImg->sprite = body;
        arrow.EndImg->sprite = end;
    };
    // The side is tested first, then shadow before gold, so a note with both flags looks like a
    // shadow note. For the player's plain note in lane 2, the head is sprite 8, the body 14 and
    // the end cap 15.
    const int lane = arrow.Note_Type;
    if (!arrow.Note_Who)
        wear(sprites[lane], sprites[5], sprites[4]);
    else if (arrow.ShadowNote)
        wear(ShadowNoteSprites[lane], ShadowNoteSprites[4 + lane], ShadowNoteSprites[8 + lane]);
    else if (arrow.GoldNote)
        wear(GoldSprites[lane], GoldSprites[4], GoldSprites[5]);
    else
        wear(sprites[6 + lane], sprites[10 + 2 * lane], sprites[11 + 2 * lane]);

    // Where both sides sing at once, the player's arrows lie on top.
    const SortingLayer layer = arrow.Note_Who ? SortingLayer::Front : SortingLayer::Player;
    arrow.HeadImg->sortingLayer = arrow.BodyImg->sortingLayer = arrow.EndImg->sortingLayer = layer;

    const SaveData& save = SaveData::Instance();
    // Opponent arrows are hidden when they overlap a player's note, or in battle mode when
    // Other_IsOffNet is set. They are still spawned and listed.
    if (!arrow.Note_Who && (arrow.Note_Overlap || (save.IsBattleMode && save.Other_IsOffNet))) arrow.Conceal();
    if (arrow.IsFirstPlayLesson()) {
        arrow.NoteTap->Need<SpriteRenderer>().sprite = tutortap[arrow.Note_Who ? 0 : 1];
        arrow.NoteTap->SetActive(true);
    }
}

}  // namespace play
