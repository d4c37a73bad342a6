/*
 * Follows the promoted apps from the list on a server to the tile on screen, then tests the GIF
 * decoder and the file tools that this relies on. The server sends a list, one complete icon and
 * otherwise broken downloads, and launches that share a data folder show what was kept on disk.
 * The offline launches prove that the list comes from that cache.
 */
#include <set>

#include "core/DataManager.h"
#include "engine/render/Gif.h"
#include "engine/scene/World.h"
#include "support/ScriptedServer.h"
#include "toolkit/AdGame.h"
#include "toolkit/files/FileTool.h"
#include "toolkit/promo/AppIcon.h"

using namespace BrevantTools;
using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// An empty banner argument leaves the element out and so makes the entry incomplete.
std::string Gift(const std::string& package, const char* banner = "<icon_bannerPath>b</icon_bannerPath>") {
    return fmt::format(
        "<gift><title>T</title><info>I</info><packagename>{}</packagename>"
        "<icon_imagePath>i</icon_imagePath><icon_gifPath>g</icon_gifPath>{}</gift>",
        package, banner);
}

/// Serves the list and the icon, and cuts every other answer short.
ScriptedServer::Script Site(std::string list) {
    // The list is captured by copy, since the script is used after this function has returned.
    return [list](const ScriptedServer::Request& request) {
        if (request.text.starts_with("GET /V2/GameAndroid.xml")) return ScriptedServer::Answer(200, list);
        auto reply = ScriptedServer::Answer(200, Noise(50000));
        // The trailing space in the pattern limits the match to the exact path. The cut applies to
        // the raw reply, so its body is shorter than the 50000 bytes it was built from.
        if (!request.text.starts_with("GET /i ")) reply.bytes.resize(30000);
        return reply;
    };
}

Texts Packages() {
    Texts names;
    for (const AppData& app : PromoManager::Instance().appList) names.push_back(app.packageName);
    return names;
}

/// Two pixels, red and blue, for 0.1 s; then the right one alone is painted red for 0.2 s. It plays twice.
std::string SmallGif(std::string size = "\2\0\1\0"s) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. The size holds width
    // and height, two bytes each with the low byte first; changing it leaves the frames as they
    // are, which lets a test make the two disagree.
    return "GIF89a" + size + "\x80\0\0\xFF\0\0\0\0\xFF"s + "\x21\xFF\x0BLOOPING-2.0\3\1\2\0\0"s +
           "\x21\xF9\4\4\x0A\0\0\0\x2C\0\0\0\0\2\0\1\0\0\2\2\x44\x0A\0"s +
           "\x21\xF9\4\4\x14\0\0\0\x2C\1\0\0\0\1\0\1\0\0\2\2\x44\x01\0;"s;
}

}  // namespace

TEST(ThreadedPromo, TheListKeepsOnlyPlainNamesOfOtherAppsAndIsCached) {
    // This entry sits one level deeper than the others and must be found all the same.
    std::string list = "<a><b>" + Gift("com.one") + "</b>";
    for (const char* package :
         {"com.brevvant.zav3d", "com.installed", "../../x", "a/b", "a..b", "a.b&amp;c", "", "Two_2.x"})
        list += Gift(package);
    // Reading stops at the incomplete entry, so com.after is missing from the result although it
    // is valid itself.
    ScriptedServer server(Site(list + Gift("com.broken", "") + Gift("com.after") + "</a>"));
    const host::TemporaryFolder data;
    {
        playtest::Player game({.dataFolder = data.path, .server = server.Url()});
        game.Step();
        // Must happen before the list arrives, because installed apps are left out when it is
        // read.
        host::Phone::Current().android.packages.push_back({"com.installed"});
        ASSERT_TRUE(game.WaitUntil([] { return !Packages().empty(); }, 10));
        EXPECT_THAT(Packages(), ElementsAre("com.one", "Two_2.x"));
    }
    AdGame offline("network off", {.dataFolder = data.path, .server = server.Url()});
    // The package is not installed on this phone and reappears, so the cache keeps installed apps
    // and the filter is applied at each launch.
    EXPECT_THAT(Packages(), ElementsAre("com.one", "com.installed", "Two_2.x"));

    // Every three calls give each index once: 0 and 1 in either order, then 2. The repetition is
    // there because the order of the first two may vary.
    for (int cycle = 0; cycle < 20; ++cycle) {
        PromoManager& promo = PromoManager::Instance();
        EXPECT_THAT((std::array{promo.GetAppIndex(), promo.GetAppIndex()}), testing::UnorderedElementsAre(0, 1));
        EXPECT_EQ(promo.GetAppIndex(), 2);
    }
}

