/*
 * Gathers what the engine needs before it can start: the component types of every folder, and
 * settings whose resources lie under the install folder. main registers the components first and
 * then asks for the settings.
 */
#include "app/Game.h"

#include "engine/scene/Registry.h"
#include "host/standins/AdScreen.h"

// Each folder lists its own components, in its Components.cpp.
// clang-format off
namespace core { void RegisterComponents(); }
namespace play { void RegisterComponents(); }
namespace hud { void RegisterComponents(); }
namespace stage { void RegisterComponents(); }
namespace ui { void RegisterComponents(); }
namespace BrevantTools { void RegisterComponents(); }
// clang-format on

namespace app {

void RegisterComponents() {
    engine::RegisterEngineComponents();
    core::RegisterComponents();
    play::RegisterComponents();
    hud::RegisterComponents();
    stage::RegisterComponents();
    ui::RegisterComponents();
    BrevantTools::RegisterComponents();
    engine::Register<host::AdScreen>("AdScreen");
}

std::filesystem::path InstallFolder() {
    // For a program at /games/zav/bin/run, the first parent_path gives /games/zav/bin and the
    // second /games/zav. read_symlink throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

engine::Application::Settings GameSettings(std::filesystem::path dataFolder) {
    return {.resourcesFolder = InstallFolder() / "resources",
            .dataFolder = std::move(dataFolder),
            .scenes = {"Scenes/Start", "Scenes/Menu", "Scenes/Play3D", "Scenes/Play2D"}};
}

}  // namespace app
