/*
 * Serves scripted replies on loopback. One thread accepts connections and gives each its own
 * thread, which reads a request, asks the script for the reply, sends it and closes. A mutex
 * guards the request list and the script, and a shared stop token ends every wait.
 */
#include "support/ScriptedServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "engine/Log.h"

namespace {

/// False when stopped first.
bool AwaitInput(int socket, const std::stop_token& stop) {
    // The 10 ms limit lets a stop be noticed soon. A hang-up also counts as input, and the read
    // that follows then reports it.
    for (pollfd watch{socket, POLLIN}; !stop.stop_requested();)
        if (poll(&watch, 1, 10) > 0) return true;
    return false;
}

size_t NumberAfter(const std::string& text, std::string_view label) {
    const size_t at = text.find(label);
    // Reading ends at the first character that is no digit, so "Range: bytes=100-" gives 100.
    return at == text.npos ? 0 : std::stoul(text.substr(at + label.size()));
}

bool IsWhole(const std::string& request) {
    const size_t end = request.find("\r\n\r\n");
    // With headers ending at byte 50 and a length of 10, the request is whole at 50 + 4 + 10 = 64
    // bytes.
    return end != request.npos && request.size() >= end + 4 + NumberAfter(request, "Content-Length: ");
}

}  // namespace

size_t ScriptedServer::Request::RangeStart() const { return NumberAfter(text, "Range: bytes="); }

ScriptedServer::ScriptedServer(Script script) : script(std::move(script)), listening(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listening, generic, size) || listen(listening, 64) || getsockname(listening, generic, &size))
        throw engine::Error("no loopback port");
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    listener = std::jthread([this](std::stop_token stop) { Listen(stop); });
}

ScriptedServer::~ScriptedServer() {
    // Replacing the thread requests a stop and joins it, so the socket is no longer in use when it
    // closes.
    listener = {};
    close(listening);
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() {
    const std::lock_guard lock(mutex);
    return requests;
}

void ScriptedServer::Listen(const std::stop_token& stop) {
    // Leaving the function joins these threads, so the listener outlives every conversation.
    std::vector<std::jthread> conversations;
    while (AwaitInput(listening, stop)) {
        conversations.emplace_back([this, stop, connection = accept(listening, nullptr, nullptr)] {
            Converse(connection, stop);
            close(connection);
        });
    }
}

void ScriptedServer::Converse(int connection, const std::stop_token& stop) {
    std::string text;
    for (char block[4096]; !IsWhole(text);) {
        const ssize_t count = AwaitInput(connection, stop) ? read(connection, block, sizeof block) : 0;
        if (count <= 0) return;
        text.append(block, count);
    }
    // Held while the script runs, so a script must not call Requests(), which takes the same lock.
    // It is released before sending, so one slow client does not hold up others.
    std::unique_lock lock(mutex);
    requests.push_back({requests.size(), text});
    const Reply reply = script(requests.back());
    lock.unlock();
    // The flag keeps a client that has already gone from killing the process with SIGPIPE.
    send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
    if (reply.stalls) AwaitInput(connection, stop);
}

ScriptedServer::Reply ScriptedServer::Answer(int status, const std::string& body, const std::string& headers) {
    return {fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

ScriptedServer::Reply ScriptedServer::File(const std::string& content, const Request& request) {
    const size_t start = request.RangeStart(), size = content.size();
    if (start == 0) return Answer(200, content);
    if (start >= size) return Answer(416);
    // A start of 3 in 10 bytes gives "bytes 3-9/10", as the last position is inclusive.
    return Answer(206, content.substr(start), fmt::format("Content-Range: bytes {}-{}/{}\r\n", start, size - 1, size));
}
