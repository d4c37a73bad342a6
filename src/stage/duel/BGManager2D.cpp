#include "stage/duel/BGManager2D.h"

#include <numbers>

#include "core/DataManager.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/store/Store.h"
#include "hud/GameDataUI2D.h"
#include "hud/RevivePanel.h"
#include "play/duel/BigBox2D.h"
#include "stage/CameraSetting.h"
#include "stage/IsAnyOf.h"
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

/// The component of an object that may be missing.
template <class T>
T* ComponentOf(Object* object) {
    return object ? object->Get<T>() : nullptr;
}

void PutInFront(Object* singer) {
    if (auto* sprite = ComponentOf<SpriteRenderer>(singer)) sprite->sortingLayer = SortingLayer::Player;
}

void SetController(Object* singer, std::shared_ptr<AnimatorController> controller) {
    if (Animator* animator = ComponentOf<Animator>(singer)) animator->SetController(std::move(controller));
}

void Restart(Object* singer, std::string_view state) {
    if (Animator* animator = ComponentOf<Animator>(singer)) animator->Restart(state);
}

void Sway(Object* object, tween::Axis axis, float to, float seconds) {
    if (object) tween::LocalMove(*object, axis, to, seconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

}  // namespace

void BGManager2D::OnCreate() {
    SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
        // The song can be played without its stage, so a faulty one must not keep the notice from the others.
        Guarded([&] { Build(song); });
    });
    SceneBus::AddListener(GameSceneEvent::Revive, this, &BGManager2D::Interrupt);
    SceneBus::AddListener(GameSceneEvent::AgainGame, this, &BGManager2D::Interrupt);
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
    loop.Kill();
    Self().Need<SpriteRenderer>("Mask").color.a = 0;
    StartRedLight = true;
    // The wait that would have cleared it is gone, and the dark would never lift.
    ShowTime = false;
}

void BGManager2D::Build(const SongData& song) {
    songData = song;
    PlaceCamera();

    const std::string name = song.SongScene + "_" + song.Player2;
    Assets* archive = DataManager::StageArchive(song);
    if (!archive) throw Error("{}: the stage archive is not loaded", name);
    Settings().Set(kStageSetting, name);
    ParentObj = archive->Load<Prefab>(name)->Instantiate(&Self());
    GameManager::Instance().CurModeScene = ParentObj;

    NewEventShow();
    PlaceStage();
    bfskinbranch();
    ChooseFirstLooks();
    FitLaneBackdrop();
    if (song.Id() == 1081) ChangeBg2Camera();
    ScenePre();
    After(this, 0, [this] { SceneObjMove(); });
    After(this, 0.2, [this] { SceneFloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 0); });
}

void BGManager2D::PlaceCamera() {
    const auto* row = std::ranges::find(kStageCameras, songData.SongScene, &StageCamera::scene);
    StageCamera view = row == std::end(kStageCameras) ? kUsualCamera : *row;
    const int id = songData.Id();
    if (id > 1107 && id != 1121) view.y = -2.7f;
    if (id == 1034) view.size = 14;
    if (id == 1065) view.y = -3;

    Object& camera = World::Root().At("BGCamera");
    camera.SetWorldPosition({Self().WorldPosition().x, view.y, -10});
    if (view.size) camera.Need<Camera>().orthographicSize = *view.size;
}

void BGManager2D::NewEventShow() {
    const std::pair<const char*, Ref<Object>*> children[] = {
        {"bg", &BgObj},    {"ot", &OtherObj}, {"ot1", &OtherObj1}, {"bf", &SelfObj},  {"gf", &GfObj},
        {"Mask", &Mask},   {"Mask1", &Mask1}, {"Mask2", &Mask2},   {"Mask3", &Mask3}, {"Mask4", &Mask4},
        {"Mask5", &Mask5}, {"Word", &word},   {"Word2", &word2},   {"Ball", &Ball},   {"Canvas", &CanvasObj},
    };
    for (const auto& [name, field] : children) *field = ParentObj->Find(name);
    dadfsm = ComponentOf<DadFSM>(OtherObj);
    if (songData.Id() != 1114) dadfsm1 = ComponentOf<DadFSM>(OtherObj1);
    PlayerFSM = ComponentOf<stage::PlayerFSM>(SelfObj);

    for (Object* child : ParentObj->Children())
        if (child->Get<Singer>() || child == GfObj || child == OtherObj1) PutInFront(child);
    if (Object* jointed = ParentObj->Find("gf2"))
        for (SpriteRenderer* part : jointed->AllInChildren<SpriteRenderer>()) PutInFront(&part->Self());
}

void BGManager2D::PlaceStage() {
    const int id = songData.Id();
    if (id > 1084 && !IsAnyOf(id, {1098, 1121})) ParentObj->SetLocalPosition({0, id > 1107 ? 0 : 1.2f, 0});
    if (id == 1095 && OtherObj) {
        const Vec3 at = OtherObj->LocalPosition();
        OtherObj->SetLocalPosition({at.x, -4, at.z});
    }
    if (songData.SongScene == "scene29" && GfObj) GfObj->SetWorldPosition({0.41f, -3.6f, 0});
    if (Object* builds = Self().Find("scene14_parasite(Clone)/builds"))
        tween::Move(*builds, tween::Y, 50, 1).SetEase(Ease::Linear).Loops(kForever);
}

void BGManager2D::bfskinbranch() {
    const Animator* animator = ComponentOf<Animator>(SelfObj);
    if (animator && !animator->Controller() && songData.SongID != kTutorialSongId)
        SetController(SelfObj, Resources().Load<AnimatorController>("UIPanel/SkinPanel/skin/bf/bfCar/bfCar_sprite"));
}

