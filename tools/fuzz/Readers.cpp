// The targets that need no scene.
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/DataManager.h"
#include "core/SaveData.h"
#include "core/ZipUtils.h"
#include "engine/audio/Audio.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Gif.h"
#include "engine/render/Texture.h"
#include "engine/store/Store.h"
#include "fuzz/Target.h"
#include "host/headless/Headless.h"
#include "host/headless/TemporaryFolder.h"
#include "play/chart/ChartReader.h"
#include "play/chart/StageEventReader.h"
#include "support/ScriptedServer.h"
#include "toolkit/net/HttpSever.h"
#include "toolkit/net/NetworkTool.h"
#include "toolkit/promo/PromoManager.h"
#include "ui/loading/DownloadFileMac.h"
#include "ui/loading/LoadScene.h"

namespace fuzz {

using namespace core;
using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A run with an empty world.
host::Headless& Run() {
    // Built on the first call and kept for the whole process, so what one input leaves in the
    // world is still there for the next.
    static host::Headless host({.fps = 10'000});
    return host;
}

const fs::path& DataFolder() {
    // Called only for its effect: the host is built before App() is asked for its settings.
    Run();
    return App().settings.dataFolder;
}

// Reads the chart in one mode and checks the notes that come out. A broken promise is a
// std::logic_error, which neither MayRefuse nor RunChart catches, so it ends as a finding, while a
// refusal by the reader does not.
void ReadAsChart(const Json& document, const SongData& song, bool is3DMode) {
    for (const auto& [key, note] : play::ReadChart(document, song, is3DMode).SongDic) {
        Require(note.Note_Type >= 0 && note.Note_Type < play::kLaneCount, "a note is in a lane");
        // Rules out infinities and NaN, which a number in the input can turn into on the way to a
        // narrower type.
        Require(std::isfinite(note.Note_Reach) && std::isfinite(note.Note_Continued), "a note has a time and a length");
    }
}

/// Through every reader of charts and of event files.
void RunChart(const std::string& input) try {
    const Json document = ParseJson("chart", input);
    // Seven ids in two modes make fourteen reads of one document. A refusal ends only its own
    // read, whereas a Json::exception passes through MayRefuse and ends the whole run at the catch
    // below.
    for (const char* id : {"1002", "1034", "1055", "1079", "1126", "1145", "1192"}) {
        const SongData song{.SongID = id, .Difficulty = "", .tag = id == std::string("1079") ? "garcello" : ""};
        for (const bool is3DMode : {true, false}) MayRefuse([&] { ReadAsChart(document, song, is3DMode); });
    }
    std::vector<play::BPMData> sections;
    MayRefuse([&] { play::StoryEventJson(document, sections); });
    MayRefuse([&] { play::JsonDataEventJson(document); });
    MayRefuse([&] { play::InlineEvents(document); });
    // Needs no MayRefuse, being the last call: the function's own catch takes its refusal.
    play::EventJson(document, {.tag = "garcello"});
} catch (const Error&) {
} catch (const Json::exception&) {
}

Texts ChartSeeds() {
    return {
        R"({"song": {"song": "a", "bpm": 120, "speed": 1.5, "events": [[900, [["flash", "1", ""]]]], "notes": [
              {"mustHitSection": true, "gfSection": false, "altAnim": true,
               "sectionNotes": [[500, 0, 0, "GoldNote"], [600, 5, 400, "GF Sing"], [700, -1, "flash", "", ""]]},
              {"mustHitSection": false, "gfSection": true, "sectionNotes": [[2000, 1, 200], ["2100", 7, 0]]}]}})",
        R"({"song": {"events": [[900, [["Lyrics", "la", "bf"], ["flash"]]]]}})",
        R"([{"startTime": 1, "endTime": "2", "eventType": 3, "playerEnemy": "a", "playerBF": "b", "assetsName": "c"}])",
        Read(app::InstallFolder() / "resources/Songs/bopeebo/bopeebo-easy.json")};
}

