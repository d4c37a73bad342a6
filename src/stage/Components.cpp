#include "engine/scene/Registry.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"

namespace stage {

using engine::Register;

void RegisterComponents() {
    Register<DadFSM>("DadFSM", engine::Use::Stage);
    Register<DadFSM1>("DadFSM1", engine::Use::Stage);
    Register<PlayerFSM>("PlayerFSM", engine::Use::Stage);
    Register<PlayerFSM1>("PlayerFSM1", engine::Use::Stage);
}

}  // namespace stage