void BGManager2D::ChooseFirstLooks() {
    if (songData.Id() == 1067) {
        if (dadfsm && !dadfsm->OtherEnemys.empty()) SetController(OtherObj, dadfsm->OtherEnemys[0]);
        if (PlayerFSM && PlayerFSM->SelfContro.size() > 1) SetController(SelfObj, PlayerFSM->SelfContro[1]);
    }
    if (songData.Id() == 1079 && dadfsm && dadfsm->OtherEnemysController.contains("MinusGarTrans"))
        SetController(OtherObj, dadfsm->OtherEnemysController["MinusGarTrans"]);
}

void BGManager2D::FitLaneBackdrop() {
    GameManager& game = GameManager::Instance();
    game.bgaskObj = ParentObj->Find("bgmask");
    game.isbgmask = game.bgaskObj;
    if (game.isbgmask) game.bgaskObj->scale = Vec3(*CameraSetting::CameraMult);
}

void BGManager2D::ChangeBg2Camera() {
    Object* backdrop = ParentObj->Find("bg (1)");
    if (!backdrop) return;
    backdrop->SetLocalPosition({0, -1.3f, -1.5f});
    backdrop->scale = {0.58f, 1, 1};
}

void BGManager2D::ScenePre() {
    if (songData.Id() != 1145 || !SelfObj) return;
    SelfObj->SetLocalPosition({0, -4.7f, 0});
    SelfObj->scale = Vec3(0.8f);
}

void BGManager2D::SceneObjMove() {
    switch (songData.Id()) {
        case 1113:
            BF_Anmition::Self_AnmiType = kPlayerIdle;
            Restart(SelfObj, "Start");
            break;
        case 1126: Restart(GfObj, "Idle"); break;
        case 1169:
        case 1170:
        case 1180:
            if (!OtherObj) break;
            Sway(OtherObj1, tween::Y, OtherObj->LocalPosition().y + 1.5f, 1);
            Sway(OtherObj, tween::Y, OtherObj->LocalPosition().y - 1.5f, 1);
            break;
        case 1172:
            if (OtherObj1)
                tween::Path(*OtherObj1, CreateEllipsePath(0.8f, 0.2f), 4, tween::Space::World, true)
                    .SetEase(Ease::Linear)
                    .Loops(kForever);
            if (GfObj) Sway(GfObj, tween::X, GfObj->LocalPosition().x + 1.8f, 2);
            break;
        case 1174:
        case 1175:
        case 1178: SceneFloatBus::PostNotification(GameSceneEvent::SceneUIMaskStart, this, 0); break;
    }
}

std::vector<Vec3> BGManager2D::CreateEllipsePath(float semiMajorAxis, float semiMinorAxis) {
    std::vector<Vec3> points;
    for (int i = 0; i <= 100; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 100;
        points.emplace_back(semiMajorAxis * std::cos(angle), 0, semiMinorAxis * std::sin(angle));
    }
    return points;
}

void BGManager2D::SetSingerSpeed(float speed) {
    for (Object* singer : {SelfObj.Get(), GfObj.Get(), OtherObj.Get()})
        if (Animator* animator = ComponentOf<Animator>(singer)) animator->speed = speed;
}

void BGManager2D::OnLateUpdate() {
    if (!GameManager::IsPlay || !play::BigBox2D::ISMOVE || !ParentObj) return;
    const int id = songData.Id();
    if (songData.SongScene == "scene8") SinkOpponent();
    if (id == 1039 && !ShowTime) DarkenWindows();
    if (!StartRedLight || hud::RevivePanel::IsRevive) return;
    if (id >= 1029 && id <= 1032) FlashRedLight();
    if (id == 1034) PulseBall();
}

void BGManager2D::SinkOpponent() {
    const float share = GameDataUI2D::otherValue;
    if (share < 0.5f || share == nowvalue || !OtherObj) return;
    nowvalue = share;
    KillTweens(*OtherObj);
    tween::Move(*OtherObj, tween::Y, (share - 0.5f) * -4.5f, 1);
}

void BGManager2D::DarkenWindows() {
    const Ref<SpriteRenderer> dark = ComponentOf<SpriteRenderer>(ParentObj->Find("BlackLayer"));
    const double ms = SoundManager::MusicMs();
    const bool closing = ms > 26000 && ms<28000, opening = ms> 34000 && ms<34500, show = ms> 88000 && ms < 97000;
    if (!dark || !(closing || opening || show)) return;

    ShowTime = true;
    const Tween turn = tween::ColorTo(*dark, opening ? kClear : kBlack, 0.5f);
    if (!show) {
        turn.OnComplete([this] { After(this, 4, [this] { ShowTime = false; }); });
        return;
    }
    tween::Sequence(*this).Append(turn).AppendWait(1).Append(tween::ColorTo(*dark, kClear, 0.5f)).OnComplete([this] {
        SceneBus::PostNotification(GameSceneEvent::Note_Belong_Other, this);
        Dad_Anmition::Other_AnmiType = kOpponentShow;
    });
}

void BGManager2D::FlashRedLight() {
    const auto& clip = SoundManager::instance->BgmAudio->Clip();
    if (!clip || SoundManager::MusicMs() <= clip->Length() * 1000 / 2) return;
    StartRedLight = false;
    SpriteRenderer& light = Self().Need<SpriteRenderer>("Mask");
    loop = tween::Sequence(light)
               .Append(tween::Fade(light, 0.3f, 0.3f))
               .Append(tween::Fade(light, 0, 0.1f))
               .Delay(2)
               .Loops(kForever);
}

void BGManager2D::PulseBall() {
    if (!Ball) return;
    StartRedLight = false;
    loop = tween::Scale(*Ball, 0.43f, 0.05f).Delay(0.3f).Loops(kForever, Loop::Yoyo);
}

}  // namespace stage
