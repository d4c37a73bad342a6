/*
 * Runs the download manager against scripted servers that cut, stall, mislabel or refuse, and
 * checks the file on disk, the callbacks and the requests made. A Job puts one unit into the
 * manager and records what its callbacks report; the fixture steps frames and calls Update, which
 * the waiting helpers rely on to see progress. The first request of a download asks for the size
 * and the later ones fetch bytes, so scripts choose their misbehaviour by the request index,
 * counted from 0. Unfinished bytes live in a .temp file beside the target, and several tests plant
 * or measure that file to see where a download resumes.
 */
#include "engine/net/Http.h"
#include "support/Platform.h"
#include "support/ScriptedServer.h"
#include "toolkit/net/MD5Utils.h"
#include "ui/loading/DownloadMgr.h"

using namespace engine;
using namespace ui;
namespace fs = std::filesystem;
using Request = ScriptedServer::Request;
using Reply = ScriptedServer::Reply;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Longer than the cuts of 70,000 and 200,000 bytes used below, so a cut body needs more than one
// connection.
const std::string kSong = Noise(300'000);

Reply Good(const Request& request) { return ScriptedServer::File(kSong, request); }

/// A good answer that breaks off after about this many bytes.
Reply Cut(const Request& request, size_t bytes, bool stalls = false) {
    // The count covers the headers too, and a count past the end leaves the answer whole. That is
    // how the last, short remainder of a resumed song gets through a server that cuts each answer.
    return {Good(request).bytes.substr(0, bytes), stalls};
}

/// An answer whose end is told only by the end of the connection.
Reply Undeclared(const std::string& body) { return {"HTTP/1.1 200 OK\r\n\r\n" + body}; }

/// A download and what its callbacks have heard.
struct Job {
    // The callbacks capture `this`, so a Job must stay at one address while its download is known
    // to the manager. They are added after DownloadAsync, which relies on nothing being reported
    // before the next Update.
    Job(const ScriptedServer& server, const fs::path& target, const std::string& md5 = "") {
        unit->downUrl = server.Url() + "/song";
        unit->savePath = target;
        unit->md5 = md5;
        DownloadMgr::Instance().DownloadAsync(unit);
        unit->progressFun.push_back([this](auto&, int bytes, int) { progress = bytes; });
        unit->completeFun.push_back([this](auto&) { ++completions; });
        unit->errorFun.push_back([this](auto&, const std::string& message) { errors.push_back(message); });
    }
    // Takes the unit out of the manager before the counters that its callbacks write to are gone.
    ~Job() { DownloadMgr::Instance().DeleteDownload(*unit); }
    bool HasEnded() const { return completions > 0 || !errors.empty(); }

    const std::shared_ptr<DownloadUnit> unit = std::make_shared<DownloadUnit>();
    // `progress` is overwritten rather than summed, so after a resume it must still count from the
    // start of the file.
    int progress = 0, completions = 0;
    std::vector<std::string> errors;
};

class ThreadedDownload : public testing::Test {
protected:
    /// Runs frames as the loading panel does.
    bool UpdateUntil(const std::function<bool()>& condition) {
        // Update sits inside the condition so that callbacks run before the condition is looked
        // at.
        return StepUntil(*host, [&] {
            DownloadMgr::Instance().Update();
            return condition();
        });
    }
    // Waits for the workers to end, then updates once more: a worker may finish between the last
    // Update and the busy check, and its final events would otherwise stay undelivered. A failed
    // ASSERT here leaves just this helper, not the test.
    void Settle() {
        ASSERT_TRUE(UpdateUntil([] { return !IsNetworkBusy(); }));
        DownloadMgr::Instance().Update();
    }
    void ExpectDelivered(const Job& job) {
        ASSERT_TRUE(UpdateUntil([&] { return job.completions > 0; }));
        // Settling before the count is checked gives a second, wrong completion the chance to show
        // up.
        Settle();
        EXPECT_EQ(job.completions, 1);
        EXPECT_EQ(job.progress, kSong.size());
        // Compared as a bool because EXPECT_EQ would print both 300,000-byte strings on failure.
        EXPECT_TRUE(ReadBytes(job.unit->savePath) == kSong);
        EXPECT_FALSE(fs::exists(temp));
    }

    const host::TemporaryFolder folder;
    const fs::path target = folder.path / "2D/song", temp = folder.path / "2D/song.temp";
    // Optional so that a test can quit and start again; declared last so that it is destroyed
    // before the folder is removed.
    std::optional<host::Headless> host{std::in_place};
};

}  // namespace

