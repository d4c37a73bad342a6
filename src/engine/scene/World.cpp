/*
 * Holds the object tree of a run, the list of live components that frame calls go through, and the
 * switching of scenes. Destruction takes two steps: Doom only queues an object, and DestroyDoomed
 * silences the queued trees before it frees them. A component that leaves the live list becomes a
 * null gap, so indexes stay valid while hooks run, and DestroyDoomed closes the gaps later. A
 * scene load moves on by one stage with each StepSceneLoad call.
 */
#include "engine/scene/World.h"

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<Object> root;
    /// In the order of enabling; one that left is null until the frame's end.
    std::vector<Component*> live;
    bool hasGaps = false, hasNewcomers = false;
    std::vector<Ref<Object>> doomed;

    int sceneIndex = -1, loadIndex = -1;
    std::shared_ptr<SceneLoad> load;
    std::vector<std::function<void()>> unloadListeners;
};
PerRun<State> state;

std::shared_ptr<Prefab> SceneTemplate(int buildIndex) {
    return Resources().Load<Prefab>(App().settings.scenes.at(buildIndex));
}

// Depth first: each active child is tried as the start of the whole path, then searched below. For
// "Canvas/GameDataUI" a child named "Canvas" is asked for "GameDataUI"; if that fails or is
// inactive, the search goes on inside it.
Object* FindBelow(const Object& parent, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (Object* child : parent.Children()) {
        if (!child->IsActiveInTree()) continue;
        Object* found =
            child->name == first ? child->Find(path.substr(std::min(first.size() + 1, path.size()))) : nullptr;
        if (!found || !found->IsActiveInTree()) found = FindBelow(*child, path);
        if (found) return found;
    }
    return nullptr;
}

/// Calls on the components that are live now; those enabled meanwhile are left out.
template <class Call>
void ForEachLive(Call call) {
    // Hooks may list components and make the vector grow, so it is walked by index up to the first
    // count.
    const std::vector<Component*>& live = state->live;
    for (size_t i = 0, count = live.size(); i < count; ++i)
        if (live[i]) Guarded([&] { call(*live[i]); });
}

}  // namespace

Object& World::Root() {
    if (!state->root) {
        state->root.reset(new Object);
        state->root->activeInTree = true;
    }
    return *state->root;
}

Object* World::Find(std::string_view path) { return FindBelow(Root(), path); }

int World::SceneIndex() { return state->sceneIndex; }

void World::OnSceneUnloaded(std::function<void()> listener) { state->unloadListeners.push_back(std::move(listener)); }

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex) {
    if (state->load) state->load->cancelled = true;
    state->loadIndex = buildIndex;
    return state->load = std::make_shared<SceneLoad>();
}

void World::StepSceneLoad() {
    const std::shared_ptr<SceneLoad> load = state->load;
    if (!load) return;
    if (load->cancelled) {
        state->load = nullptr;
    } else if (load->progress == 0) {
        Guarded([] { SceneTemplate(state->loadIndex); });
        load->progress = 0.9f;
    } else if (load->allowActivation) {
        // Cleared first, so that a load requested while the new scene starts is kept.
        state->load = nullptr;
        LoadScene(state->loadIndex);
        load->progress = 1;
    }
}

void World::LoadScene(int buildIndex) {
    if (state->sceneIndex >= 0) {
        for (Object* object : Root().children)
            if (!object->persistent) object->Destroy();
        DestroyDoomed();
        // Each listener is copied before its call, because it may add another and move the vector.
        for (size_t i = 0; i < state->unloadListeners.size(); ++i) Guarded(std::function(state->unloadListeners[i]));
    }
    state->sceneIndex = buildIndex;
    Guarded([&] { SceneTemplate(buildIndex)->InstantiateScene(); });
}

void World::List(Component& component) {
    component.slot = static_cast<int>(state->live.size());
    state->live.push_back(&component);
    state->hasNewcomers |= !component.started;
}

void World::Unlist(Component& component) {
    state->live[component.slot] = nullptr;
    state->hasGaps = true;
}

void World::RunFirstFrames() {
    // A first frame may enable further components, which ForEachLive leaves out, so passes repeat
    // until no newcomer is listed.
    while (std::exchange(state->hasNewcomers, false))
        ForEachLive([](Component& component) {
            if (!std::exchange(component.started, true)) component.OnFirstFrame();
        });
}

void World::RunStep(Component::Step step) {
    const auto hook = step == Component::kPhysics  ? &Component::OnPhysicsStep
                      : step == Component::kUpdate ? &Component::OnUpdate
                                                   : &Component::OnLateUpdate;
    ForEachLive([=](Component& component) {
        // Components enabled during a frame wait until RunFirstFrames has started them.
        if (component.started && (component.steps & step)) (component.*hook)();
    });
}

void World::NotifyPause(bool paused) {
    ForEachLive([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

void World::Doom(Object& object) { state->doomed.emplace_back(object); }

void World::DestroyDoomed() {
    // All go quiet before any is freed, so that the hooks of one may still use another.
    for (size_t i = 0; i < state->doomed.size(); ++i)
        if (Object* object = state->doomed[i]; object && !std::exchange(object->destroyed, true)) {
            object->SyncActivity();
            // An object doomed twice or along with its parent gets OnDestroy once, as `created` is
            // cleared first.
            for (Component* component : object->AllInChildren<Component>())
                if (std::exchange(component->created, false)) Guarded([=] { component->OnDestroy(); });
        }
    if (!state->doomed.empty()) Scheduler::Sweep();
    // An object freed together with an earlier one reads as an empty Ref here and is not freed
    // again.
    for (const Ref<Object>& object : std::exchange(state->doomed, {}))
        if (object) DestroyNow(*object);

    if (!std::exchange(state->hasGaps, false)) return;
    // Closing the gaps moves later components down: in A, null, C the slot of C goes from 2 to 1.
    // No walk over the list may be under way.
    std::erase(state->live, nullptr);
    for (int slot = 0; Component * component : state->live) component->slot = slot++;
}

// Skips the quieting that DestroyDoomed does first; the object must have a parent.
void World::DestroyNow(Object& object) {
    std::erase(object.parent->children, &object);
    delete &object;
}

void World::Shutdown() {
    // The latest first: a play scene goes before the services that it uses.
    while (!Root().children.empty()) {
        Root().children.back()->Destroy();
        DestroyDoomed();
    }
}

}  // namespace engine
