/*
 * Drives the 3D stage's effects from three sources: numbered records timed from the countdown,
 * named events timed from the music, and the notes that the runner hits. BossChange hands over the
 * opponent's model through StartEventInit, and LoginNote then picks what the song needs by its id.
 * Both lists of cues end in the same few helpers: Dress for the opponent's look, Light for the
 * blackout, PlayAnimation or OtAnim for poses. A revival stops the routines and the warning, then
 * arms the cues again from the current time.
 */
#include "stage/runner/BlackMask.h"

#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IsAnyOf.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "core/TimeReady.h"
#include "engine/scene/Binder.h"
#include "hud/RevivePanel.h"
#include "hud/SongHud.h"
#include "play/chart/JsonSong.h"
#include "play/runner/NoteObj.h"
#include "stage/TwoOpponents.h"
#include "stage/runner/BossChange.h"
#include "stage/runner/HitTrail.h"
#include "stage/singers/DadFSM.h"

namespace stage {

using namespace core;
using namespace engine;
using play::JsonSong;

namespace {

// These are compared as whole values, not tested as bits: kLookAndMask is listed beside kLook and
// kMask wherever it shares their work.
enum RecordType { kLook = 1, kMask = 2, kLookAndMask = 3, kShake = 4, kAnimation = 9 };

bool HasRecords(int songId) { return IsAnyOf(songId, {1033, 1063, 1076, 1079}); }
bool HasRedWarning(int songId) { return IsAnyOf(songId, {1029, 1030, 1031, 1032}); }
bool HasSmoke(int songId) { return IsAnyOf(songId, {1019, 1020, 1021, 1077, 1078, 1079}); }

}  // namespace

void BlackMask::Bind(Binder& bind) {
    bind.Field("BlackObj", BlackObj);
    bind.Field("BlackObj2", BlackObj2);
    bind.Field("RedObj", RedObj);
    bind.Field("BlackMaskObj", BlackMaskObj);
    bind.Field("RainObj", RainObj);
    bind.Field("SmokeObj", SmokeObj);
    bind.Field("Ground_Block", Ground_Block);
    bind.Field("Scene_Stage", Scene_Stage);
    bind.Field("Stage_light2", Stage_light2);
    bind.Field("Stage_light", Stage_light);
    bind.Field("ComboOtherAttaked", ComboOtherAttaked);
    bind.Field("target", target);
}

void BlackMask::OnCreate() {
    GameManager::Instance().BlackMask = this;
    // The materials may still be dark from the last song.
    Light(true);
    SceneBus::AddListener(GameSceneEvent::LoginNote, this, &BlackMask::OnLoginNote);
    SceneBus::AddListener(GameSceneEvent::SoundStart, this, &BlackMask::RunEvent);
    SceneBus::AddListener(GameSceneEvent::Revive, this, &BlackMask::OnRevive);
    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, &BlackMask::OnRevived);
    SceneBus::AddListener(GameSceneEvent::AgainGame, this, &BlackMask::OnRevived);
    NoteBus::AddListener(GameSceneEvent::Atk_Boss, this, &BlackMask::NoteTriggerEf);
}

// Called by BossChange::ChangeBoss once the model exists. The cues reach the model through these
// members, so a new model has to come through here before they run.
void BlackMask::StartEventInit(Object& obj) {
    OtherObj = obj.Find("ot");
    OtherObj1 = obj.Find("ot1");
    dadfsm = OtherObj.Get<DadFSM>();
    scenery = obj.Find("scenery");
}

void BlackMask::OnLoginNote() {
    // Set first, because Light, SpecialScene and SceneObjMove choose by it. Until now it was 0, so
    // the Light call in OnCreate starts no fade.
    songId = CurSong().Id();
    ResetSceneBlack();
    if (HasRecords(songId)) delyTime();
    StartPoltLight = true;
    // This song opens in the dark, so the blackout has to follow the reset above.
    if (songId == 1028) SceneBlack();
    SpecialScene();
    SceneObjMove();
}

void BlackMask::OnRevive() {
    // The red warning is only paused and goes on from the same point, whereas the cues are armed
    // anew in OnRevived.
    seq.Pause();
    StopAllRoutines();
}

void BlackMask::OnRevived() {
    // The two lists run on different clocks, so each is armed again from its own: this one from
    // the game time, RunEventRevive from the position in the music.
    delyTimeRevieve();
    seq.Resume();
    RunEventRevive();
}

void BlackMask::SpecialScene() {
    if (CurSong().tag == "cuphead") RainObj->SetActive(true);
    if (HasSmoke(songId)) SmokeObj->SetActive(true);
}

void BlackMask::SceneObjMove() {
    // The pieces are read when the call runs, not when it is queued.
    if (IsAnyOf(songId, {1169, 1170})) After(this, 0, [this] { BobOpponents(OtherObj, OtherObj1); });
}

// Light.

