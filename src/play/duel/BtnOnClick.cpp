/*
 * Passes lane button presses to the held flags of GamePlayController2D and to the touch effect.
 */
#include "play/duel/BtnOnClick.h"

#include "core/SoundManager.h"
#include "engine/scene/Binder.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/TouchEffect.h"

namespace play {

void BtnOnClick::Bind(engine::Binder& bind) {
    bind.Action("Click_Down", this, &BtnOnClick::Click_Down);
    bind.Action("Click_Up", this, &BtnOnClick::Click_Up);
}

void BtnOnClick::Click_Down(int lane) {
    GamePlayController2D& lanes = **GamePlayController2D::instance;
    // While the music plays, a press on an empty lane writes false rather than leaving the flag as
    // it was. The touch effect shows either way.
    lanes.Held(lane) = !core::SoundManager::IsPlaying || lanes.FirstArrow(lane);
    TouchEffect::instance->Press(lane, true);
}

void BtnOnClick::Click_Up(int lane) {
    GamePlayController2D::instance->Held(lane) = false;
    TouchEffect::instance->Press(lane, false);
}

}  // namespace play
