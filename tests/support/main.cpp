/*
 * Registers the game's components before any test runs, and logs from warnings up.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::SetLogLevel(engine::LogLevel::Warning);
    app::RegisterComponents();
    return RUN_ALL_TESTS();
}
