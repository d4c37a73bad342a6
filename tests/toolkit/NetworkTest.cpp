/*
 * Exercises the toolkit's network calls against a scripted local server, and its encoders against
 * fixed values. Routines are started on a component and the host is stepped until their callback
 * has run, while an upload answers through a future instead. Server scripts choose a reply by the
 * index of the request, so the order in which requests arrive is part of most set-ups.
 */
#include <future>

#include "engine/scene/Object.h"
#include "support/Platform.h"
#include "support/ScriptedServer.h"
#include "toolkit/net/AESUtils.h"
#include "toolkit/net/HTTPTool.h"
#include "toolkit/net/HttpSever.h"
#include "toolkit/net/MD5Utils.h"
#include "toolkit/net/NetworkChecker.h"
#include "toolkit/net/NetworkTool.h"
#include "toolkit/net/StringBytesConverter.h"

using namespace engine;
using namespace BrevantTools;
using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The same instant as the header below; the two must be changed together.
constexpr UtcTime kSample = std::chrono::sys_days(1994y / 11 / 15) + 8h + 12min + 31s;
const std::string kSampleHeader = "Date: Tue, 15 Nov 1994 08:12:31 GMT\r\n";
/// Nothing listens on this port.
const std::string kGone = "http://127.0.0.1:1";

class ThreadedToolkit : public testing::Test {
protected:
    /// Starts a routine that answers through a callback, and waits for that.
    template <class T>
    T AnswerOf(Routine (*ask)(std::function<void(T)>)) {
        std::optional<T> answer;
        // The callback writes to a local variable, so the host is stepped here until it has run.
        // If it never does, value() throws and the test ends instead of comparing an invented
        // answer.
        Object::Create("asker").Add<Component>().StartRoutine(ask([&](T value) { answer = value; }));
        EXPECT_TRUE(StepUntil(host, [&] { return answer.has_value(); }));
        return answer.value();
    }

    host::Headless host;
    // Assigns a fresh configuration first and then binds to it, so addresses set by one test do
    // not reach the next.
    core::Config& config = core::Config::Current() = {};
};

}  // namespace

