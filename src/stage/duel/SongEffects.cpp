// The effects of single 2D songs, which follow the music or the health bar from frame to frame.
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "hud/GameDataUI2D.h"
#include "hud/RevivePanel.h"
#include "play/duel/BigBox2D.h"
#include "stage/duel/BGManager2D.h"
#include "stage/singers/DadFSM.h"

namespace stage {

using namespace core;
using namespace engine;
using hud::GameDataUI2D;

void BGManager2D::OnLateUpdate() {
    if (!GameManager::IsPlay || !play::BigBox2D::ISMOVE || !ParentObj) return;
    const int id = songData.Id();
    if (songData.SongScene == "scene8") SinkOpponent();
    if (id == 1039 && !ShowTime) DarkenWindows();
    // The two effects above come before this test, so a revive does not hold them back.
    if (!StartRedLight || hud::RevivePanel::IsRevive) return;
    if (id >= 1029 && id <= 1032) FlashRedLight();
    if (id == 1034) PulseBall();
}

void BGManager2D::SinkOpponent() {
    const float share = GameDataUI2D::otherValue;
    if (share < 0.5f || share == nowvalue || !OtherObj) return;
    // The last share is kept so that an unchanged health bar does not restart the move every
    // frame. A share of 0.5 gives height 0, 0.7 gives -0.9 and a full 1 gives -2.25.
    nowvalue = share;
    KillTweens(*OtherObj.Get());
    tween::Move(*OtherObj.Get(), tween::Y, (share - 0.5f) * -4.5f, 1);
}

void BGManager2D::DarkenWindows() {
    const Ref<SpriteRenderer> dark = ParentObj["BlackLayer"].Get<SpriteRenderer>();
    const double ms = SoundManager::MusicMs();
    const auto within = [ms](double from, double to) { return from < ms && ms < to; };
    const bool closing = within(26000, 28000), opening = within(34000, 34500), show = within(88000, 97000);
    if (!dark || !(closing || opening || show)) return;

    // ShowTime blocks a second start. The short turns hold it for 0.5 + 4 seconds, longer than
    // their windows of 2 and 0.5 seconds, so one window starts one turn. The 9-second show window
    // would outlast its tween, and that branch leaves the flag set.
    ShowTime = true;
    // The waits are in the tween, since a death cancels the routines and the dark would never lift.
    const Tween turn = tween::Sequence(*this).Append(tween::ColorTo(*dark, opening ? kClear : kBlack, 0.5f));
    if (!show) {
        turn.AppendWait(4).OnComplete([this] { ShowTime = false; });
        return;
    }
    turn.AppendWait(1).Append(tween::ColorTo(*dark, kClear, 0.5f)).OnComplete([this] {
        SceneBus::PostNotification(GameSceneEvent::Note_Belong_Other, this);
        Dad_Anmition::Other_AnmiType = kOpponentShow;
    });
}

void BGManager2D::FlashRedLight() {
    const auto& clip = SoundManager::instance->BgmAudio->Clip();
    // The light waits for the second half of the track: past 60000 ms in a clip of 120 seconds.
    if (!clip || SoundManager::MusicMs() <= clip->Length() * 1000 / 2) return;
    // Clearing the flag keeps the next frame from starting another endless loop on top of this
    // one.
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
    // Yoyo runs the scale to 0.43 and back again, so the ball needs no second tween to shrink.
    loop = tween::Scale(*Ball.Get(), 0.43f, 0.05f).Delay(0.3f).Loops(kForever, Loop::Yoyo);
}

}  // namespace stage
