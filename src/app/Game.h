#pragma once

#include "core/Config.h"
#include "engine/Application.h"

namespace app {

/// Makes every component known to the templates.
void RegisterComponents();

/// The values that this build was configured with.
core::Config BuiltConfig();

/// The folder that holds bin/, resources/ and site/, found from the running program.
std::filesystem::path InstallFolder();

/// The game's scenes and resources, with this data folder.
engine::Application::Settings GameSettings(std::filesystem::path dataFolder);

}  // namespace app
