/*
 * Runs each web request on a thread of its own and brings the result over to the WebRequest
 * object. The thread fills a Work by way of Fetch and sets `finished` last; PumpWebRequests polls
 * the listed requests, and Poll then moves the results out and drops the work. A request's public
 * state changes only in Poll, so it needs the pump to be called again and again.
 */
#include "engine/net/WebRequest.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/PerRun.h"

namespace engine {

/// Each request has a thread, since a TLS handshake on the main thread would cost a frame in the middle of a song.
struct WebRequest::Work {
    explicit Work(Options options)
        : thread([this, options = std::move(options)](std::stop_token stop) { Run(options, stop); }) {}

    void Run(const Options& options, std::stop_token stop) {
        const auto onAnswer = [this](const HttpAnswer& head) {
            answer = head;
            return true;
        };
        const auto onChunk = [this](std::string_view chunk) {
            // Checked before appending, so the body never grows past the limit.
            if (body.size() + chunk.size() > kMaxBodyBytes) throw Error("the answer is too long");
            body += chunk;
            // Without a declared length, progress stays 0 until Poll sets it to 1.
            if (answer.length > 0) progress = float(body.size()) / float(answer.length);
        };
        try {
            Fetch(options, {onAnswer, onChunk}, stop);
        } catch (const std::exception& failure) {
            // onAnswer is not called for an error status, so the status is taken from the
            // exception.
            if (const auto* refusal = dynamic_cast<const HttpStatusError*>(&failure)) answer.status = refusal->status;
            error = failure.what();
            body.clear();
        }
        // Must stay the last write: it hands the plain fields over to Poll, which reads them only
        // after seeing it.
        finished = true;
    }

    NetworkActivity activity;
    std::atomic<float> progress = 0;
    std::atomic<bool> finished = false;
    // The thread's own until `finished`.
    HttpAnswer answer;
    std::string body, error;
    // Declared last, so that it starts when the other members exist and goes first: its destructor
    // asks for a stop and joins while they are still there.
    std::jthread thread;
};

/// The requests under way. They end with the run, whoever still holds them.
struct WebRequest::InFlight {
    ~InFlight() {
        for (const auto& entry : requests)
            if (const auto request = entry.lock()) request->work.reset();
    }
    std::vector<std::weak_ptr<WebRequest>> requests;

    static PerRun<InFlight> all;
};

PerRun<WebRequest::InFlight> WebRequest::InFlight::all;

std::shared_ptr<WebRequest> WebRequest::Send(Options options) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(options)));
    // Held weakly, so letting go of a request abandons it.
    InFlight::all->requests.push_back(request);
    return request;
}

WebRequest::WebRequest(Options options) : work(std::make_unique<Work>(std::move(options))) {}
WebRequest::~WebRequest() = default;

void WebRequest::Poll() {
    progress = work->progress;
    if (!work->finished) return;
    status = work->answer.status;
    headers = std::move(work->answer.headers);
    body = std::move(work->body);
    error = std::move(work->error);
    progress = 1;
    isDone = true;
    work.reset();
}

void PumpWebRequests() {
    std::erase_if(WebRequest::InFlight::all->requests, [](const auto& entry) {
        const auto request = entry.lock();
        if (request) request->Poll();
        // A done request has no `work` left and must be off the list before the next Poll.
        return !request || request->isDone;
    });
}

}  // namespace engine