TEST(DateHeader, IsReadInEachFormAndHeldInLocalTime) {
    // POSIX counts zones westward, so -9 means nine hours ahead of UTC.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const LocalTime asWritten(kSample.time_since_epoch());
    // 08:12:31 GMT becomes 17:12:31 local time. With +0530 the instant is 02:42:31 UTC, which is
    // 11:42:31 local, three and a half hours after the written time. A text without a zone is
    // taken as local already. 31 November does not exist and is refused rather than rolled over.
    const std::map<std::string, std::optional<LocalTime>> cases{
        {"Tue, 15 Nov 1994 08:12:31 GMT", asWritten + 9h},
        {"Tue, 15 Nov 1994 08:12:31 gmt", asWritten + 9h},
        {"Tue, 15 Nov 1994 08:12:31 GMT+00:00", asWritten + 9h},
        {"Tue, 15 Nov 1994 08:12:31 +0530", asWritten + 3h + 30min},
        {"1994-11-15 08:12:31", asWritten},
        {"Tue, 31 Nov 1994 08:12:31 GMT", std::nullopt},
        {"Tue, 15 Nov 1994 08:12:31 GMT or so", std::nullopt},
        {"Tue, 15 Nov 1994 08:12:31 -x+0", std::nullopt},
        {"Tue, 15 Nov 1994 08:12 GMT", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(ParseDateHeader(text), time) << text;
    // The zone belongs to the whole process and would otherwise stay in force for later tests.
    unsetenv("TZ");
    tzset();
}

TEST_F(ThreadedToolkit, NetworkTimeIsTheServersOrElseTheDevices) {
    // The first reply serves the successful call, the others match the faults below in order. The
    // error status carries a valid date which must still be ignored, and the last reply sends its
    // date but never finishes.
    const ScriptedServer::Reply replies[] = {ScriptedServer::Answer(200, "terms", kSampleHeader),
                                             ScriptedServer::Answer(500, "", kSampleHeader),
                                             ScriptedServer::Answer(200, "terms", "Date: soon\r\n"),
                                             ScriptedServer::Answer(200, "terms"),
                                             {.bytes = "HTTP/1.1 200 OK\r\n" + kSampleHeader, .stalls = true}};
    ScriptedServer server([&](const auto& request) { return replies[request.index]; });
    config.termsHost = server.Url();
    EXPECT_EQ(*NetworkTool::netTime, NetworkTool::kNoTime);
    EXPECT_EQ(AnswerOf(NetworkTool::GetNetDateTime), ToLocal(kSample));
    EXPECT_EQ(*NetworkTool::netTime, ToLocal(kSample));
    EXPECT_THAT(server.Requests().at(0).text, StartsWith("GET /protocol/tos.txt "));

    for (const std::string_view fault : {"error status", "bad date", "no date", "slow", "gone"}) {
        // The server is bypassed here, which is why there is no sixth reply.
        if (fault == "gone") config.termsHost = kGone;
        const double start = host.Elapsed();
        const LocalTime answer = AnswerOf(NetworkTool::GetNetDateTime);
        EXPECT_EQ(answer, LocalNow()) << fault;
        EXPECT_LT(host.Elapsed() - start, 3.5) << fault;
    }
}

TEST_F(ThreadedToolkit, TheProbeMovesOnAfterEachFailureAmongTheFirstThreeSites) {
    ScriptedServer server([](const auto& request) { return ScriptedServer::Answer(request.index < 2 ? 503 : 200); });
    config.probeSites = {server.Url() + "/first", kGone, server.Url() + "/third", server.Url() + "/fourth"};
    // Each call asks one site. The first answers 503, the second is not there, the third answers
    // 503, then the round starts again at the first, which now answers 200. After a success the
    // next call stays with the same site, and the fourth is never asked.
    for (const bool connected : {false, false, false, true, true})
        EXPECT_EQ(AnswerOf(NetworkChecker::CheckGoogleConnectivity), connected);

    std::vector<std::string> asked;
    for (const auto& request : server.Requests()) asked.push_back(request.text.substr(0, 11));
    EXPECT_THAT(asked, testing::ElementsAre("HEAD /first", "HEAD /third", "HEAD /first", "HEAD /first"));
}

TEST(ReplyCheck, AcceptsOnlyAHeadWhoseCodeReads200) {
    for (const char* text : {R"({"head": {"code": 200}})", R"({"head": {"code": "200"}, "data": 1})"})
        EXPECT_TRUE(HttpSever::CheckDataCode(text)) << text;
    for (const char* text :
         {R"({"head": {"code": "201"}})", R"({"head": 200})", R"({"code": 200})", "[200]", "<p>", ""})
        EXPECT_FALSE(HttpSever::CheckDataCode(text)) << text;
    // Deep nesting must be turned down without exhausting the stack.
    EXPECT_FALSE(HttpSever::CheckDataCode(std::string(100'000, '[')));
}

TEST_F(ThreadedToolkit, TheUserApiPercentEncodesItsValues) {
    const std::string ok = R"({"head": {"code": 200}})";
    ScriptedServer server([&](const auto& request) { return ScriptedServer::Answer(request.index ? 500 : 200, ok); });
    config.userDataServer = server.Url();
    std::vector<std::pair<bool, std::string>> answers;
    const auto keep = [&](bool success, const std::string& text) { answers.emplace_back(success, text); };

    // An empty first argument sends nothing and calls nobody: the first request the server sees is
    // the update below.
    HttpSever::Instance().QuickLogin("", "refused", keep);
    HttpSever::Instance().UpdateUserInfo("7&admin=1", "é +%", keep);
    // The second call waits for the first answer, because the script replies 200 to whichever
    // request arrives first and 500 to the rest.
    ASSERT_TRUE(StepUntil(host, [&] { return answers.size() == 1; }));
    HttpSever::Instance().GetUserInfo("a b#c", keep);
    ASSERT_TRUE(StepUntil(host, [&] { return answers.size() == 2; }));

    // On an error status the callback gets an empty text, although the server did send a body.
    EXPECT_THAT(answers, testing::ElementsAre(testing::Pair(true, ok), testing::Pair(false, "")));
    EXPECT_THAT(server.Requests().at(0).text, StartsWith("POST /userupdate "));
    // Unescaped, the value would smuggle in a second field named admin. The é becomes its two
    // UTF-8 bytes, and a space is written %20 rather than +.
    EXPECT_THAT(server.Requests().at(0).text, EndsWith("\r\nuser_id=7%26admin%3D1&per_data=%C3%A9%20%2B%25"));
    EXPECT_THAT(server.Requests().at(1).text, StartsWith("GET /user/msg?user_id=a%20b%23c&aim_user_id=a%20b%23c "));
}

TEST_F(ThreadedToolkit, AnUploadPostsTheFileAsAForm) {
    ScriptedServer server([](auto&) { return ScriptedServer::Answer(200, "thanks"); });
    const host::TemporaryFolder folder;
    WriteBytes(folder.path / "log.txt", "content");
    // Shared because std::function needs a callable that can be copied, and a promise can only be
    // moved. The callback's copy also keeps it alive if the wait below gives up first.
    const auto reply = std::make_shared<std::promise<std::string>>();
    auto answer = reply->get_future();
    HTTPTool::Upload_Request_Thread(server.Url(), folder.path / "log.txt", [=](auto& text) { reply->set_value(text); });
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(answer.get(), "thanks");
    EXPECT_THAT(server.Requests().at(0).text, HasSubstr("name=\"file\"; filename=\"log.txt\"\r\n"
                                                        "Content-Type: text/plain\r\n\r\ncontent\r\n-----"));
}

TEST(Encodings, MatchIndependentlyComputedValues) {
    EXPECT_EQ(MD5Utils::BytesToHex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Utils::BytesToBase64("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    // Key and vector are accepted although both are shorter than an AES block. The eight bytes of
    // text are padded to one block, 16 bytes, hence 24 Base64 characters.
    EXPECT_EQ(AESUtils::AESEncrypt("歌 song", "key", "vector"), "v7JCvsT29Rn8p5F3zk87QA==");
    EXPECT_EQ(AESUtils::AESDecrypt("v7JCvsT29Rn8p5F3zk87QA==", "key", "vector"), "歌 song");
    EXPECT_ANY_THROW(AESUtils::AESDecrypt("v7JCvsT29Rn8p5F3zk87QA==", "another key", "vector"));
    // UTF-16 with the low byte first: U+6B4C gives 4C 6B. The length is passed explicitly because
    // the data contains a zero byte.
    EXPECT_EQ(Utils::StringBytesConverter::ConvertToBytes(u"歌é"), std::string("\x4c\x6b\xe9\0", 4));
    // The odd fifth byte is no full character and is dropped.
    EXPECT_EQ(Utils::StringBytesConverter::ConvertToString({"\x4c\x6b\xe9\0!", 5}), u"歌é");
}
