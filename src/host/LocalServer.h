#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Application.h"

namespace httplib {
class Server;
}

namespace host {

/// Serves a folder of static files on a free loopback port, from threads of its own.
class LocalServer {
public:
    /// `now` gives the "Date" header and is called from those threads.
    LocalServer(const std::filesystem::path& site, std::function<engine::UtcTime()> now);
    ~LocalServer();

    /// Without a final "/".
    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::string url;
};

}  // namespace host
