/*
 * Writes down each engine hook it receives, by a short name and in order of arrival, then passes
 * that name to a callback a test may set. Its bound fields and action let templates fill it in and
 * let it serve as an action's target.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Binder.h"

/// A component that lets a test hear its hooks and act from within them.
class Probe : public engine::Component {
public:
    void Bind(engine::Binder& bind) override {
        bind.Field("number", number);
        bind.Field("other", other);
        bind.Field("action", action);
        bind.Action("Note", this, &Probe::Note);
    }
    void Note(int value) { number = value; }

    int number = 0;
    engine::Ref<Probe> other;
    engine::Action action;
    std::vector<std::string> heard;
    std::function<void(const std::string& hook)> onHook;

protected:
    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnFirstFrame() override { Hear("first"); }
    void OnUpdate() override { Hear("update"); }
    void OnLateUpdate() override { Hear("late"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
    void OnTriggerEnter(engine::BoxCollider&) override { Hear("enter"); }
    void OnTriggerExit(engine::BoxCollider&) override { Hear("exit"); }

private:
    void Hear(const std::string& hook) {
        // Recorded first, so the callback finds its own hook last in the list. An unset callback
        // is skipped, as calling an empty std::function throws.
        heard.push_back(hook);
        if (onHook) onHook(hook);
    }
};
