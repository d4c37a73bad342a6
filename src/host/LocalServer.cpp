/*
 * Answers GET requests for files under one folder, streaming them in chunks. The constructor sets
 * up the handlers, binds a port so that the address is known, then starts the listening thread and
 * waits until it runs; the destructor stops the server and joins that thread. Handlers run on the
 * server's threads and keep their own copies of the folder and the clock function.
 */
#include "host/LocalServer.h"

#include <date/date.h>
#include <httplib.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/assets/Assets.h"

namespace host {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kChunkBytes = 256 * 1024;

// An open end comes as -1, so the size has to be signed: of 100 bytes, "50-" passes and "0-100"
// does not.
bool RangesFit(const httplib::Ranges& ranges, ssize_t size) {
    return std::ranges::all_of(ranges, [&](auto range) { return range.first < size && range.second < size; });
}

/// Streams from disk; the library's own file serving would read a whole archive for each request.
void ServeFile(const std::filesystem::path& site, const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.path.substr(1);
    std::error_code missing;
    const auto size = std::filesystem::file_size(site / name, missing);
    if (!engine::StaysInFolder(name) || missing) {
        response.status = 404;
    } else if (!RangesFit(request.ranges, size)) {
        response.status = 416;
    } else if (size > 0) {
        // Shared because the provider must be copyable and a stream is not.
        auto file = std::make_shared<std::ifstream>(site / name, std::ios::binary);
        // Called with what is left until all is sent: 600 KiB go as 256, 256 and 88. False ends
        // the transfer.
        const auto send = [file, chunk = std::string()](size_t offset, size_t length, httplib::DataSink& sink) mutable {
            chunk.resize(std::min(length, kChunkBytes));
            return file->seekg(offset).read(chunk.data(), chunk.size()) && sink.write(chunk.data(), chunk.size());
        };
        response.set_content_provider(size, "application/octet-stream", send);
    }
}

}  // namespace

LocalServer::LocalServer(const std::filesystem::path& site, std::function<engine::UtcTime()> now)
    : server(std::make_unique<httplib::Server>()) {
    // An idle connection would hold up the end of the run.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    server->Get("/", [](const auto&, auto& response) { response.set_content("ZAV3D\n", "text/plain"); });
    server->Get("/.+", [site](const auto& request, auto& response) { ServeFile(site, request, response); });
    server->set_post_routing_handler([now](const auto&, auto& response) {
        // Whole seconds, or %T would print a fraction.
        const auto second = std::chrono::floor<std::chrono::seconds>(now());
        response.set_header("Date", date::format(std::locale::classic(), "%a, %d %b %Y %T GMT", second));
    });

    const int port = server->bind_to_any_port(kLoopback);
    if (port < 0) throw engine::Error("the local server found no free loopback port");
    url = fmt::format("http://{}:{}", kLoopback, port);
    listener = std::thread([this] { server->listen_after_bind(); });
    // Until then the server would not hear a request to stop.
    while (!server->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    server->stop();
    listener.join();
}

}  // namespace host
