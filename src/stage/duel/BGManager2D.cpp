/*
 * Builds the 2D stage of a song from its archive when the game is entered, and starts its idle
 * motions. Build stores the song and looks up the prefab's children first, because the later steps
 * read `songData` and those pieces. The start of the sound then arms the named events. Interrupt
 * stops every routine on a revive or a restart, and ReviveSuccess starts again the waits that
 * still lie ahead.
 */
#include "stage/duel/BGManager2D.h"

#include <numbers>

#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IsAnyOf.h"
#include "core/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/store/Store.h"
#include "hud/GameDataUI2D.h"
#include "stage/CameraSetting.h"
#include "stage/TwoOpponents.h"
#include "stage/duel/PlayController.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"

namespace stage {

using namespace core;
using namespace engine;
using hud::GameDataUI2D;

namespace {

struct StageCamera {
    std::string_view scene;
    float y;
    // Without a value the camera keeps the orthographic size it has. So "scene12" changes only the
    // height, while "scene13" also sets the size to 7.
    std::optional<float> size;
};
constexpr StageCamera kUsualCamera = {"", -1.5f};
constexpr StageCamera kStageCameras[] = {
    {"scene7", -2.8f},  {"scene8", -1.58f, 7.6f}, {"scene10", -1.58f, 7.6f}, {"scene11", -1.58f, 7.6f},
    {"scene12", -2.5f}, {"scene13", -2.5f, 7},    {"scene14", -1.58f, 7.6f}, {"scene15", -3, 6.3f},
    {"scene23", -2.2f}, {"scene24", -2},          {"scene25", -2},           {"scene26", -2.2f},
    {"scene27", -3},    {"scene28", -3},          {"scene29", -3},           {"scene30", -3},
    {"scene31", -2.8f}, {"scene36", -2.5f},       {"scene37", -2.5f},        {"scene38", -2.9f},
    {"scene40", -3.5f}, {"scene44", -3.2f},       {"scene45", -3},           {"scene59", -5},
};

void PutInFront(Piece singer) {
    if (auto* sprite = singer.Get<SpriteRenderer>()) sprite->sortingLayer = SortingLayer::Player;
}

bool HasLookSwap(int songId) { return songId == 1033; }
bool HasRecords(int songId) { return IsAnyOf(songId, {1063, 1066, 1067, 1074, 1075, 1076, 1079, 1082, 1083, 1084}); }

}  // namespace

void BGManager2D::OnCreate() {
    SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
        // The song can be played without its stage, so a faulty one must not keep the notice from the others.
        Guarded([&] { Build(song); });
    });
    SceneBus::AddListener(GameSceneEvent::Revive, this, &BGManager2D::Interrupt);
    SceneBus::AddListener(GameSceneEvent::AgainGame, this, &BGManager2D::Interrupt);
    SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [this] {
        if (HasLookSwap(songData.Id())) delyTimeRevieve();
        if (HasRecords(songData.Id())) ChangeOhterColltorRevive();
        RunEventRevive();
    });
    SceneBus::AddListener(GameSceneEvent::SoundStart, this, &BGManager2D::RunEvent);
    SceneBus::AddListener(GameSceneEvent::PlayTalk, this, [this] { SetSingerSpeed(0); });
    SceneBus::AddListener(GameSceneEvent::LoginNote, this, [this] { SetSingerSpeed(1); });
    InitBG();
}

void BGManager2D::InitBG() {
    GameDataUI2D::otherValue = 0.5f;
    StartRedLight = true;
}

void BGManager2D::Interrupt() {
    StopAllRoutines();
    // The loop is a tween and not a routine, so StopAllRoutines does not end it. Killing it leaves
    // the colour where it stood, hence the alpha is set back to 0 by hand.
    loop.Kill();
    Self().Need<SpriteRenderer>("Mask").color.a = 0;
    StartRedLight = true;
}

void BGManager2D::Build(const SongData& song) {
    // This must come first: the camera, the child lookup and all the song tests below read
    // `songData` and not the parameter.
    songData = song;
    PlaceCamera();

    const std::string name = song.SongScene + "_" + song.Player2;
    Assets* archive = DataManager::StageArchive(song);
    // The error ends the build here, after the camera has been placed but before any piece is set.
    // The listener's Guarded keeps it from going further.
    if (!archive) throw Error("{}: the stage archive is not loaded", name);
    Settings().Set(kStageSetting, name);
    NewEventShow(archive->Load<Prefab>(name)->Instantiate(&Self()));
    GameManager::Instance().CurModeScene = ParentObj.Get();

    PlaceStage();
    bfskinbranch();
    if (HasLookSwap(song.Id())) EventShow(*archive);
    ChooseFirstLooks();
    FitLaneBackdrop();
    if (song.Id() == 1081) ChangeBg2Camera();
    AwakeEvents();
    ScenePre();
    SceneObjMove();
    // The wait is a routine of this component, so an Interrupt within the first 0.2 seconds
    // cancels the notice too.
    After(this, 0.2, [this] { SceneFloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 0); });
}

