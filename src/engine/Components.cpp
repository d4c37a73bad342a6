#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterEngineComponents() {
    Register<Animator>("Animator", Use::Stage);
    Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
