/*
 * Enters the engine's component types in the registry, each under a fixed text name. The name is a
 * literal apart from the type, so renaming a class does not change the name it is registered
 * under. Some entries pass `Use::Stage`, and the others leave that argument at its default.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Opaque.h"

namespace engine {

void RegisterEngineComponents() {
    Register<Animator>("Animator", Use::Stage);
    Register<AudioSource>("AudioSource", Use::Stage);
    // No `Use::Stage` here, nor for BoxCollider, Camera, Opaque, CameraView, Slider and
    // ScrollView.
    Register<VideoPlayer>("VideoPlayer");
    Register<BoxCollider>("BoxCollider");

    Register<Camera>("Camera");
    Register<Light>("Light", Use::Stage);
    Register<SpriteRenderer>("SpriteRenderer", Use::Stage);
    Register<MeshRenderer>("MeshRenderer", Use::Stage);
    Register<ParticleSystem>("ParticleSystem", Use::Stage);
    Register<Trail>("Trail", Use::Stage);
    Register<Canvas>("Canvas", Use::Stage);
    Register<CanvasGroup>("CanvasGroup", Use::Stage);
    Register<Image>("Image", Use::Stage);
    Register<Text>("Text", Use::Stage);
    Register<Mask>("Mask", Use::Stage);
    Register<Opaque>("Opaque");
    Register<Button>("Button", Use::Stage);
    Register<PointerArea>("PointerArea", Use::Stage);
    Register<CameraView>("CameraView");
    Register<Slider>("Slider");
    Register<ScrollView>("ScrollView");
}

}  // namespace engine
