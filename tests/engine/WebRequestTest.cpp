/*
 * Checks web requests against servers run by the test itself: files and ranges, redirects, size
 * limits, the proxy and a lost network. Requests are worked on while the host is stepped, so the
 * fixture steps it until a request reports that it is done. The last test covers the queue that
 * carries work from other threads to the main one.
 */
#include "engine/net/WebRequest.h"

#include "engine/MainThread.h"
#include "host/LocalServer.h"
#include "support/Platform.h"
#include "support/ScriptedServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class ThreadedWeb : public testing::Test {
protected:
    // Returns the request whether it succeeded or failed, so callers look at its status or error
    // themselves.
    std::shared_ptr<WebRequest> Finish(WebRequest::Options options) {
        const auto request = WebRequest::Send(std::move(options));
        EXPECT_TRUE(StepUntil(host, [&] { return request->isDone; }));
        return request;
    }

    host::Headless host{{.now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 31)}};
    const host::TemporaryFolder folder;
};

}  // namespace

TEST_F(ThreadedWeb, TheLocalServerServesFilesRangesAndTheHostsTime) {
    const std::string song = Noise(700'000);
    WriteBytes(folder.path / "site/a/song", song);
    WriteBytes(folder.path / "secret", "secret");
    const host::LocalServer server(folder.path / "site", [&] { return host.Now(); });

    EXPECT_TRUE(Finish({server.Url() + "/a/song"})->body == song);
    const auto rest = Finish({.url = server.Url() + "/a/song", .rangeStart = 300'001});
    // The range runs to the last byte, which is the size less one. A start at the size itself, as
    // tried below, has nothing to give and answers 416.
    EXPECT_EQ(rest->headers["content-range"], "bytes 300001-699999/700000");
    EXPECT_TRUE(rest->body == song.substr(300'001));
    EXPECT_EQ(Finish({.url = server.Url() + "/a/song", .rangeStart = 700'000})->status, 416);
    for (const std::string& path :
         {std::string("/a"), {"/absent"}, {"/%2e%2e/secret"}, "/" + (folder.path / "secret").string()})
        EXPECT_EQ(Finish({server.Url() + path})->status, 404) << path;

    host.Wait(120);
    const auto probe = Finish({server.Url(), "HEAD"});
    EXPECT_EQ(probe->error, "");
    // The host's clock started at midnight and moved on 120 s. The requests above took some frames
    // too, so the seconds are left open.
    EXPECT_THAT(probe->headers["date"], testing::MatchesRegex("Thu, 31 Jan 2030 00:02:.. GMT"));
    EXPECT_FALSE(IsNetworkBusy());
}

TEST_F(ThreadedWeb, FollowsRedirectsToHttpOnlyAndBoundsWhatItKeeps) {
    WriteBytes(folder.path / "secret", "secret");
    const std::string local = "file://" + (folder.path / "secret").string();
    ScriptedServer server([&](const ScriptedServer::Request& request) {
        // The redirect has a body of its own, which must not end up in the result.
        if (request.text.starts_with("GET /moved")) return ScriptedServer::Answer(302, "see", "Location: /here\r\n");
        if (request.text.starts_with("GET /file"))
            return ScriptedServer::Answer(302, "", "Location: " + local + "\r\n");
        if (request.text.starts_with("GET /loop")) return ScriptedServer::Answer(302, "", "Location: /loop\r\n");
        if (request.text.starts_with("GET /huge"))
            return ScriptedServer::Answer(200, std::string(WebRequest::kMaxBodyBytes + 1, 'x'));
        return ScriptedServer::Answer(200, "arrived");
    });
    EXPECT_EQ(Finish({server.Url() + "/moved"})->body, "arrived");
    for (const std::string& url : {local, server.Url() + "/file", server.Url() + "/loop", server.Url() + "/huge"}) {
        const auto request = Finish({url});
        EXPECT_NE(request->error, "") << url;
        // A failed request keeps no body, neither the local file's text nor the part of the huge
        // answer that had arrived.
        EXPECT_EQ(request->body.size(), 0) << url;
    }
}

TEST_F(ThreadedWeb, LoopbackBypassesTheProxy) {
    ScriptedServer server([](auto&) { return ScriptedServer::Answer(200, "direct"); });
    ScriptedServer proxy([](auto&) { return ScriptedServer::Answer(200, "proxied"); });
    setenv("http_proxy", proxy.Url().c_str(), 1);
    EXPECT_EQ(Finish({server.Url()})->body, "direct");
    // Names under .invalid never resolve, so this answer can only have come through the proxy.
    EXPECT_EQ(Finish({"http://songs.invalid/"})->body, "proxied");
    // The environment belongs to the whole process, so later tests would otherwise go through a
    // proxy that is gone.
    unsetenv("http_proxy");
}

TEST_F(ThreadedWeb, ARequestEndsWhenDroppedOrWhenTheNetworkGoes) {
    ScriptedServer server([](auto&) { return ScriptedServer::Reply{.stalls = true}; });
    auto dropped = WebRequest::Send({server.Url()});
    const auto cutOff = WebRequest::Send({server.Url()});
    // Both requests must have reached the server first, so that they are ended while waiting for
    // an answer.
    ASSERT_TRUE(StepUntil(host, [&] { return server.Requests().size() == 2; }));
    // Lets go of the test's only reference; the other request is kept and has to end with an error
    // state of its own.
    dropped.reset();
    host.network = Reachability::None;
    ASSERT_TRUE(StepUntil(
        host, [&] { return cutOff->isDone; }, 3));
    EXPECT_THAT(Finish({server.Url()})->error, HasSubstr("no network"));
    // Still two: the request made without a network never reached the server.
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_FALSE(IsNetworkBusy());
}

TEST_F(ThreadedWeb, WorkFromOtherThreadsRunsInALaterFrameInOrder) {
    std::vector<int> done;
    std::jthread([&] {
        // Queues the 3 from within queued work. It is put in line during the first step, so it
        // waits for the second one although it was started before 1 and 2.
        RunOnMainThread([&] { RunOnMainThread([&] { done.push_back(3); }); });
        // The number is captured by value, as the loop variable is gone by the time the work runs.
        for (int step : {1, 2}) RunOnMainThread([&done, step] { done.push_back(step); });
    }).join();
    host.Step();
    EXPECT_THAT(done, testing::ElementsAre(1, 2));
    host.Step();
    EXPECT_THAT(done, testing::ElementsAre(1, 2, 3));
}
