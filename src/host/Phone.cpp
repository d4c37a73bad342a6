#include "host/Phone.h"

#include "app/Game.h"
#include "engine/Log.h"
#include "host/LocalServer.h"

namespace host {

namespace {
engine::PerRun<Phone*> current;
}

Phone::Phone(engine::Host& host, std::string server) {
    core::Config config = app::BuiltConfig();
    if (!server.empty()) {
        config.ClearAddresses();
    } else if (config.LacksAnAddress()) {
        localServer = std::make_unique<LocalServer>(app::InstallFolder() / "site", [&host] { return host.Now(); });
        server = localServer->Url();
    }
    // Still empty when no server was given and the built addresses are complete.
    config.UseServer(server);
    core::Config::Current() = config;

    BrevantTools::AndroidBridge::current = &android;
    BrevantTools::ReviewKit::current = &review;
    current = this;
}

// Defined here, where LocalServer is complete, as deleting it requires.
Phone::~Phone() = default;

Phone& Phone::Current() {
    if (!current) throw engine::Error("the game has not been launched");
    return **current;
}

}  // namespace host