TEST(ThreadedPromo, APageThatIsNoListLeavesTheCachedOneInPlace) {
    const host::TemporaryFolder data;
    for (const std::string& answer : {Gift("com.one"), "Sign in to use this network"s}) {
        ScriptedServer server(Site(answer));
        playtest::Player game({.dataFolder = data.path, .server = server.Url()});
        // Waiting for a non-empty list would prove nothing in the second launch, which already has
        // one from the cache. So the request itself is awaited, and then the reply gets time to be
        // handled.
        const auto asked = [&] {
            return std::ranges::any_of(server.Requests(), [](const ScriptedServer::Request& request) {
                return request.text.starts_with("GET /V2/GameAndroid.xml");
            });
        };
        ASSERT_TRUE(game.WaitUntil(asked, 10));
        game.Wait(1);
        EXPECT_THAT(Packages(), ElementsAre("com.one")) << answer;
    }
    AdGame offline("network off", {.dataFolder = data.path});
    EXPECT_THAT(Packages(), ElementsAre("com.one"));
}

TEST(ThreadedPromo, AnAssetAppearsWholeOrNotAtAll) {
    ScriptedServer server(Site(Gift("com.one")));
    AdGame game("", {.server = server.Url()});
    PromoManager& promo = PromoManager::Instance();
    const AppData app = promo.appList.at(0);
    int answered = 0;
    // Two views ask for the same app at the same time. Each hears once for the icon, the GIF and
    // the banner, which makes six answers.
    for (int view = 0; view < 2; ++view) promo.DownloadAppData(0, [&](bool, bool, bool) { ++answered; });
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // Checked at every poll while the downloads run: the icon may be absent, but it must
            // never be seen half written.
            EXPECT_TRUE(!fs::exists(app.iconPath) || ReadBytes(app.iconPath) == Noise(50000));
            return answered == 6;
        },
        10));
    // The truncated GIF and banner leave nothing behind, not even a temporary file.
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(app.iconPath.parent_path()),
                testing::UnorderedElementsAre(app.iconPath, app.iconPath.parent_path() / "Game.xml"));

    bool cachedAtOnce = false;
    // No step follows this call, so the flag can only be set if the callback runs inside it.
    promo.DownloadAppData(0, [&](bool icon, bool, bool) { cachedAtOnce |= icon; });
    EXPECT_TRUE(cachedAtOnce);
}

TEST(ThreadedPromo, ATileAnimatesOpensItsStorePageAndLosesItsMarkForGood) {
    const host::TemporaryFolder data;
    for (const bool isFirstLaunch : {true, false}) {
        playtest::Player game(
            {.dataFolder = data.path, .fps = 30, .now = ToUtc(core::kSaveEpoch + std::chrono::hours(10))});
        game.Set("isAcceptProctol", "1");
        game.Run("until panels has MAIN \n until panels lacks LOAD \n wait 2");
        const auto views = World::Root().AllInChildren<AppIcon>();
        // The search covers tiles that are not live too, so the first live one is picked.
        AppIcon& tile = **std::ranges::find_if(views, &AppIcon::IsLive);
        EXPECT_EQ(tile.Self().At("new").IsActive(), isFirstLaunch);
        EXPECT_TRUE(tile.Self().Need<Image>("../bannerImg").sprite);

        // Watches for 180 frames, six seconds at 30 per second. A fully transparent icon means
        // that the animation is showing in its place, and distinct sprites prove that it moves.
        std::set<Sprite*> framesSeen;
        for (int frame = 0; frame < 180; ++frame, game.Step())
            if (tile.Self().Need<Image>("icon").color.a == 0)
                framesSeen.insert(tile.Self().Need<Image>("gif").sprite.get());
        EXPECT_GT(framesSeen.size(), 20u);

        game.Run("tap LinkToAppStore");
        // The mark goes at once, and the second launch expects it to be gone from the start.
        EXPECT_FALSE(tile.Self().At("new").IsActive());
        const auto& links = host::Phone::Current().android.storeLinks;
        ASSERT_EQ(links.size(), 1u);
        EXPECT_THAT(links[0].address, testing::HasSubstr("=" + tile.GetCurApp()->packageName + "&"));
    }
}