/// JSON is the record, which gets packed as an older release would have; anything else is the file itself.
void RunSave(const std::string& input) {
    DataManager::savePath = DataFolder() / "SavaData/data.json";
    Write(*DataManager::savePath, input.starts_with('{') ? ZipUtils::CompressString(input) : input);
    // Clears what the input before this one left in the shared record.
    SaveData::Instance() = {};
    DataManager::LoadGameDataFromJson();
    // The check below is for an import that took the file away. A file that is still there ends
    // the run without it.
    if (exists(*DataManager::savePath)) return;

    // Takes the imported record out and leaves a blank one, so the second load has to bring the
    // values back from where the first one stored them. Without the blank, the comparison would
    // hold even if nothing had been stored.
    const SaveData imported = std::exchange(SaveData::Instance(), {});
    DataManager::LoadGameDataFromJson();
    const SaveData& stored = SaveData::Instance();
    Require(stored.coin == imported.coin && stored.songInfo.size() == imported.songInfo.size(), "the import is kept");
}

Texts SaveSeeds() {
    const std::string record = R"({"coin": 120, "Sensitivity": 0.4, "musicSwitch": false, "skinId": 2, "MainTypeid": 1,
        "rateDate": "2023-04-05T06:07:08", "spinDate": "4/5/2023 6:07:08 PM", "rewardTime": "05.04.2023 06:07:08",
        "skinDic": {"103": {"drawTimes": 2, "isUnlock": true}}, "songDiff": {"1019": {"DiffValu": 2}},
        "songInfo": {"1019": {"isPlay": true, "star_hard": 3}}})";
    // The same record by both ways into RunSave: the first text starts with a brace and gets
    // packed there, the second is written as it is.
    return {record, ZipUtils::CompressString(record)};
}

// The parsed date is dropped. With no MayRefuse around the call, even an engine::Error counts as a
// finding here.
void RunDate(const std::string& input) { BrevantTools::ParseDateHeader(input); }

Texts DateSeeds() {
    return {"Thu, 31 Jan 2030 10:00:00 GMT", "Thu, 31 Jan 2030 10:00:00 GMT+0800", "Thu, 31 Jan 2030 10:00:00 +08:00",
            "Thu Jan 31 10:00:00 2030", "2030-01-31T10:00:00"};
}

/// The bytes that a server sends, to a request and to a download that resumes. A zero byte starts the next answer.
void RunAnswer(const std::string& input) {
    const fs::path target = DataFolder() / "archive";
    ScriptedServer server([&](const ScriptedServer::Request& request) {
        // Without a range the answer starts at 0 and ends before the first zero byte. For "A\0B" a
        // request with a range gets "B": the zero is at 1, so next is 2. If the input has no zero
        // byte, find gives npos, adding 1 wraps to 0, and both requests get the whole input.
        const size_t next = request.RangeStart() ? input.find('\0') + 1 : 0;
        return ScriptedServer::Reply{input.substr(next, input.find('\0', next) - next)};
    });
    // A redirection to another host is not followed to the end.
    for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:9", true);

    // The timeout bounds the loop below when the input is an answer that never completes.
    const auto request = WebRequest::Send({.url = server.Url(), .timeoutSeconds = 1});
    while (!request->isDone) Run().Step();
    ui::AssetAddressIn(request->body);
    BrevantTools::ParseDateHeader(request->headers["date"]);

    // A file left by an earlier input would make the check on the finished name meaningless.
    fs::remove(target);
    // The two bytes of an interrupted download. With the second seed, the "345" of the 206 answer
    // completes them to "12345", the five bytes that its Content-Range declares.
    Write(target.string() + ".temp", "12");
    const auto unit = std::make_shared<ui::DownloadUnit>();
    unit->downUrl = server.Url();
    unit->savePath = target;
    ui::DownloadFileMac download(unit);
    download.Run();
    // Checked in both directions: a complete download must have left the file, and one that is not
    // complete must not have.
    Require(exists(target) == (download._state == ui::DownloadMacState::Complete), "only a whole file has the name");
    // The two sizes may differ in signedness, so std::cmp_equal compares their values without a
    // conversion.
    Require(!exists(target) || std::cmp_equal(file_size(target), unit->size.load()), "it has the declared size");
}

Texts AnswerSeeds() {
    const std::string address = R"({"head": {"code": 200}, "data": {"url": "http://a/b"}})";
    return {ScriptedServer::Answer(200, address, "Date: Thu, 31 Jan 2030 10:00:00 GMT\r\n").bytes,
            ScriptedServer::Answer(200, "12345").bytes + '\0' +
                ScriptedServer::Answer(206, "345", "Content-Range: bytes 2-4/5\r\n").bytes,
            ScriptedServer::Answer(302, "", "Location: /b\r\n").bytes,
            "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"};
}

