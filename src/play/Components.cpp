/*
 * Gives the engine's registry the component classes of the runner and duel modes, along with the
 * chart store. One function hands over a class and a text name per call, in a single pass without
 * branches or state of its own. Adding a component here takes its header and one more `Register`
 * line.
 */
#include "engine/scene/Registry.h"
#include "play/chart/JsonSong.h"
#include "play/duel/BigBox2D.h"
#include "play/duel/BtnOnClick.h"
#include "play/duel/ButtonEffect2D.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/GradeEffect2D.h"
#include "play/duel/NoteEntrance2D.h"
#include "play/duel/NoteManager.h"
#include "play/duel/NoteObj2D.h"
#include "play/duel/NotePool2D.h"
#include "play/duel/NoteTrigger.h"
#include "play/duel/OnlineIcon.h"
#include "play/duel/TextEffect.h"
#include "play/duel/TouchEffect.h"
#include "play/duel/UIPool.h"
#include "play/duel/dodge.h"
#include "play/runner/BigBox.h"
#include "play/runner/ButtonEffect.h"
#include "play/runner/GradeEffect.h"
#include "play/runner/Note.h"
#include "play/runner/NoteEntrance.h"
#include "play/runner/NoteObj.h"
#include "play/runner/TouchControl.h"

namespace play {

using engine::Register;

// Each name is spelled exactly like its class, down to the lower-case `dodge`. The compiler does
// not check that the two agree, so a rename has to change both.
void RegisterComponents() {
    Register<JsonSong>("JsonSong");
    Register<BigBox>("BigBox");
    Register<ButtonEffect>("ButtonEffect");
    Register<GradeEffect>("GradeEffect");
    Register<Note>("Note");
    Register<NoteEntrance>("NoteEntrance");
    Register<NoteObj>("NoteObj");
    Register<TouchControl>("TouchControl");
    Register<BigBox2D>("BigBox2D");
    Register<BtnOnClick>("BtnOnClick");
    Register<ButtonEffect2D>("ButtonEffect2D");
    Register<GamePlayController2D>("GamePlayController2D");
    Register<GradeEffect2D>("GradeEffect2D");
    Register<NoteEntrance2D>("NoteEntrance2D");
    Register<NoteManager>("NoteManager");
    Register<NoteObj2D>("NoteObj2D");
    Register<NotePool2D>("NotePool2D");
    Register<NoteTrigger>("NoteTrigger");
    Register<TextEffect>("TextEffect");
    Register<TouchEffect>("TouchEffect");
    Register<UIPool>("UIPool");
    // These last two pass `engine::Use::Stage`, while the calls above leave that argument at its
    // default.
    Register<OnlineIcon>("OnlineIcon", engine::Use::Stage);
    Register<dodge>("dodge", engine::Use::Stage);
}

}  // namespace play
