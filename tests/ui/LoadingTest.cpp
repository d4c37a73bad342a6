/*
 * Plays the game through launching and through loading a song, with a scripted server behind it
 * that can withhold, cut, garble or replace the archives. The Loading fixture serves the cooked
 * site and lets a test pick a Fault, which Answer consults for each request while the game runs.
 * Tests steer the game with short scripts, then check the files on disk, the number of archive
 * requests and whether the home screen is truly at rest. A song needs two archives, stage and
 * music, and most tests here ask what remains after one of them, or the chart, lets the load down.
 */
#include <zip.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "app/Game.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "hud/SongHud.h"
#include "play/GamePlayController.h"
#include "support/ScriptedServer.h"
#include "ui/Menus.h"
#include "ui/loading/LoadPanel.h"

namespace ui {
namespace {

using namespace core;
using namespace engine;
using Request = ScriptedServer::Request;
using Reply = ScriptedServer::Reply;

// Takes what lies between the first two spaces of the request, so "GET /ZAV/a HTTP/1.1" gives
// "/ZAV/a".
std::string PathOf(const Request& request) {
    const size_t start = request.text.find(' ') + 1;
    return request.text.substr(start, request.text.find(' ', start) - start);
}

TEST(Launch, TakesTheAssetAddressOnlyFromAValidAnswerWithAWebAddress) {
    struct Case {
        int status;
        // A null `taken` means the answer must be ignored, leaving the address the game was
        // launched with.
        const char *answer, *taken;
    };
    // The code inside the answer may be a number or a string, but both it and the HTTP status must
    // be 200. An address that is not a web address, not a string or not there at all is refused
    // without harm to the launch.
    for (const Case& c :
         {Case{200, R"({"head": {"code": 200}, "data": {"url": "https://a.test/b"}})", "https://a.test/b"},
          Case{200, R"({"head": {"code": "200"}, "data": {"url": "http://a.test"}})", "http://a.test"},
          Case{200, R"({"head": {"code": 404}, "data": {"url": "http://a.test"}})", nullptr},
          Case{500, R"({"head": {"code": 200}, "data": {"url": "http://a.test"}})", nullptr},
          Case{200, R"({"head": {"code": 200}, "data": {"url": "file:///etc"}})", nullptr},
          Case{200, R"({"head": {"code": 200}, "data": {"url": 7}})", nullptr},
          Case{200, R"({"head": {"code": 200}, "data": []})", nullptr}, Case{200, "<html>", nullptr}}) {
        ScriptedServer server([&](const Request&) { return ScriptedServer::Answer(c.status, c.answer); });
        playtest::Player game({.server = server.Url()});
        game.Wait(0.5);
        EXPECT_EQ(*DataManager::downloadPath, c.taken ? c.taken : server.Url()) << c.answer;
    }
}

TEST(Launch, AnAppOpenAdThatIsReadyCutsTheLongBarShort) {
    for (const auto& [stock, seconds] : {std::pair("ads fill", 2.6), {"ads empty", 9.1}}) {
        Returning game;
        // Returning stores "1" here, which would keep the ad from being shown at all.
        game.Set("IsRemoveAd", "0");
        game.Run(fmt::format("{} \n until panels has MAIN", stock));
        // With the ad: a second of the bar, a second of the ad, and the last of the bar.
        EXPECT_NEAR(game.host.Elapsed(), seconds, 0.5) << stock;
    }
}

/// An archive with some entries replaced, and those without new bytes taken out.
std::string Rezipped(const std::string& archive, const std::map<std::string, std::optional<std::string>>& changes) {
    const host::TemporaryFolder folder;
    const auto file = folder.path / "archive";
    WriteBytes(file, archive);
    // libzip edits a file in place, so the archive goes through a temporary folder.
    zip_t* zip = zip_open(file.c_str(), 0, nullptr);
    for (const auto& [name, bytes] : changes) {
        if (bytes)
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes->data(), bytes->size(), 0), ZIP_FL_OVERWRITE);
        else
            zip_delete(zip, zip_name_locate(zip, name.c_str(), 0));
    }
    // The changes are written at this point, and the replacement bytes are read straight from the
    // map without having been copied, so `changes` must live until here.
    zip_close(zip);
    return ReadBytes(file);
}

/// The home screen, with the cooked site behind a server that a test can make misbehave.
class Loading : public testing::Test {
protected:
    Loading() { game.GoHome(); }

    static std::string Served(const std::string& path) { return ReadBytes(app::InstallFolder() / ("site" + path)); }
    /// The archive as the site holds it for the current mode.
    static std::string ServedArchive(const std::filesystem::path& file) {
        // The folder follows the mode at the moment of the call, so a test must switch modes
        // before it asks for an archive.
        const char* folder = SaveData::Instance().Is3DMode ? "/ZAV/ZAV3D/ZAV3D_v1.0.4_Resource/" : "/ZAVS/ZAV3/2D/";
        return Served(folder + file.filename().string());
    }
    static SongData& Song(int id) { return *DataManager::SongDataList->at(id); }
    long ArchiveRequests() {
        // Counts requests for sizes as well as for bytes, so an unchanged count means the server
        // was not even asked about an archive.
        return std::ranges::count_if(server.Requests(), [](const Request& r) { return PathOf(r).starts_with("/ZAV"); });
    }
    // Expects both archives to match the site byte for byte, with no partial file left beside
    // them.
    void ExpectArchivesAsServed(const SongData& song) {
        for (const auto& file : {DataManager::StageFile(song), DataManager::MusicFile(song)}) {
            EXPECT_TRUE(ReadBytes(file) == ServedArchive(file)) << file;
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".temp"));
        }
    }
    /// Quits, and launches again on the same data folder.
    void Relaunch() {
        launched.reset();
        // The new game is built in the storage of the old one, so the reference `game` stays good.
        // The server and the data folder live on, which lets the next launch find what the last
        // one left.
        launched.emplace(server.Url(), data.path);
        game.GoHome();
    }
    void ExpectHomeAtRest() {
        // The wait gives leftovers of an abandoned load time to start the song or open a panel
        // before the state is checked.
        game.Run("wait 7 \n expect playing = false");
        EXPECT_EQ(game.Read("panels").dump(), R"(["MAIN"])");
        EXPECT_FALSE(*GameManager::IsPlay);
        EXPECT_FALSE(*GameConfig::LoginNote);
    }

    enum class Fault { None, CutsMidway, NotFound, Garbage, StallsHalfway, Unusable };
    // Called by the server while the test goes on, which is why `fault` is atomic and `unusable`
    // has a mutex. Requests outside the archive folders get an empty 200, and under Unusable an
    // archive that is not in the map is served as usual.
    Reply Answer(const Request& request) {
        const std::string path = PathOf(request);
        if (!path.starts_with("/ZAV")) return ScriptedServer::Answer(200);
        if (fault == Fault::NotFound) return ScriptedServer::Answer(404, "No such file");
        if (fault == Fault::Unusable) {
            const std::scoped_lock lock(unusableMutex);
            const auto found = unusable.find(std::filesystem::path(path).filename());
            if (found != unusable.end()) return ScriptedServer::File(found->second, request);
        }
        // Garbage comes with proper headers and a matching length, so the download itself succeeds
        // and the failure shows when the archive is used.
        Reply reply = ScriptedServer::File(fault == Fault::Garbage ? Noise(9000) : Served(path), request);
        // A request from byte 0 loses half its answer, but a resumed one is served whole, so the
        // second connection can finish the file.
        if (fault == Fault::CutsMidway && request.RangeStart() == 0) reply.bytes.resize(reply.bytes.size() / 2);
        if (fault == Fault::StallsHalfway) {
            // The headers and half the file, then silence; and nothing more when asked for the rest.
            const size_t body = Served(path).size() - request.RangeStart();
            // Taking the body off leaves the headers. With 200 bytes of headers and a body of
            // 1,000, the first answer keeps 700 bytes; a request from byte 500 has a reply of 700
            // and keeps 200, headers alone.
            reply.bytes.resize(reply.bytes.size() - body + (request.RangeStart() == 0 ? body / 2 : 0));
            reply.stalls = true;
        }
        return reply;
    }

    std::atomic<Fault> fault = Fault::None;
    /// What `Fault::Unusable` serves in place of an archive, by file name.
    std::map<std::string, std::string> unusable;
    std::mutex unusableMutex;
    // Declared after the fault settings its handler reads and before the game that connects to it,
    // so it outlives the game.
    ScriptedServer server{[this](const Request& request) { return Answer(request); }};
    const host::TemporaryFolder data;
    std::optional<Returning> launched{std::in_place, server.Url(), data.path};
    Returning& game = *launched;
};

TEST_F(Loading, ASongIsDownloadedOnceEvenIfTheConnectionIsCut) {
    fault = Fault::CutsMidway;
    game.Run("song 1019 \n tap OnClikPlay \n until playing = true");
    ExpectArchivesAsServed(Song(1019));

    const long requests = ArchiveRequests();
    // Waiting for the loading panel proves that the restart really loads again, so the unchanged
    // count below means the archives came from disk.
    game.Run("tap PauseGameBtn \n tap AgainGameBtn \n until panels has LOAD \n until playing = true");
    EXPECT_EQ(ArchiveRequests(), requests);
}

TEST_F(Loading, ABadServerLeadsBackHomeAndDoesNotSpoilTheNextTry) {
    for (const Fault bad : {Fault::NotFound, Fault::Garbage}) {
        fault = bad;
        game.Run("song 1019 \n tap OnClikPlay \n tap onBackBtn");
        if (bad == Fault::Garbage) game.Run("expect toast has network");
        ExpectHomeAtRest();
        game.Run("expect scene = 1");
    }
    game.Run("expect analytics has song_drizzle/AssestBundle/downloadFailed");
    game.Run("expect analytics has song_drizzle/Quit/default");

    fault = Fault::None;
    // The failed tries used the same file names, so anything they left behind would show up in
    // this load or in the comparison after it.
    game.Run("song 1019 \n tap OnClikPlay \n until playing = true");
    ExpectArchivesAsServed(Song(1019));
}

TEST_F(Loading, EachArchiveIsHalfTheBar) {
    fault = Fault::StallsHalfway;
    game.Run("song 1019 \n tap OnClikPlay \n until panels has LOAD");
    Object& panel = game.Panel(UIType::LOAD);
    const Text& progress = panel.Need<Text>("txt");
    // Both archives stall at half, and each adds 25% to the bar. One archive alone could not pass
    // 50% without finishing, so this reading also shows that the two are fetched side by side.
    EXPECT_TRUE(game.WaitUntil([&] { return progress.text == "Loading...50.00%"; }, 4)) << progress.text;
    EXPECT_FLOAT_EQ(panel.Need<Image>("frame/bar").fillAmount, 0.5f);
    game.Run("tap onBackBtn");
    ExpectHomeAtRest();
}

TEST_F(Loading, ALoadThatGetsNowhereOffersTheWayBackAfterThirtySeconds) {
    // The offer must not come before 29.5 seconds and must come within the second after that.
    game.Run("song 1019 \n tap OnClikPlay \n network off \n until panels has LOAD \n wait 29.5 \n expect toast = \"\"");
    // The way back is taken before the network returns, which would let the download finish first.
    game.Run("until toast has network within 1 \n tap onBackBtn \n network on");
    ExpectHomeAtRest();
}

TEST_F(Loading, ALeftoverPartialFileNeverReplacesAFinishedArchive) {
    const auto stage = DataManager::StageFile(Song(1019));
    // The finished stage archive is already in place, so the 7 bytes in the .temp file must
    // neither be resumed nor be moved over it. The final check also wants the .temp file gone.
    WriteBytes(stage, Served("/ZAV/ZAV3D/ZAV3D_v1.0.4_Resource/scene5_kettle"));
    WriteBytes(stage.string() + ".temp", "partial");
    game.Run("song 1019 \n tap OnClikPlay \n until playing = true");
    ExpectArchivesAsServed(Song(1019));
}

TEST(LateAd, ItsAnswerToNextLeavesASongThatIsLoadingAlone) {
    Returning game;
    game.Run(R"(ads empty
        home
        song 1002
        tap OnClikPlay
        tap PauseGameBtn
        tap ClossPevivePanel
        until panels has GAMEOVER
        wait 2)");
    // Ads are switched on just now, so the first song is played and lost without them.
    SaveData::Instance().IsRemoveAd = false;
    // A manual ad stays open until "ads watch". That lets OnPlay start a load in between, so the
    // ad's answer arrives in the middle of it; were it obeyed, the song would no longer be 1002.
    game.Run("ads manual \n tap onNextBtn \n until ad = house within 5");
    play::GamePlayController::OnPlay(CurSong());
    game.Run("ads watch \n until playing = true within 60 \n expect song = 1002");
}

TEST_F(Loading, ASecondStartWhileLoadingIsIgnored) {
    game.Run("song 1002 \n tap OnClikPlay \n until scene = 2");
    // The reference turns false when the object is destroyed, so it reveals a scene that was torn
    // down and loaded a second time.
    const Ref<Object> camera = World::Find("GameUICamera");
    play::GamePlayController::OnPlay(CurSong());
    game.Run("until playing = true");
    EXPECT_TRUE(camera) << "the scene was loaded again";
}

TEST_F(Loading, NothingOfAnAbandonedLoadStartsTheSong) {
    // Before the scene is loaded, while it is held, during the last of the bar, and while the notes are spawned.
    for (const int frames : {0, 1, 2, 8, 14, 18, 24}) {
        SCOPED_TRACE(frames);
        game.Run("song 1002 \n tap OnClikPlay \n until panels has LOAD");
        for (int frame = 0; frame < frames; ++frame) game.Step();
        // Makes sure the chosen number of frames still falls within the load; otherwise the round
        // would test nothing.
        ASSERT_TRUE(LoadPanel::IsLoadingSong());
        // Called directly, so that the way back is taken at exactly this frame.
        game.Panel(UIType::LOAD).Need<LoadPanel>().onBackBtn();
        ExpectHomeAtRest();
    }
    // After seven abandoned loads the same song must still start.
    game.Run("song 1002 \n tap OnClikPlay \n until playing = true");
}

TEST_F(Loading, TheWayBackFromAFailedRestartClosesTheReviveOffer) {
    game.Run("bot crash \n song 1002 \n tap OnClikPlay \n until panels has REVIVE");
    // Without a chart under this name the restart fails, and the revive panel from the crash is
    // still open beneath it. The check for MAIN alone catches it if it stays.
    GameManager::Instance().curSong->SongName = "unwritten";
    game.Run("tap AgainGameBtn \n tap onBackBtn");
    ExpectHomeAtRest();
}

TEST_F(Loading, ADuelThatEndsUnderThePausePanelDoesNotPlayOnAtHome) {
    game.Run("bot perfect \n tap OnChangeGameModeBtn \n song 1002 \n tap OnClikPlay \n until playing = true");
    // The pause panel is opened first so that the duel ends beneath it.
    game.Panels().ShowPanel(UIType::PAUSE, false);
    hud::SongHud::Current()->OverGameBtn();
    game.Run("until panels has MAIN");
    EXPECT_FALSE(*GameManager::IsPlay);
}

TEST_F(Loading, ASongWithoutAChartOffersTheWayBackAtOnce) {
    Song(1002).SongName = "unwritten";
    // A missing chart cannot be mended by waiting, so the offer comes within 2 seconds instead of
    // after thirty.
    game.Run("song 1002 \n tap OnClikPlay \n until toast has network within 2 \n tap onBackBtn");
    ExpectHomeAtRest();
}

TEST_F(Loading, ASongThatCannotBeSetUpFromItsArchivesIsFetchedAgain) {
    using Changes = std::map<std::string, std::optional<std::string>>;
    struct Case {
        const char* what;
        bool duel;
        Changes stage, music;
        bool swapped = false;
    };
    // Each entry breaks the stage or the music archive in a way that downloading cannot notice:
    // the files arrive complete and fail when the song is set up. The same kinds of damage are
    // tried in 3D and in 2D.
    const Case cases[] = {
        {"the archives swapped", false, {}, {}, true},
        {"a stage without its template", false, {{"scene5_kettle.json", std::nullopt}}, {}},
        {"an undecodable picture", false, {{"atlas/Singers-kettle-0.png", Noise(3000)}}, {}},
        {"an undecodable sound", false, {}, {{"Inst.ogg", Noise(3000)}}},
        {"a malformed chart", false, {}, {{"drizzle-easy.json", R"({"song": {"notes": [)"}}},
        {"the archives swapped", true, {}, {}, true},
        {"a stage without its template", true, {{"scene5_kettle.json", std::nullopt}}, {}},
        {"an undecodable picture", true, {{"atlas/Singers-kettle-1.png", Noise(3000)}}, {}},
        {"an undecodable sound", true, {}, {{"Voices.ogg", Noise(3000)}}},
        {"a malformed chart", true, {}, {{"drizzle-easy.json", "[]"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.what, c.duel ? "2D" : "3D"));
        // A launch begins in 3D, so this is called again after a relaunch. It must also come
        // before StageFile and ServedArchive, which depend on the mode.
        const auto switchMode = [&] {
            if (c.duel) game.Run("tap OnChangeGameModeBtn \n until mode = 2D");
        };
        switchMode();
        const auto stage = DataManager::StageFile(Song(1019)), music = DataManager::MusicFile(Song(1019));
        // An earlier round may have left good archives under these names, and they would be used
        // without asking the server.
        remove(stage);
        remove(music);
        {
            const std::scoped_lock lock(unusableMutex);
            // When swapped, each file name gets the other archive, which is a sound zip with the
            // wrong contents.
            unusable = {{stage.filename(), Rezipped(ServedArchive(c.swapped ? music : stage), c.stage)},
                        {music.filename(), Rezipped(ServedArchive(c.swapped ? stage : music), c.music)}};
        }
        fault = Fault::Unusable;
        game.Run("song 1019 \n tap OnClikPlay \n until panels has LOAD \n until toast has network within 5");
        // Both files must go, whichever was at fault: a finished archive is not fetched again, so
        // a bad one that stayed would spoil each later try.
        EXPECT_FALSE(exists(stage));
        EXPECT_FALSE(exists(music));
        game.Run("tap onBackBtn");
        ExpectHomeAtRest();

        fault = Fault::None;
        // The retry runs in a fresh launch, so it depends on what is on disk and not on anything
        // the failed load left in memory.
        Relaunch();
        switchMode();
        game.Run("song 1019 \n tap OnClikPlay \n until playing = true \n expect song = 1019");
        ExpectArchivesAsServed(Song(1019));
        Relaunch();
    }
}

}  // namespace
}  // namespace ui
