#include "engine/scene/Registry.h"
#include "play/chart/JsonSong.h"
#include "play/runner/BigBox.h"
#include "play/runner/ButtonEffect.h"
#include "play/runner/GradeEffect.h"
#include "play/runner/Note.h"
#include "play/runner/NoteEntrance.h"
#include "play/runner/NoteObj.h"
#include "play/runner/TouchControl.h"

namespace play {

using engine::Register;

void RegisterComponents() {
    Register<JsonSong>("JsonSong");
    Register<BigBox>("BigBox");
    Register<ButtonEffect>("ButtonEffect");
    Register<GradeEffect>("GradeEffect");
    Register<Note>("Note");
    Register<NoteEntrance>("NoteEntrance");
    Register<NoteObj>("NoteObj");
    Register<TouchControl>("TouchControl");
}

}  // namespace play
