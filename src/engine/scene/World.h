#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

/// A scene being loaded. When it activates it replaces the current scene; a later load supersedes it.
struct SceneLoad {
    /// 0.9 once it is loaded and waits for activation, 1 when it has activated.
    float progress = 0;
    bool allowActivation = true;
    /// Set it to abandon a load that has not activated.
    bool cancelled = false;
    bool IsDone() const { return progress >= 1; }
};

/// The object tree of the run and the scene that fills it.
class World {
public:
    /// The nameless object above all top-level ones.
    static Object& Root();
    /// The first active object anywhere that the path ("Canvas/GameDataUI") leads to, or null.
    static Object* Find(std::string_view path);

    /// Loads in the next frame and, unless held, activates at the start of the one after.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    /// The current scene's build index; -1 before the launch.
    static int SceneIndex();
    /// Called for the rest of the run whenever a scene's objects have been destroyed.
    static void OnSceneUnloaded(std::function<void()> listener);

private:
    friend class Application;
    friend class Component;
    friend class Object;
    friend class Prefab;
    static void LoadScene(int buildIndex);
    static void StepSceneLoad();
    static void RunFirstFrames();
    static void RunStep(Component::Step step);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void DestroyDoomed();
    static void Shutdown();

    static void List(Component& component);
    static void Unlist(Component& component);
    static void Doom(Object& object);
    static void DestroyNow(Object& object);
};

}  // namespace engine