void BlackMask::SceneBlack() {
    for (const auto& object : BlackObj) object->SetActive(false);
    Light(false);
}

void BlackMask::ResetSceneBlack() { Light(true); }

// Writes both states in full, so it can be called twice in a row or from any mix of the two. The
// colours go straight into the materials, which keep them after the scene is gone.
void BlackMask::Light(bool lit) {
    for (const auto& object : BlackObj2) object->SetActive(lit);
    scenery.Show(lit);
    Ground_Block->color = Rgb(lit ? 0x606060 : 0x131313);
    Scene_Stage->color = Rgb(lit ? 0xC8B0AE : 0x4B4A4A);
    Stage_light2->color = Rgb(lit ? 0xFF1EE2 : 0x331A2F);
    Stage_light->color = Rgb(lit ? 0xF3FF40 : 0x2C2E07);
    Stage_light2->emission = Stage_light->emission = lit;
    if (songId == 1076) tween::Fade(*BlackMaskObj, lit ? 0 : 1, 0.3f);
}

void BlackMask::OnLateUpdate() {
    // The loop waits while the song is frozen or the runner is down, and StartPoltLight lets it
    // start once per LoginNote.
    if (!HasRedWarning(songId) || !StartPoltLight || !GameManager::IsPlay || hud::RevivePanel::IsRevive) return;
    const auto& clip = SoundManager::instance->BgmAudio->Clip();
    // The clip's length is in seconds and the game time in milliseconds: a clip of 120 seconds
    // starts the warning after 60000.
    if (!clip || TimeReady::gametime <= clip->Length() * 1000 / 2) return;
    StartPoltLight = false;
    PlayPlotLight(2.5f, kForever);
}

void BlackMask::PlayPlotLight(float interval, int contnum) {
    // An earlier sequence would go on flashing beside the new one.
    seq.Kill();
    // The wait comes before the flash, so an interval of 2.5 and a count of 3 flash at 2.5, 5 and
    // 7.5 seconds.
    seq = tween::Sequence(*this).AppendWait(interval).AppendCall([this] { SceneRedLoop(); }).Loops(contnum);
}

// The numbered records.

void BlackMask::delyTime() {
    // The queued calls hold a reference to the record, not a copy, so the song's event list must
    // stay in place until the last of them has run.
    for (const SongData& record : JsonSong::instance->EventsOf(CurSong())) {
        records.Add(record.startTime,
                    [this, &record] { Startevent(record.eventtype, record.PlayerEnemy, record.assetsName); });
        // An end time of 0 means that the record has no end and its effect stays.
        if (record.endTime != 0) records.Add(record.endTime, [this, &record] { Enedevent(record.eventtype); });
    }
    records.Arm();
}

void BlackMask::delyTimeRevieve() { records.Rearm(TimeReady::gametime); }

// A record of type 3 with "dark" changes the look and blacks out the stage. Its end, in Enedevent,
// puts back the first look and the light.
void BlackMask::Startevent(int EvenType, std::string_view PlayerEnemy, std::string_view SceneMask) {
    if (EvenType == kLook || EvenType == kLookAndMask) ChangeContro(PlayerEnemy);
    if (EvenType == kMask || EvenType == kLookAndMask) ChangeMask(SceneMask);
    if (EvenType == kShake) PhoenShake();
    if (EvenType == kAnimation) OtAnim(SceneMask);
}

void BlackMask::Enedevent(int EvenType) {
    // A plain kLook is not undone here: its look stays until another cue changes it.
    if (EvenType == kLookAndMask) ChangeControRest();
    if (EvenType == kMask || EvenType == kLookAndMask) ResetSceneBlack();
}

void BlackMask::ChangeContro(std::string_view PlayerEnemy) {
    // "nobody" takes the opponent's controller and head away, while an empty name leaves the look
    // as it is.
    if (PlayerEnemy == "nobody") {
        ChangeHead(PlayerEnemy, false);
        OtherObj.TakeOffController();
    } else if (!PlayerEnemy.empty()) {
        Dress(PlayerEnemy);
        if (songId == 1063) ChangeHead(PlayerEnemy, true);
    }
}

void BlackMask::ChangeControRest() {
    // Puts on the first entry of the opponent's own list, whatever look came before the record.
    if (dadfsm && !dadfsm->OtherEnemys.empty()) OtherObj.Wear(dadfsm->OtherEnemys[0]);
}

void BlackMask::ChangeMask(std::string_view SceneMask) {
    // Other names do nothing. "red" plays one warning and leaves the light alone.
    if (SceneMask == "dark" || SceneMask == "black") SceneBlack();
    if (SceneMask == "red") SceneRed();
}

// CameraShake answers this with the same big shake as for a bomb.
void BlackMask::PhoenShake() { SceneBus::PostNotification(GameSceneEvent::SceneShake, this); }

void BlackMask::OtAnim(std::string_view animatorname) { OtherObj.Enter(animatorname); }