void BGManager2D::PlaceCamera() {
    const auto* row = std::ranges::find(kStageCameras, songData.SongScene, &StageCamera::scene);
    StageCamera view = row == std::end(kStageCameras) ? kUsualCamera : *row;
    const int id = songData.Id();
    // The tests by song come after the table and win over it: song 1110 in "scene7" gets -2.7
    // instead of -2.8, while 1121 keeps the height of its scene.
    if (id > 1107 && id != 1121) view.y = -2.7f;
    if (id == 1034) view.size = 14;
    if (id == 1065) view.y = -3;

    Object& camera = World::Root().At("BGCamera");
    camera.SetWorldPosition({Self().WorldPosition().x, view.y, -10});
    if (view.size) camera.Need<Camera>().orthographicSize = *view.size;
}

void BGManager2D::NewEventShow(Object& stage) {
    const std::pair<const char*, Piece*> children[] = {
        {"bg", &BgObj},    {"ot", &OtherObj}, {"ot1", &OtherObj1}, {"bf", &SelfObj},  {"gf", &GfObj},
        {"Mask", &Mask},   {"Mask1", &Mask1}, {"Mask2", &Mask2},   {"Mask3", &Mask3}, {"Mask4", &Mask4},
        {"Mask5", &Mask5}, {"Word", &word},   {"Word2", &word2},   {"Ball", &Ball},   {"Canvas", &CanvasObj},
    };
    // The stage must be set before the loop, which looks up every child through it.
    ParentObj = &stage;
    for (const auto& [name, field] : children) *field = ParentObj[name];
    dadfsm = OtherObj.Get<DadFSM>();
    if (songData.Id() != 1114) dadfsm1 = OtherObj1.Get<DadFSM>();
    PlayerFSM = SelfObj.Get<stage::PlayerFSM>();

    // The third singer and the second opponent are brought to the front even if they have no
    // Singer component. Only direct children of the stage are visited.
    for (Object* child : stage.Children())
        if (child->Get<Singer>() || child == GfObj.Get() || child == OtherObj1.Get()) PutInFront(child);
    // This figure is made of several sprites at any depth, so each part has to be moved to the
    // singers' layer by itself.
    if (const Object* jointed = stage.Find("gf2"))
        for (SpriteRenderer* part : jointed->AllInChildren<SpriteRenderer>()) PutInFront(&part->Self());
}

void BGManager2D::DressPlayer(std::string_view look) const {
    if (PlayerFSM) SelfObj.Wear(Named(PlayerFSM->SelfController, look));
}

void BGManager2D::DressOpponent(std::string_view look) const {
    if (dadfsm) OtherObj.Wear(Named(dadfsm->OtherEnemysController, look));
}

void BGManager2D::DressThirdSinger(std::string_view look) const {
    // The third singer's looks are kept in the opponent's machine. If "ot" has no DadFSM, this
    // call changes nothing, even when the third singer is there.
    if (dadfsm) GfObj.Wear(Named(dadfsm->OtherGFController, look));
}

void BGManager2D::PlaceStage() {
    const int id = songData.Id();
    // Songs 1085 to 1107 stand at 1.2 and later ones at 0, so 1090 is raised and 1110 is not.
    // Songs up to 1084, and 1098 and 1121, keep the position from their prefab.
    if (id > 1084 && !IsAnyOf(id, {1098, 1121})) ParentObj.Place({0, id > 1107 ? 0 : 1.2f, 0});
    if (id == 1095) OtherObj.Place(tween::Y, -4);
    if (songData.SongScene == "scene29" && GfObj) GfObj.Get()->SetWorldPosition({0.41f, -3.6f, 0});
    if (Object* builds = Self().Find("scene14_parasite(Clone)/builds"))
        tween::Move(*builds, tween::Y, 50, 1).SetEase(Ease::Linear).Loops(kForever);
}

void BGManager2D::bfskinbranch() {
    const auto* animator = SelfObj.Get<Animator>();
    // The default look is only for a player whose Animator came without a controller; one that the
    // prefab supplies is kept. The tutorial song is left out.
    if (animator && !animator->Controller() && songData.SongID != kTutorialSongId)
        SelfObj.Wear(Resources().Load<AnimatorController>("UIPanel/SkinPanel/skin/bf/bfCar/bfCar_sprite"));
}

