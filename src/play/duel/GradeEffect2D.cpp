/*
 * Chooses the look of a judgement text when it is enabled, then animates it and returns it to the
 * pool.
 */
#include "play/duel/GradeEffect2D.h"

#include "engine/scene/Binder.h"
#include "hud/SongHud.h"
#include "play/duel/UIPool.h"

namespace play {

using namespace engine;

void GradeEffect2D::Bind(Binder& bind) {
    bind.Field("Iserror", Iserror);
    bind.Field("WhileImg", WhileImg);
    bind.Field("YellowImg", YellowImg);
    bind.Field("blackScreen", blackScreen);
}

void GradeEffect2D::OnEnable() {
    constexpr int kYellowCombo = 29;
    Image& image = Self().Need<Image>();
    if (Iserror) {
        // The fade of an earlier use left this image transparent, so a reused miss text needs its
        // colour back.
        image.color = kWhite;
    } else {
        // A "bad2" rating keeps the plain look however long the combo is; otherwise a combo of 29
        // is the first to get the yellow one.
        const bool bad = blackScreen && blackScreen->sprite && blackScreen->sprite->name == "bad2";
        image.sprite = hud::SongHud::Combo_num >= kYellowCombo && !bad ? YellowImg : WhileImg;
        if (!blackScreen) return;
    }
    // Join runs the fade alongside the move, and the text goes back once both are done.
    flight = tween::Sequence(Self())
                 .Append(tween::LocalMove(Self(), tween::Y, 30, 1))
                 .Join(tween::Fade(Iserror ? image : *blackScreen, 0, 1))
                 .OnComplete([this] { UIPool::instance->ReturnPoolText(Self()); });
}

// Stops the sequence from acting on an object that is already disabled.
void GradeEffect2D::OnDisable() { flight.Kill(); }

}  // namespace play
