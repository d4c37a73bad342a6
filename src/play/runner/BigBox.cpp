/*
 * Moves the carrier while NotesRun allows it, and resets NoteEntrance's shared index and list when
 * disabled.
 */
#include "play/runner/BigBox.h"

#include "play/runner/NoteEntrance.h"

namespace play {

void BigBox::OnUpdate() {
    if (!NotesRun()) return;
    Advance();
    ISMOVE = true;
}

void BigBox::OnDisable() {
    NoteCarrier::OnDisable();
    NoteEntrance::index = 0;
    NoteEntrance::NoteList->clear();
}

}  // namespace play