TEST(Gif, ComposesFramesAndRefusesWhatIsDamagedOrAbsurd) {
    const auto gif = Gif::Decode(SmallGif());
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->loopCount, 2);
    ASSERT_EQ(gif->frames.size(), 2u);
    EXPECT_THAT(gif->frames[0].pixels, ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
    // The second frame covers only the right pixel; the left one keeps its red from the first.
    EXPECT_THAT(gif->frames[1].pixels, ElementsAre(255, 0, 0, 255, 255, 0, 0, 255));
    EXPECT_FLOAT_EQ(gif->frames[1].delaySeconds, 0.2f);

    // Every shortened version is refused, even the one that lacks just the closing byte.
    for (size_t length = 0; length < SmallGif().size(); ++length)
        EXPECT_FALSE(Gif::Decode(SmallGif().substr(0, length)));
    EXPECT_FALSE(Gif::Decode(SmallGif("\1\0\1\0"s))) << "a frame outside the picture";
    // 65535 by 65535 pixels would take about 17 GB at four bytes each.
    EXPECT_FALSE(Gif::Decode(SmallGif("\xFF\xFF\xFF\xFF"s)));

    std::string manyLargeFrames = SmallGif("\0\x08\0\x08"s);
    const std::string frames = manyLargeFrames.substr(manyLargeFrames.find("\x21\xF9"));
    // The closing byte is replaced by both frames and a new closing byte, three times over, which
    // makes eight frames. At 2048 by 2048 pixels each takes 16 MiB, 128 MiB in all. The data is
    // well formed, so only its total size can be the reason for refusal.
    for (int copy = 0; copy < 3; ++copy) manyLargeFrames.replace(manyLargeFrames.size() - 1, 1, frames);
    EXPECT_FALSE(Gif::Decode(manyLargeFrames));
}

TEST(Gif, PlaysItsLoopsAndRebuildsAnIncompleteCache) {
    host::Headless host;
    core::DataManager::init();
    const fs::path cache = *core::DataManager::promoPath / "app.xml.one_textures";
    const auto load = [](const std::string& bytes) -> GifImage& {
        Object& object = Object::Create("gif");
        object.Add<Image>();
        GifImage& gif = object.Add<GifImage>();
        gif.SetGif(bytes, "app.xml.one", true);
        return gif;
    };
    using enum GifImage::State;
    EXPECT_EQ(load("no GIF").nowState, None);

    // The first load decodes the bytes and fills the cache. The second is given bytes that cannot
    // be decoded, so it can only be playing from that cache, and the order matters.
    const GifImage &decoded = load(SmallGif()), &cached = load("no GIF");
    // One loop lasts 0.1 + 0.2 s and two last 0.6 s, so the decoded GIF still plays at 0.55 s and
    // has finished at 0.7 s.
    host.Wait(0.55);
    EXPECT_EQ(decoded.nowState, Playing);
    host.Wait(0.15);
    EXPECT_EQ(decoded.nowState, Ready);
    EXPECT_EQ(cached.nowState, Playing);

    for (const char* file : {"1.png", "app.xml.one.xml"})
        for (const bool isMissing : {true, false}) {
            // Can be read afresh in each round because the previous round had the file rebuilt.
            const std::string whole = ReadBytes(cache / file);
            // The cast gives both branches the type void, since fs::remove returns a bool.
            isMissing ? void(fs::remove(cache / file)) : WriteBytes(cache / file, whole.substr(0, whole.size() / 2));
            EXPECT_EQ(load(SmallGif()).nowState, Playing);
            EXPECT_EQ(ReadBytes(cache / file), whole);
        }
}

TEST(FileTool, CopiesFiltersAndRecodesFiles) {
    const host::TemporaryFolder folder;
    const fs::path from = folder.path / "from", to = folder.path / "to";
    WriteBytes(from / "deep/a.txt", "\xFF\xFE\x41\0\xE9\0"s);
    WriteBytes(from / "plain", "x");
    FileTool::SafeCopyDirectory(from, to);
    EXPECT_TRUE(FileTool::CompareFiles(from / "deep/a.txt", to / "deep/a.txt"));
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(to, Texts{"txt"}), ElementsAre(to / "deep/a.txt"));
    // An empty list of extensions is still a filter: it returns only the file that has none.
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(to, Texts{}), ElementsAre(to / "plain"));

    FileTool::ConvertFileEncoding(to / "deep/a.txt", "", "UTF-8");
    // Compares the end only, so a byte order mark at the front makes no difference.
    EXPECT_THAT(ReadBytes(to / "deep/a.txt"), testing::EndsWith("Aé"));
    // The last byte opens a two-byte character that never comes.
    EXPECT_THAT([] { FileTool::IsUTF8Bytes("A\xC3"); }, ThrowsAbout("byte"));

    // Empties the folder but leaves the folder itself standing.
    FileTool::SafeDeleteDirectory(to);
    EXPECT_TRUE(fs::is_empty(to));
}