void BGManager2D::ChooseFirstLooks() {
    if (songData.Id() == 1067) {
        if (dadfsm && !dadfsm->OtherEnemys.empty()) OtherObj.Wear(dadfsm->OtherEnemys[0]);
        // The second entry is taken, so the list must hold at least two; with fewer the player
        // keeps the look he has.
        if (PlayerFSM && PlayerFSM->SelfContro.size() > 1) SelfObj.Wear(PlayerFSM->SelfContro[1]);
    }
    if (songData.Id() == 1079) DressOpponent("MinusGarTrans");
}

void BGManager2D::FitLaneBackdrop() {
    const Piece backdrop = ParentObj["bgmask"];
    backdrop.SetScale(*CameraSetting::CameraMult);
    // Both values are written even if the stage has no "bgmask", so that the GameManager does not
    // keep the backdrop of an earlier stage.
    GameManager::Instance().bgaskObj = backdrop.Get();
    GameManager::Instance().isbgmask = static_cast<bool>(backdrop);
}

void BGManager2D::ChangeBg2Camera() {
    ParentObj["bg (1)"].Place({0, -1.3f, -1.5f});
    ParentObj["bg (1)"].SetScale({0.58f, 1, 1});
}

void BGManager2D::AwakeEvents() {
    if (HasLookSwap(songData.Id())) delyTime();
    if (HasRecords(songData.Id())) ChangeOhterColltor();
    // The events are only collected here; their waits begin in RunEvent. The callback reads the
    // pieces when an event fires, not when it is added.
    namedEvents.AddNamedEvents(songData, PlayController::CheckEvent(), [this](const SongData& event) {
        StoryEvents(event.assetsName, event.thingname, event.targetname);
    });
    if (Assets* music = DataManager::MusicArchive(songData)) blast = music->Find<AudioClip>("soundTuesday.ogg");
}

void BGManager2D::RunEvent() { namedEvents.Arm(); }

// An event at 10000 ms without a lead, rearmed when the music stands at 8000 ms, waits 2000 + 500
// = 2500 ms.
void BGManager2D::RunEventRevive() { namedEvents.Rearm(SoundManager::MusicMs(), StageCues::kNamedEventsLate); }

void BGManager2D::ScenePre() {
    if (songData.Id() != 1145) return;
    SelfObj.Place({0, -4.7f, 0});
    SelfObj.SetScale(0.8f);
}

void BGManager2D::SceneObjMove() {
    // The decorations take off at once; the singers wait a frame, until their machines have started.
    if (IsAnyOf(songData.Id(), {1174, 1175, 1178})) {
        SceneFloatBus::PostNotification(GameSceneEvent::SceneUIMaskStart, this, 0);
        // The songs named above have no case in the switch below, so nothing is lost by leaving
        // early.
        return;
    }
    After(this, 0, [this] {
        switch (songData.Id()) {
            case 1113:
                BF_Anmition::Self_AnmiType = kPlayerIdle;
                SelfObj.Play("Start");
                break;
            case 1126: GfObj.Play("Idle"); break;
            case 1169:
            case 1170:
            case 1180: BobOpponents(OtherObj, OtherObj1); break;
            case 1172:
                if (OtherObj1)
                    tween::Path(*OtherObj1.Get(), CreateEllipsePath(0.8f, 0.2f), 4, tween::Space::World, true)
                        .SetEase(Ease::Linear)
                        .Loops(kForever);
                // The target is counted from where the singer stands when the routine runs: from x
                // = 1 the sway goes to 2.8.
                if (GfObj) GfObj.Sway(tween::X, GfObj.Get()->LocalPosition().x + 1.8f, 2);
                break;
        }
    });
}

std::vector<Vec3> BGManager2D::CreateEllipsePath(float semiMajorAxis, float semiMinorAxis) {
    std::vector<Vec3> points;
    // The bound is inclusive so that the path closes. With axes 0.8 and 0.2, step 0 gives (0.8, 0,
    // 0), step 25 about (0, 0, 0.2), step 50 about (-0.8, 0, 0), and step 100 is back at the
    // start.
    for (int i = 0; i <= 100; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 100;
        points.emplace_back(semiMajorAxis * std::cos(angle), 0, semiMinorAxis * std::sin(angle));
    }
    return points;
}

void BGManager2D::SetSingerSpeed(float speed) {
    // A speed of 0 freezes the animators during a talk and 1 lets them go on. The second opponent
    // is not in this list, so its speed stays as it is.
    for (const Piece& singer : {SelfObj, GfObj, OtherObj})
        if (auto* animator = singer.Get<Animator>()) animator->speed = speed;
}

}  // namespace stage
