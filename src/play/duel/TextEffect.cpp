#include "play/duel/TextEffect.h"

#include "core/EventManager.h"
#include "core/Singleton.h"
#include "hud/GameDataUI2D.h"
#include "play/duel/NoteObj2D.h"

namespace play {

using namespace core;
using namespace engine;

void UIPool::OnCreate() { ClaimInstance(instance, this); }

Object& UIPool::ReleaseText(const Prefab& prefab, Object& anchor, Vec3 position) {
    Object& text = Take(prefab);
    text.SetParent(&anchor);
    text.MakeLastSibling();
    text.SetWorldPosition(position);
    text.scale = Vec3(1);
    return text;
}

void UIPool::ReturnPoolText(Object& text) {
    text.Need<Image>().color = kWhite;
    Return(text);
}

void TextEffect::Bind(Binder& bind) {
    bind.Field("Perfect", Perfect);
    bind.Field("Cool", Cool);
    bind.Field("Miss", Miss);
    bind.Field("rec", rec);
}

void TextEffect::OnCreate() {
    const auto showOn = [this](GameSceneEvent event, const std::shared_ptr<Prefab>& text) {
        Note2DBus::AddListener(event, this, [this, text](NoteObj2D& note) {
            Object& anchor = *rec[note.Note_Type];
            UIPool::instance->ReleaseText(*text, anchor, anchor.WorldPosition());
        });
    };
    showOn(GameSceneEvent::NotePerfect, Perfect);
    showOn(GameSceneEvent::NoteCool, Cool);
    showOn(GameSceneEvent::NoteMiss, Miss);
}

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
        image.color = kWhite;
    } else {
        const bool bad = blackScreen && blackScreen->sprite && blackScreen->sprite->name == "bad2";
        image.sprite = hud::GameDataUI2D::Combo_num >= kYellowCombo && !bad ? YellowImg : WhileImg;
        if (!blackScreen) return;
    }
    flight = tween::Sequence(Self())
                 .Append(tween::LocalMove(Self(), tween::Y, 30, 1))
                 .Join(tween::Fade(Iserror ? image : *blackScreen, 0, 1))
                 .OnComplete([this] { UIPool::instance->ReturnPoolText(Self()); });
}

void GradeEffect2D::OnDisable() { flight.Kill(); }

}  // namespace play
