/*
 * Runs one HTTP exchange to its end on the calling thread with libcurl and passes the answer to
 * the receiver's callbacks. Fetch builds a Transfer, whose Run drives the library in a loop and
 * looks at the stop token, the network and the silence limit between steps. Within that loop the
 * library calls back with header lines, from which EndHeaders picks out the final answer, and then
 * with the body's chunks. What a callback throws is kept in `failure` and thrown again by Run.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/Application.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxHeaderBytes = 128 * 1024;
/// How often a waiting transfer looks at its limits and the device's network.
constexpr int kPollMilliseconds = 50;

// A count rather than a flag, since activities overlap: a WebRequest's work holds one, and the
// Fetch inside it another.
std::atomic<int> activities = 0;

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

/// The loopback addresses, besides those that the device's own settings keep from its proxy.
std::string HostsWithoutProxy() {
    // Setting the option replaces what the library would read from the environment, so the
    // device's list is carried over here. A lone "*" is returned as it is, because it means every
    // host only when it stands by itself.
    const char* own = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    if (own && own == std::string_view("*")) return own;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", own ? own : "");
}

class Transfer {
public:
    // Both arguments are kept by reference and must outlive the transfer.
    Transfer(const HttpRequest& request, const HttpReceiver& receiver) : request(request), receiver(receiver) {
        if (!easy || !multi) throw Error("the HTTP client does not start");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
        // The library copies string options, so temporaries will do here and for the range.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Otherwise a proxy's reply to CONNECT would reach TakeHeader as if it were the server's.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not wait for a name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_USERAGENT, "ZAV3D");
        Set(CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
        Set(CURLOPT_BUFFERSIZE, HttpReceiver::kChunkBytes);
        Set(CURLOPT_HEADERFUNCTION, &Deliver<&Transfer::TakeHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Deliver<&Transfer::TakeChunk>);
        Set(CURLOPT_WRITEDATA, this);
        // A start of 500 asks for "500-". A server may ignore this and send the whole body with
        // status 200 instead of 206; both pass as success, so the receiver has to look at the
        // status.
        if (request.rangeStart > 0) Set(CURLOPT_RANGE, fmt::format("{}-", request.rangeStart).c_str());
        if (request.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        if (request.method == "POST") {
            headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
            Set(CURLOPT_HTTPHEADER, headers.get());
            // With the size given, the form may contain zero bytes. Unlike the strings above, the
            // form's data is not copied, so it must stay unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.form.size()));
            Set(CURLOPT_POSTFIELDS, request.form.data());
        }
        curl_multi_add_handle(multi.get(), easy.get());
    }
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    void Run(const std::stop_token& stop) {
        // A stop from another thread cuts the poll below short, instead of waiting out its
        // interval.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        for (int running = 1; running;) {
            if (stop.stop_requested()) throw Error("abandoned");
            if (App().host.Network() == Reachability::None) throw Error("there is no network");
            Check(curl_multi_perform(multi.get(), &running));
            // Counted from the construction, then from the final headers and each chunk. Redirects
            // and interim answers do not reset it.
            const std::chrono::duration<double> silence = Clock::now() - lastHeard;
            if (running && request.silenceSeconds > 0 && silence.count() > request.silenceSeconds)
                throw Error("the server is silent");
            if (running) Check(curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr));
        }
        // Comes first, because the library's own result would only tell of a failed write.
        if (failure) std::rethrow_exception(failure);
        int queued = 0;
        const CURLcode result = curl_multi_info_read(multi.get(), &queued)->data.result;
        // Declining the body aborts the transfer on purpose, so the error which that causes is not
        // a failure.
        if (result != CURLE_OK && !declined) throw Error("{}", curl_easy_strerror(result));
        if (!answered) throw Error("the server gave no answer");
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }
    static void Check(CURLMcode result) {
        if (result != CURLM_OK) throw Error("{}", curl_multi_strerror(result));
    }

    /// An exception may not pass through the library, so it waits here until the transfer has been aborted.
    template <void (Transfer::*take)(std::string_view)>
    static size_t Deliver(char* data, size_t, size_t size, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        try {
            (self.*take)({data, size});
        } catch (...) {
            self.failure = std::current_exception();
        }
        // A result other than `size` makes the library abort, and this constant differs from any
        // real size, even 0.
        return self.failure || self.declined ? CURL_WRITEFUNC_ERROR : size;
    }

    void TakeHeader(std::string_view line) {
        // The sum runs on through redirects and trailers, so a long chain of answers cannot get
        // round the limit.
        headerBytes += line.size();
        if (headerBytes > kMaxHeaderBytes) throw Error("the answer's headers are too long");
        // Trailers arrive here after the body, when the receiver already has its answer.
        if (answered) return;
        // "Content-Length: 42" is stored as "content-length" with "42"; a repeated name keeps the
        // last value. A status line has no colon and is not blank, so it falls through both
        // branches.
        if (const size_t colon = line.find(':'); colon != line.npos) {
            std::string name(line.substr(0, colon));
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            answer.headers[name] = Trimmed(line.substr(colon + 1));
        } else if (Trimmed(line).empty()) {
            EndHeaders();
        }
    }

    void EndHeaders() {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A 100 or a redirect with a location is followed by another block of headers, so this one
        // is dropped. A 304 without a location is final and throws below.
        const bool anotherFollows = status / 100 == 1 || (status / 100 == 3 && answer.headers.contains("location"));
        if (anotherFollows) return answer.headers.clear();
        if (status / 100 != 2) throw HttpStatusError(int(status));

        answer.status = int(status);
        if (const auto declared = answer.headers.find("content-length"); declared != answer.headers.end())
            answer.length = std::strtoll(declared->second.c_str(), nullptr, 10);
        answered = true;
        lastHeard = Clock::now();
        declined = !receiver.onAnswer(answer);
    }

    void TakeChunk(std::string_view chunk) {
        lastHeard = Clock::now();
        if (answered && receiver.onChunk) receiver.onChunk(chunk);
    }

    const HttpRequest& request;
    const HttpReceiver& receiver;
    // Members go in reverse order, so the easy handle is cleaned up before the header list that it
    // points to.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    HttpAnswer answer;
    size_t headerBytes = 0;
    bool answered = false, declined = false;
    Clock::time_point lastHeard = Clock::now();
    std::exception_ptr failure;
};

}  // namespace

void Fetch(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop) {
    static std::once_flag started;
    // Has to be done before the first handle is made; threads that arrive meanwhile wait for it.
    std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);
    const NetworkActivity activity;
    Transfer(request, receiver).Run(stop);
}

std::string PercentEncode(std::string_view value) {
    // The library takes a length of 0 as a request to measure the string itself, and a view need
    // not end in a zero.
    if (value.empty()) return "";
    char* encoded = curl_easy_escape(nullptr, value.data(), int(value.size()));
    return std::unique_ptr<char, decltype(&curl_free)>(encoded, curl_free).get();
}

NetworkActivity::NetworkActivity() { ++activities; }
NetworkActivity::~NetworkActivity() { --activities; }
bool IsNetworkBusy() { return activities > 0; }

}  // namespace engine
