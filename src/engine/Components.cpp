#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterEngineComponents() {
    Register<Animator>("Animator", Use::Stage);
    Register<AudioSource>("AudioSource", Use::Stage);
    Register<VideoPlayer>("VideoPlayer");
    Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