/// The zip file, and the pictures and sounds in one. Those are taken bare, since no changed entry passes its checksum.
void RunArchive(const std::string& input) {
    const fs::path file = DataFolder() / "archive";
    Write(file, input);
    // Three separate calls, so that input which is no archive still reaches the picture and sound
    // decoders.
    MayRefuse([&] { Assets::OpenArchive(file, nullptr)->ReadText("chart"); });
    MayRefuse([&] { Texture::Decode("picture", input); });
    MayRefuse([&] { AudioClip::Decode("sound", input); });
}

Texts ArchiveSeeds() {
    const fs::path file = DataFolder() / "archive";
    WriteZip(file, {{"chart.json", ChartSeeds()[0]}, {"atlas/page.png", "?"}});
    // Four by four pixels of four bytes each make the 64 bytes.
    Texts seeds = {Read(file), EncodePng({4, 4}, std::vector<unsigned char>(64, 128))};
    // Keeps the shortest file of each kind, by extension, so there is at most one .jpg and one
    // .ogg seed. A kind that the resources lack adds none.
    std::map<fs::path, std::string> smallest;
    for (const auto& entry : fs::recursive_directory_iterator(app::InstallFolder() / "resources"))
        if (const fs::path kind = entry.path().extension(); kind == ".jpg" || kind == ".ogg")
            if (!smallest.contains(kind) || entry.file_size() < smallest[kind].size()) smallest[kind] = Read(entry);
    for (const auto& entry : smallest) seeds.push_back(entry.second);
    return seeds;
}

void RunPromotion(const std::string& input) {
    const fs::path cache = DataFolder() / "Promotion/savePath";
    Write(cache / "Game.xml", input);
    auto& promotion = Object::Create("promotion").Add<BrevantTools::PromoManager>();
    Run().Step();
    // Draws as often as there are apps, so an empty list asks for nothing.
    for (size_t i = 0; i < promotion.appList.size(); ++i) {
        const auto* app = promotion.AppAt(promotion.GetAppIndex());
        // Normalizing first resolves "..": a path of savePath/../x.gif becomes Promotion/x.gif,
        // whose parent is not the cache. A file in a subfolder of the cache fails as well.
        Require(app && app->gifPath.lexically_normal().parent_path() == cache, "an app's files stay in the cache");
    }
    // The component must not live on into the next input, which writes the same Game.xml and adds
    // a new one.
    promotion.Self().Destroy();
    Run().Step();
}

Texts PromotionSeeds() { return {Read(app::InstallFolder() / "site/V2/GameAndroid.xml")}; }

void RunGif(const std::string& input) {
    // An empty result is the decoder's way to refuse, so there is no MayRefuse, and an Error from
    // Decode or Texture is a finding.
    if (const auto gif = Gif::Decode(input))
        for (const Gif::Frame& frame : gif->frames) Texture(gif->size, frame.pixels);
}

/// Two frames of two by two pixels, the second interlaced and with colours of its own, in an endless loop.
Texts GifSeeds() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
    // them.
    return {
        "GIF89a\2\0\2\0\x80\0\0\0\0\0\xFF\xFF\xFF!\xFF\3ABC\3\1\0\0\0"
        "!\xF9\4\x09\5\0\0\0,\0\0\0\0\2\0\2\0\0\2\2\x84\x51\0"
        "!\xF9\4\x0C\0\0\0\0,\0\0\0\0\2\0\2\0\xC0\1\2\3\4\5\6\2\2\x84\x51\0;"s};
}

}  // namespace

const Target kPromotion{RunPromotion, PromotionSeeds};
const Target kGif{RunGif, GifSeeds};
// A vocabulary also switches the mutator in main.cpp to changing JSON. Targets without one get
// their bytes changed instead.
const Target kChart{RunChart, ChartSeeds, {"play/chart"}};
// The packed seed is not JSON, so MutateJson returns nothing for it and it falls back to changed
// bytes.
const Target kSave{RunSave, SaveSeeds, {"core/SaveFields.h", "core/OldSave.cpp"}};
const Target kDate{RunDate, DateSeeds};
const Target kAnswer{RunAnswer, AnswerSeeds};
const Target kArchive{RunArchive, ArchiveSeeds};

}  // namespace fuzz