void BlackMask::ChangeHead(std::string_view PlayerEnemy, bool isactive) {
    hud::SongHud::SpecialChangeHead(PlayerEnemy, isactive);
}

void BlackMask::Dress(std::string_view look) {
    if (dadfsm) OtherObj.Wear(Named(dadfsm->OtherEnemysController, look));
}

// The named events.

void BlackMask::RunEvent() {
    // The song's events are queued only when the music starts, since their times count from there.
    namedEvents.AddNamedEvents(CurSong(), JsonSong::CheckEvent(), [this](const SongData& event) {
        StoryEvents(event.assetsName, event.thingname, event.targetname);
    });
    namedEvents.Arm();
}

void BlackMask::RunEventRevive() { namedEvents.Rearm(SoundManager::MusicMs(), StageCues::kNamedEventsLate); }

void BlackMask::StoryEvents(std::string_view name, std::string_view value1, std::string_view value2) {
    // The table's lambdas capture nothing, so that they fit plain function pointers in a constexpr
    // array. The mask and the values therefore come in as arguments. A name that is not in the
    // table does nothing.
    struct Values {
        std::string_view first, second;
    };
    // clang-format off
    static constexpr std::pair<std::string_view, void (*)(BlackMask&, Values)> kEvents[] = {
        {"Change Character", [](BlackMask& s, Values v) {
            // The first value says whose look changes, and only the opponent's is handled here.
            if (v.first != "1" && v.first != "dad" && v.first != "Dad") return;
            s.Dress(v.second);
            if (s.songId == 1111) ChangeHead(v.second, true);
        }},
        {"Play Animation", [](BlackMask& s, Values v) { s.PlayAnimation(v.first, v.second); }},
        {"Lights out", [](BlackMask& s, Values) { s.Dress("whitegreen"); s.SceneBlack(); }},
        {"Lights on", [](BlackMask& s, Values) { s.ResetSceneBlack(); s.Dress("impostor3"); }},
        {"Lights on Ending", [](BlackMask& s, Values) { s.Dress("impostor3"); s.PlayAnimation("bwomp", "dad"); }},
        {"Opponent Two", [](BlackMask& s, Values v) { ChooseOpponent(s, s.OtherObj, s.OtherObj1, v.first); }},
        {"Both Opponents", [](BlackMask& s, Values v) { SwitchBothOpponents(s, s.OtherObj, s.OtherObj1, v.first); }},
        {"Defeat Retro", [](BlackMask& s, Values v) { if (v.first == "1") s.Dress("black"); }},
        {"Finale Drop", [](BlackMask& s, Values v) {
            if (v.first != "0") return;
            SceneBus::PostNotification(GameSceneEvent::FinaleOtherHead, &s);
            s.OtherObj.SetScale(1.2f);
            s.OtherObj.Place(tween::X, -1.1f);
        }},
        {"Lights Down O2", [](BlackMask& s, Values) { s.Dress("meangus"); }},
    };
    // clang-format on
    for (const auto& [known, run] : kEvents)
        if (known == name) run(*this, {value1, value2});
}

void BlackMask::PlayAnimation(std::string_view state, std::string_view who) {
    // "Both" plays the state on the two opponents, the other accepted names on the first alone.
    if (!IsAnyOf<std::string_view>(who, {"Dad", "dad", "3", "Both"})) return;
    Dad_Anmition::Other_AnmiType = kKeepPose;
    OtherObj.Play(state);
    if (who != "Both") return;
    Dad_Anmition1::Other_AnmiType1 = kKeepPose;
    OtherObj1.Play(state);
}

// The trail of a hit.

void BlackMask::NoteTriggerEf(const play::NoteObj& note) {
    Object& trail = PoolManager::Instance().getObjectInPool(PoolObjectEnum::ef_HitTrail);
    trail.SetParent(&Self());
    // The trail is captured by reference and belongs to the pool, which gets it back only on
    // arrival.
    trail.Need<HitTrail>().Throw(note.Note_Type, target->WorldPosition(), [this, &trail] { EF_Oncomplete(trail); });
}

void BlackMask::EF_Oncomplete(Object& trail) {
    // The pool hands the same object out again, so the streak and the particles of this flight are
    // cleared before it goes back.
    trail.Need<Trail>("Trail").Clear();
    trail.SetWorldPosition(Vec3(0));
    trail.Need<ParticleSystem>().Clear();
    PoolManager::Instance().returnObjectInPool(PoolObjectEnum::ef_HitTrail, trail);

    ComboOtherAttaked->Play();
    // The list is the one ChangeBoss filled for the current model. Each sprite ends up white,
    // whatever its tint was.
    for (SpriteRenderer* sprite : GameManager::Instance().BossChange->bosssprite)
        tween::ColorTo(*sprite, kRed, 0.2f).OnComplete([sprite] { tween::ColorTo(*sprite, kWhite, 0.1f); });
}

}  // namespace stage
