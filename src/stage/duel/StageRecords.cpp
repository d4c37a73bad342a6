// The numbered stage records of the older 2D songs.
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IsAnyOf.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "hud/GameDataUI2D.h"
#include "play/chart/JsonSong.h"
#include "stage/duel/BGManager2D.h"
#include "stage/duel/BGcameraMove2D.h"
#include "stage/singers/DadFSM.h"

namespace stage {

using namespace core;
using namespace engine;
using hud::GameDataUI2D;

namespace {

// The values are compared with the eventtype read from the chart, so they cannot be renumbered
// freely. A number that has no case in RunRecord does nothing.
enum RecordType {
    kAllLooks = 1,
    kOverlay = 2,
    kOpponentLook = 3,
    kShake = 4,
    kBackdrop = 6,
    kExtraPiece = 7,
    kPlayerAnimation = 8,
    kOpponentAnimation = 9,
    kFocusOpponent = 10,
    kExtraSinger = 11,
    kZoom = 12
};

/// How many milliseconds early a record is when it is armed again after a revive.
double LeadAfterRevive(const SongData& song, const SongData& record) {
    if (song.tag != "garcello" && song.SongScene != "scene44") return 0;
    // A scene37 song reaches this line only by its tag. There the two listed start times get 4500
    // ms, and its other records 4000 ms.
    return song.SongScene == "scene37" && IsAnyOf(record.startTime, {85800.0f, 86400.7f}) ? 4500 : 4000;
}

/// Leaves nothing of the singer to be seen.
void Remove(Piece singer) {
    // Both the controller and the sprite have to go, because an animation left running could draw
    // the singer again.
    singer.TakeOffController();
    if (auto* renderer = singer.Get<SpriteRenderer>()) renderer->sprite = nullptr;
}

}  // namespace

void BGManager2D::ChangeOhterColltor() {
    for (const SongData& record : play::JsonSong::instance->EventsOf(songData)) {
        const double lead = LeadAfterRevive(songData, record);
        // The cue keeps a reference to the record, so the list from EventsOf must stay in place
        // for as long as cues can run. With a lead of 4000, a record at 60000 ms runs at 56000 ms
        // after a revive.
        records.Add(
            record.startTime, [this, &record] { RunRecord(record); }, lead);
        // The end is a cue of its own, so that a revive inside the blackout still lifts it.
        if (record.eventtype == kOverlay && songData.SongScene == "scene38")
            records.Add(
                record.endTime, [this] { ChangeBgReturnMaskEvent(); }, lead);
    }
    records.Arm();
}

// The cues are kept from the first arming and only set against the present music position, so this
// relies on ChangeOhterColltor having filled them.
void BGManager2D::ChangeOhterColltorRevive() { records.Rearm(SoundManager::MusicMs()); }

void BGManager2D::RunRecord(const SongData& record) {
    switch (record.eventtype) {
        case kAllLooks:
            ChangeStartEvent(record.PlayerEnemy);
            ChangeBfcontro(record.PlayerBF);
            ChangeGfcontro(record.PlayerGF);
            break;
        // In scene38 the overlay is a blackout that stays up until the cue at the record's endTime
        // lifts it. Elsewhere ChangeBgEvent handles it alone.
        case kOverlay: songData.SongScene == "scene38" ? ChangeBgMaskEvent() : ChangeBgEvent(); break;
        case kOpponentLook: ChangeStartEvent(record.PlayerEnemy); break;
        case kShake: SceneBus::PostNotification(GameSceneEvent::Shake, this); break;
        case kBackdrop: changeBackgroundEvent(record.assetsName); break;
        case kExtraPiece: changeAddgroundEvent(record.assetsName); break;
        case kPlayerAnimation: ChangeBfAnimator(record.assetsName); break;
        case kOpponentAnimation: ChangeOTAnimator(record.assetsName); break;
        case kFocusOpponent: ChangeCamer(); break;
        case kExtraSinger: MoreBfShow(record.PlayerBF); break;
        case kZoom: CamerConllor(record.assetsName); break;
    }
}

void BGManager2D::ChangeStartEvent(std::string_view player2) {
    const int id = songData.Id();
    // An empty name or "nobody" sends the opponent away: the controller is taken off and the head
    // icon is switched off, with no flash and no new look. Songs 1074 and 1075 ignore such a
    // record.
    if (player2.empty() || player2 == "nobody") {
        if (IsAnyOf(id, {1074, 1075})) return;
        OtherObj.TakeOffController();
        GameDataUI2D::SpecialChangeHead(player2, false);
        return;
    }
    Mask.Fade(0.5f, 0.3f).ThenFade(0, 0.1f);
    DressOpponent(player2);
    // Two songs need an icon whose name differs from the look's. Songs 1074, 1075 and 1079 keep
    // the icon they have, and 1066 gets "blue2" straight after the usual one, so the later call
    // decides.
    const std::string_view icon = id == 1083 ? "boxy-boo" : id == 1084 ? "boxyboo2" : player2;
    if (!IsAnyOf(id, {1074, 1075, 1079})) GameDataUI2D::SpecialChangeHead(icon, true);
    if (id == 1066) GameDataUI2D::SpecialChangeHead("blue2", true);
    if (id == 1076) OtherPostion();
}

void BGManager2D::OtherPostion() {
    OtherObj.SetScale(0.5f);
    OtherObj.Place({1.07f, -4.4f, -1});
    // This switch is static, so it does not belong to one stage object and holds until something
    // sets it again.
    BGcameraMove2D::IsLeftRightMove = false;
    BgObj.Place({1, -2.19f, 2});
}

void BGManager2D::ChangeBfcontro(std::string_view bfname) {
    // An empty name means no change, while "nobf" is the order to remove the player.
    if (bfname.empty()) return;
    if (bfname == "nobf")
        Remove(SelfObj);
    else
        DressPlayer(bfname);
    if (songData.Id() == 1075) GameDataUI2D::SpecialChangeSelfHead(bfname);
}

void BGManager2D::ChangeGfcontro(std::string_view bfname) {
    // Names other than "nogf" change nothing here.
    if (bfname == "nogf") Remove(GfObj);
}

void BGManager2D::ChangeBgMaskEvent() {
    // Get is dereferenced here, hence the test for a stage that has no mask.
    if (Mask) Mask.Get()->layer = 4;
    Mask.Fade(1, 0.3f);
}

void BGManager2D::changeBackgroundEvent(std::string_view bgname) {
    // The pictures are looked up by name in the list that the opponent's dadfsm carries. Without
    // it the present backdrop stays.
    if (dadfsm) BgObj.SetSprite(Named(dadfsm->OtherEnemysBgGround, bgname));
}

void BGManager2D::ChangeCamer() { SceneBus::PostNotification(GameSceneEvent::Note_Belong_Other, this); }

void BGManager2D::CamerConllor(std::string_view name) {
    if (name == "Add Camera Zoom") {
        // The focus goes to the opponent before the zoom is posted. A record that names neither
        // zoom nor return does nothing.
        ChangeCamer();
        SceneBus::PostNotification(GameSceneEvent::Camera_Add_box, this);
    }
    if (name == "CameraReturn") SceneBus::PostNotification(GameSceneEvent::Camera_Return_box, this);
}

// The look swap of song 1033.

void BGManager2D::EventShow(Assets& archive) {
    vignette = ParentObj["vignette"];
    const auto& list = play::JsonSong::instance->EventsOf(songData);
    // The second record names the looks to change into. With fewer than two records no after-looks
    // are read, and SwapLooks needs the controllers of both.
    if (list.size() < 2) return;

    const auto worn = [](Piece singer) {
        const auto* renderer = singer.Get<SpriteRenderer>();
        const auto* animator = singer.Get<Animator>();
        return Look{renderer ? renderer->sprite : nullptr, animator ? animator->Controller() : nullptr};
    };
    const auto stored = [&](const std::string& name) {
        // The folder is that of Player2 for both singers, the player's new look included. With
        // scene "s", Player2 "p" and name "n", the sheet is
        // Assets/Textures/People/s/p/n_assets.png and the controller path ends in
        // n_assets-Generated.controller.
        const auto path =
            fmt::format("Assets/Textures/People/{}/{}/{}_assets", songData.SongScene, songData.Player2, name);
        const auto sheet = archive.Find<SpriteSheet>(path + ".png");
        return Look{sheet && !sheet->sprites.empty() ? sheet->sprites[0] : nullptr,
                    archive.Find<AnimatorController>(path + "-Generated.controller")};
    };
    // A stage need not have a second child by the character's name only to hold the look that "ot" wears anyway.
    initOther = worn(ParentObj[songData.Player2] ? ParentObj[songData.Player2] : OtherObj);
    initSelf = worn(ParentObj[songData.Player1]);
    afterOther = stored(list[1].PlayerEnemy);
    afterSelf = stored(list[1].PlayerBF);
}

void BGManager2D::delyTime() {
    for (const SongData& record : play::JsonSong::instance->EventsOf(songData)) {
        // An overlay record gives one cue. An opponent-look record gives two, one at its start and
        // one at its end, and other types give none. These cues hold only the stage, not the
        // record.
        if (record.eventtype == kOverlay) records.Add(record.startTime, [this] { Awakeevent(); });
        if (record.eventtype != kOpponentLook) continue;
        records.Add(record.startTime, [this] { Startevent(); });
        records.Add(record.endTime, [this] { Enedevent(); });
    }
    records.Arm();
}

void BGManager2D::delyTimeRevieve() { records.Rearm(SoundManager::MusicMs()); }

void BGManager2D::SwapLooks(const Look& other, const Look& self, Color mask, float tinySkinScale) {
    // The swap happens for both singers or for neither, so one missing controller leaves the pair
    // as they are.
    if (!afterOther.controller || !afterSelf.controller) return;
    OtherObj.SetSprite(other.sprite);
    SelfObj.SetSprite(self.sprite);
    OtherObj.Wear(other.controller);
    SelfObj.Wear(self.controller);
    Mask.ColorTo(mask, 0.1f);
    // Skin 10 needs its own scale with each look, so the caller passes the one that suits the look
    // being put on.
    if (SaveData::Instance().skinId == 10) SelfObj.SetScale({tinySkinScale, tinySkinScale, 1});
}

}  // namespace stage
