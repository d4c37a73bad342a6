#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback server that answers with whatever bytes a test dictates, well-formed or not.
class ScriptedServer {
public:
    struct Request {
        /// How many came before it.
        size_t index;
        /// Request line, headers and body.
        std::string text;
        /// The first byte of the range asked for; 0 without one.
        size_t RangeStart() const;
    };
    struct Reply {
        std::string bytes;
        /// Keeps the connection open and silent afterwards.
        bool stalls = false;
    };
    /// Called on the server's threads, one call at a time.
    using Script = std::function<Reply(const Request&)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    const std::string& Url() const { return url; }
    std::vector<Request> Requests();

    /// A well-formed answer; each extra header ends with its "\r\n".
    static Reply Answer(int status, const std::string& body = "", const std::string& headers = "");
    /// What a good server answers for a file of this content, byte ranges included.
    static Reply File(const std::string& content, const Request& request);

private:
    void Listen(const std::stop_token& stop);
    void Converse(int connection, const std::stop_token& stop);

    Script script;
    int listening;
    std::string url;
    std::mutex mutex;
    std::vector<Request> requests;
    std::jthread listener;
};
