#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Object.h"

namespace engine {

/// Plays a controller on its object and those below. It starts from the default states whenever it is enabled or
/// given a controller. Without a controller, or asked for a state that it lacks, it does nothing.
/// Fields: controller, speed, realTime.
class Animator : public Component {
public:
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;
    void Bind(Binder& bind) override;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    void SetController(std::shared_ptr<AnimatorController> to);

    /// Enters the state, unless it is the one playing.
    void Play(std::string_view state, int layer = kAnyLayer);
    /// Enters the state from its beginning, even if it is the one playing. `onComplete` runs when it has played through
    /// once; it is dropped if the layer is given another state first.
    void Restart(std::string_view state, int layer = kAnyLayer, std::function<void()> onComplete = {});
    /// Replaces the completion of the state that is playing.
    void OnComplete(std::function<void()> onComplete, int layer = 0);
    /// Back to the template's pose and the default states.
    void Reset();

    bool HasState(std::string_view state, int layer = 0) const;
    /// The layer's state: its name ("" without one), its length in seconds, and how many lengths it has played.
    std::string_view StateName(int layer = 0) const;
    float StateLength(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    int LayerCount() const;
    void SetLayerWeight(int layer, float weight);

    float speed = 1;
    /// Runs while the game is paused.
    bool realTime = false;

    /// For the application.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing;
    struct Binding;
    Playing* LayerOf(std::string_view state, int layer);
    const Playing* At(int layer) const;
    void Enter(Playing& layer, int state);
    void Advance(double seconds);
    void Pose(bool withFrames);
    void Leave(const Playing& layer);
    void FindBindings();

    std::shared_ptr<AnimatorController> controller;
    std::vector<Playing> playing;
    /// By the controller's channels; found when the animator first runs with it.
    std::vector<Binding> bindings;
};

}  // namespace engine
