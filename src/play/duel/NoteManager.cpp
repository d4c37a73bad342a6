#include "play/duel/NoteManager.h"

#include "core/EventManager.h"
#include "play/chart/NoteData.h"
#include "play/duel/NoteObj2D.h"

namespace play {

using namespace core;

void NoteManager::OnCreate() {
    // The last song may have ended on a miss or an alternate note.
    for (int lane = 0; lane < kLaneCount; ++lane) NoteObj2D::IsMiss(lane) = false;
    NoteObj2D::Is_Alt = false;

    Note2DBus::AddListener(GameSceneEvent::NoteMiss, this, [](NoteObj2D& note) {
        if (note.Note_Who) NoteObj2D::IsMiss(note.Note_Type) = true;
    });
    Note2DBus::AddListener(GameSceneEvent::NoteTrigger, this, [](NoteObj2D& note) { note.Trigger(); });
    Note2DBus::AddListener(GameSceneEvent::Note_Btn_Up, this, [](NoteObj2D& note) { note.IsKeepDown = false; });
}

}  // namespace play
