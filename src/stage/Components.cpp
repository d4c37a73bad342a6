/*
 * Enters the stage's component classes in the engine's registry, each under a text name, through a
 * single call that covers the cameras, the runner scene, the duel scene and the singers.
 */
#include "engine/scene/Registry.h"
#include "stage/CameraSetting.h"
#include "stage/MainCamera.h"
#include "stage/duel/BGManager2D.h"
#include "stage/duel/BGcameraMove2D.h"
#include "stage/duel/BgMove.h"
#include "stage/duel/PlayController.h"
#include "stage/runner/BGManager.h"
#include "stage/runner/BlackMask.h"
#include "stage/runner/BossChange.h"
#include "stage/runner/CameraShake.h"
#include "stage/runner/HitTrail.h"
#include "stage/runner/PlayerController.h"
#include "stage/runner/ShowModel.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"

namespace stage {

using engine::Register;

// The names are plain strings, separate from the types: renaming a class leaves its old name
// registered until the string is changed too. A new component needs its header included above and
// a line of its own here.
void RegisterComponents() {
    Register<CameraSetting>("CameraSetting");
    Register<MainCamera>("MainCamera");
    Register<CameraAdjustSize>("CameraAdjustSize");
    Register<AddMainCamera>("AddMainCamera");
    Register<BGManager>("BGManager");
    Register<BlackMask>("BlackMask");
    Register<BossChange>("BossChange");
    Register<CameraShake>("CameraShake");
    Register<HitTrail>("HitTrail");
    Register<PlayerController>("PlayerController");
    Register<ShowModel>("ShowModel");
    // The four singer machines, and BgMove and BgMaskArray2D below, are registered with
    // Use::Stage; the other components leave that argument to its default.
    Register<DadFSM>("DadFSM", engine::Use::Stage);
    Register<DadFSM1>("DadFSM1", engine::Use::Stage);
    Register<PlayerFSM>("PlayerFSM", engine::Use::Stage);
    Register<PlayerFSM1>("PlayerFSM1", engine::Use::Stage);
    Register<BGManager2D>("BGManager2D");
    Register<BGcameraMove2D>("BGcameraMove2D");
    Register<PlayController>("PlayController");
    Register<BgMove>("BgMove", engine::Use::Stage);
    Register<BgMaskArray2D>("BgMaskArray2D", engine::Use::Stage);
}

}  // namespace stage
