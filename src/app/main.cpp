/*
 * Registers the components, then steps the desktop host until Step returns false; a standard
 * exception ends in a message and exit code 1.
 */
#include <cstdio>

#include "app/Game.h"
#include "host/desktop/Desktop.h"

int main() try {
    app::RegisterComponents();
    auto settings = app::GameSettings(host::Desktop::DataFolder());
    settings.useSoundDevice = true;
    host::Desktop desktop(std::move(settings));
    desktop.Launch();
    while (desktop.Step()) {
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "ZAV3D cannot run: %s.\n", error.what());
    return 1;
}
