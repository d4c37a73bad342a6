#pragma once

#include "core/Singleton.h"
#include "engine/ui/Canvas.h"

namespace stage {

/// Marks the camera of the menus, which lives for the whole run.
class MainCamera : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<MainCamera>> _instance;

protected:
    void OnCreate() override {
        if (core::ClaimInstance(_instance, this)) Self().KeepAcrossScenes();
    }
};

/// Looks up the canvas of its object, and does no more.
class AddMainCamera : public engine::Component {
protected:
    void OnFirstFrame() override { canvas = Self().Get<engine::Canvas>(); }

private:
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace stage
