/*
 * Uploads a file as a form with one part, each upload on a thread of its own. The thread builds
 * the whole form in memory, posts it, gathers the reply chunk by chunk and hands it to the
 * callback.
 */
#include "toolkit/net/HTTPTool.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/net/WebRequest.h"

namespace BrevantTools {

using namespace engine;

namespace {

// Destroying a jthread requests its stop and joins it, so dropping this list waits for the uploads
// still running.
PerRun<std::vector<std::jthread>> uploads;

std::string Upload(const std::string& url, const std::filesystem::path& file, std::stop_token stop) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // The form and the content type must carry the same boundary; inside the form two more dashes
    // precede it.
    const std::string boundary = fmt::format("---------------------------{:x}", ticks);
    const std::string form = fmt::format(
        "--{0}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"{1}\"\r\n"
        "Content-Type: text/plain\r\n\r\n{2}\r\n--{0}--\r\n",
        boundary, PercentEncode(file.filename().string()), ReadFile(file, WebRequest::kMaxBodyBytes));

    std::string reply;
    const auto keep = [&](std::string_view chunk) {
        reply += chunk;
        if (reply.size() > WebRequest::kMaxBodyBytes) throw Error("the answer is too long");
    };
    Fetch({.url = url, .method = "POST", .form = form, .contentType = "multipart/form-data; boundary=" + boundary},
          {.onChunk = keep}, stop);
    return reply;
}

}  // namespace

void HTTPTool::Upload_Request_Thread(const std::string& url, const std::filesystem::path& file,
                                     std::function<void(const std::string&)> callback) {
    // Captures copies, because the thread goes on after this call has returned.
    uploads->emplace_back([=](std::stop_token stop) {
        try {
            callback(Upload(url, file, stop));
        } catch (const std::exception& error) {
            LogError("{}: {}", url, error.what());
        }
    });
}

}  // namespace BrevantTools