TEST_F(ThreadedDownload, EndsByteEqualDespiteAnUnreliableServer) {
    // Request 0 learns the size of 300,000, which is what exposes an undeclared body of 1,000 or
    // 400,000 bytes that otherwise ends normally. The page of the right size can be told by its
    // status alone. In "sends another range" request 1 brings about 200,000 bytes, request 2
    // answers from byte 5 instead of the offset asked for, and request 3 fits the remainder into
    // one answer.
    const std::map<std::string, ScriptedServer::Script> servers{
        {"sound", Good},
        {"cuts every connection", [](auto& request) { return Cut(request, 70'000); }},
        {"cuts, then ignores ranges",
         [](auto& request) { return request.index < 2 ? Cut(request, 70'000) : ScriptedServer::Answer(200, kSong); }},
        {"ends an undeclared body early",
         [](auto& request) { return request.index == 1 ? Undeclared(kSong.substr(0, 1000)) : Good(request); }},
        {"sends too much",
         [](auto& request) { return request.index == 1 ? Undeclared(std::string(400'000, 'x')) : Good(request); }},
        {"fails in the middle with a page of the right size",
         [](auto& request) {
             return request.index == 1 ? ScriptedServer::Answer(500, std::string(kSong.size(), 'x')) : Good(request);
         }},
        {"sends another range",
         [](auto& request) {
             return request.index == 2 ? Good({0, "Range: bytes=5-"}) : Cut(request, 200'000);
         }},
        {"stalls", [](auto& request) { return request.index == 1 ? Cut(request, 70'000, true) : Good(request); }},
    };
    for (const auto& [what, script] : servers) {
        SCOPED_TRACE(what);
        ScriptedServer server(script);
        ExpectDelivered(Job(server, target));
        // A finished file left here would satisfy the next server's download without its body
        // being fetched.
        fs::remove(target);
    }
}

TEST_F(ThreadedDownload, ReportsAServerThatNeverDelivers) {
    // None of these answers yields a usable size. The last length is 2^32 + 5, which cut down to
    // 32 bits would be 5, exactly the size of the body "five!".
    const std::map<std::string, Reply> replies{
        {"404", ScriptedServer::Answer(404, "not found")},
        {"500", ScriptedServer::Answer(500, kSong)},
        {"garbage", {Noise(5000)}},
        {"nothing", {}},
        {"no length", Undeclared(kSong)},
        {"a length beyond 32 bits", {"HTTP/1.1 200 OK\r\nContent-Length: 4294967301\r\n\r\nfive!"}},
    };
    for (const auto& [what, reply] : replies) {
        SCOPED_TRACE(what);
        ScriptedServer server([&](auto&) { return reply; });
        const Job job(server, target);
        ASSERT_TRUE(UpdateUntil([&] { return job.HasEnded(); }));
        EXPECT_THAT(job.errors, ElementsAre(StartsWith("Request File Length Error ")));
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(ThreadedDownload, ReportsOnlyTheThirdTenthAndHundredthFailure) {
    // Requests 0 to 104 fail, which is 105 failures and so just past the hundredth; request 105
    // then gives the size and 106 the song.
    ScriptedServer server(
        [](auto& request) { return request.index < 105 ? ScriptedServer::Answer(503) : Good(request); });
    Job job(server, target);
    std::vector<size_t> attempts;
    job.unit->errorFun.push_back([&](auto&, auto&) { attempts.push_back(server.Requests().size()); });
    ExpectDelivered(job);
    // The retry may have begun by the time a failure is delivered.
    using testing::AnyOf;
    EXPECT_THAT(attempts, ElementsAre(AnyOf(3, 4), AnyOf(10, 11), AnyOf(100, 101)));
}

TEST_F(ThreadedDownload, AnEmptyFileIsNoDownloadAndNoFailure) {
    // Twelve empty answers would pass the third and the tenth failure if they were counted as
    // failures, so the empty error list proves they are not. With one request for the size and one
    // for the body the total is 14.
    ScriptedServer server(
        [](auto& request) { return request.index < 12 ? ScriptedServer::Answer(200) : Good(request); });
    Job job(server, target);
    ExpectDelivered(job);
    EXPECT_TRUE(job.errors.empty());
    EXPECT_EQ(server.Requests().size(), 14);
}

TEST_F(ThreadedDownload, MakesUseOfWhatIsOnDisk) {
    struct Case {
        const fs::path& file;
        std::string content;
        std::vector<size_t> rangesAsked;
    };
    // A complete file, under either name, costs just the size request. A partial one of 1,234
    // bytes resumes at 1,234, and one of 300,001 bytes is longer than the song and is fetched from
    // 0.
    for (const Case& c : {Case{target, kSong, {0}},
                          {temp, kSong, {0}},
                          {temp, kSong.substr(0, 1234), {0, 1234}},
                          {temp, "x" + kSong, {0, 0}}}) {
        SCOPED_TRACE(c.content.size());
        WriteBytes(c.file, c.content);
        ScriptedServer server(Good);
        ExpectDelivered(Job(server, target));
        std::vector<size_t> ranges;
        for (const Request& request : server.Requests()) ranges.push_back(request.RangeStart());
        EXPECT_EQ(ranges, c.rangesAsked);
        fs::remove(target);
    }
}

TEST_F(ThreadedDownload, AWrongDigestFetchesTheFileAgain) {
    ScriptedServer server(Good);
    // These 23 bytes are taken for the start of the song, so the resumed file has the right size
    // but the wrong digest. The three requests are the size, the rest from byte 23, and the whole
    // file again.
    WriteBytes(temp, "not how the song begins");
    ExpectDelivered(Job(server, target, BrevantTools::MD5Utils::BytesToHex(kSong)));
    EXPECT_EQ(server.Requests().size(), 3);

    // The target still holds the song delivered above, so this job starts from a file of the right
    // size that fails its digest check.
    const Job hopeless(server, target, std::string(32, '0'));
    ASSERT_TRUE(UpdateUntil([&] { return hopeless.HasEnded(); }));
    EXPECT_THAT(hopeless.errors, ElementsAre("Check MD5 Error "));
    EXPECT_FALSE(DownloadMgr::Instance().DownloadSync(hopeless.unit));
}

TEST_F(ThreadedDownload, ASongStartedAgainWaitsForTheAbandonedWriter) {
    ScriptedServer server(
        [](auto& request) { return request.index == 1 ? Cut(request, 70'000, true) : Good(request); });
    const Job abandoned(server, target);
    // The server stalls after 70,000 bytes including headers, hence the slightly lower threshold.
    ASSERT_TRUE(UpdateUntil([&] { return abandoned.progress > 69'000; }));
    DownloadMgr::Instance().ClearAllDownloads();

    const Job again(server, target);
    host->Wait(0.5);
    // Two requests belong to the abandoned job and the third asks for the size. A fourth would
    // mean two writers on the same .temp file.
    EXPECT_LE(server.Requests().size(), 3) << "only the size may be asked for while the old worker lives";
    ExpectDelivered(again);
    // The new job continues from what the old worker had written instead of starting over.
    EXPECT_GT(server.Requests().back().RangeStart(), 69'000);
    EXPECT_FALSE(abandoned.HasEnded());
}

TEST_F(ThreadedDownload, QuittingEndsTheWorkersAndTheNextRunResumes) {
    ScriptedServer server(
        [](auto& request) { return request.index == 1 ? Cut(request, 70'000, true) : Good(request); });
    const Job interrupted(server, target);
    ASSERT_TRUE(UpdateUntil([&] { return interrupted.progress > 69'000; }));
    const auto start = std::chrono::steady_clock::now();
    host.reset();
    // The worker is sitting on a stalled connection, so quitting has to break it off rather than
    // wait for the server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(IsNetworkBusy());

    // Read before the next run starts, since that run appends to the same file.
    const auto kept = fs::file_size(temp);
    host.emplace();
    ExpectDelivered(Job(server, target));
    EXPECT_EQ(server.Requests().back().RangeStart(), kept);
}

TEST_F(ThreadedDownload, AJobWaitsWhileThereIsNoNetwork) {
    ScriptedServer server(Good);
    host->network = Reachability::None;
    const Job job(server, target);
    // Settling succeeds at once because a job held back for lack of a network does not count as
    // network activity.
    Settle();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(job.HasEnded());
    host->network = Reachability::CarrierData;
    ExpectDelivered(job);
}

TEST_F(ThreadedDownload, AtMostTwentyRunAtOnceAndDeletedJobsStaySilent) {
    ScriptedServer server([](auto& request) { return request.index < 20 ? Reply{.stalls = true} : Good(request); });
    // A list keeps each Job where it was built; a vector would move them while growing and break
    // the `this` held by their callbacks.
    std::list<Job> stalled;
    for (int i = 0; i < 20; ++i) stalled.emplace_back(server, folder.path / std::to_string(i));
    const Job last(server, target);
    ASSERT_TRUE(UpdateUntil([&] { return server.Requests().size() >= 20; }));
    // Another 0.3 seconds of updates give a twenty-first request time to appear if the limit did
    // not hold.
    const double end = host->Elapsed() + 0.3;
    UpdateUntil([&] { return host->Elapsed() > end; });
    EXPECT_EQ(server.Requests().size(), 20);

    // Deleting the stalled jobs frees the places that `last` is waiting for. Their destructors
    // delete the same units again later, so a repeated DeleteDownload must be harmless.
    for (const Job& job : stalled) DownloadMgr::Instance().DeleteDownload(*job.unit);
    ExpectDelivered(last);
    for (const Job& job : stalled) EXPECT_FALSE(job.HasEnded());
}
