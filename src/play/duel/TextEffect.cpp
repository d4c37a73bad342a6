/*
 * Listens for the three judgements and has UIPool place the matching text at the anchor of the
 * note's lane.
 */
#include "play/duel/TextEffect.h"

#include "core/EventManager.h"
#include "play/duel/NoteObj2D.h"
#include "play/duel/UIPool.h"

namespace play {

using namespace core;
using namespace engine;

void TextEffect::Bind(Binder& bind) {
    bind.Field("Perfect", Perfect);
    bind.Field("Cool", Cool);
    bind.Field("Miss", Miss);
    bind.Field("rec", rec);
}

void TextEffect::OnCreate() {
    const auto showOn = [this](GameSceneEvent event, const std::shared_ptr<Prefab>& text) {
        // The template is captured by value, which keeps the prefab alive in the listener. The
        // fields must therefore be bound before OnCreate runs.
        Note2DBus::AddListener(event, this, [this, text](NoteObj2D& note) {
            Object& anchor = *rec[note.Note_Type];
            UIPool::instance->ReleaseText(*text, anchor, anchor.WorldPosition());
        });
    };
    showOn(GameSceneEvent::NotePerfect, Perfect);
    showOn(GameSceneEvent::NoteCool, Cool);
    showOn(GameSceneEvent::NoteMiss, Miss);
}

}  // namespace play
