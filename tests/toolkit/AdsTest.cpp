/*
 * Runs the game headless with scripted ad networks and checks which source serves a request, what
 * the caller hears and what analytics and revenue are booked. A test builds an AdGame, sets the
 * stock, the player's habit and any failures, asks for a video or an interstitial, looks at the
 * card on screen and then sits it through. Ad kits, settings and managers are shared state of the
 * running game, so the helpers that change them are called after it is built. A data folder handed
 * to several games in turn carries settings from launch to launch.
 */
#include "core/EventManager.h"
#include "engine/scene/Prefab.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "toolkit/AdGame.h"
#include "toolkit/SDKManager.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/AppOpenAdController.h"
#include "toolkit/ads/BannerViewController.h"
#include "toolkit/ads/LumenAdManager.h"
#include "toolkit/ads/OurAdsManager.h"

using namespace BrevantTools;
using namespace engine;
using namespace std::chrono_literals;
using core::SaveData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The latency is raised before the two requests go out, so that they are still pending when the
// case asks for its ad.
void SecondIsLoading() {
    AdGame::Kits().second.latency = 100;
    LumenAdManager::GetInstance()->RequestRewardedAd(LumenAdID::lumenAdRewardedAndroid);
    LumenAdManager::GetInstance()->RequestInterstitial(LumenAdID::lumenAdInterstitialAndroid);
}

// Puts both kinds of house ad in the state in which OurAdsManager refuses to show one: three
// already counted, the last of them just now. The stamp has to be readable, because a count with
// an unreadable stamp is dropped.
void HouseIsCapped() {
    // A std::string rather than a const char*, since the keys are joined with + and two character
    // pointers cannot be added.
    for (const std::string kind : {"Watch", "Interstitial"}) {
        Settings().Set("Daily" + kind + "OurAdsCount", 3);
        Settings().Set("LastDaily" + kind + "OurAdsTime", std::to_string(OurAdsManager::GetCurrentTime()));
    }
}

// Loading is left alone and only the opening fails. In the table below these are the rows that end
// without an answer.
void NoAdOpens() { AdGame::Kits().primary.failsToOpen = AdGame::Kits().second.failsToOpen = true; }
void AdsAreRemoved() { SaveData::Instance().IsRemoveAd = true; }

// The time of day is local and converted to UTC, so the day boundary falls in the same place in
// every time zone. The date is the last of a month: 24h gives 00:00 on 1 February, which changes
// day and month together.
host::Headless::Options At(std::chrono::minutes timeOfDay, std::filesystem::path data = {}) {
    return {.dataFolder = data, .fps = 20, .now = ToUtc(std::chrono::local_days(2030y / 1 / 31) + timeOfDay)};
}

}  // namespace

TEST(ThreadedAds, EachRequestIsServedByTheFirstSourceThatCan) {
    const std::string inPlace = "AdMobInterRewardAdShowComplete", notPrimary = "AdMobRewardAdShowFail",
                      notSecond = "LumenAd RewardAd Show Fail", housePaid = "OurAdsRewardAdShowComplete",
                      houseFailed = "OurAdsRewardAdShowFail";
    constexpr bool kVideo = true, kInterstitial = false;
    // The fields stock and habit complete "ads ..." script commands. An empty shown means that no
    // card is on screen right after the request, and the events are compared in order.
    struct Case {
        bool isVideo;
        std::string stock, habit;
        void (*prepare)();
        std::string shown;
        Texts answers, events;
    };
    // Traced for a video with stock "second": the primary network fails first, which books
    // AdMobRewardAdShowFail, then the second one shows and books its completion. With "empty" both
    // networks fail and the house ad steps in. Removed ads change only interstitials, which then
    // answer "true Admob" with nothing shown, while a video still plays.
    const Case cases[] = {
        {kVideo, "fill", "skip", nullptr, "primary", {"true Admob"}, {inPlace}},
        {kVideo, "fill", "watch", AdsAreRemoved, "primary", {"true Admob"}, {inPlace}},
        {kVideo, "fill", "watch", NoAdOpens, "", {}, {}},
        {kVideo, "rewarded", "watch", nullptr, "primary", {"true Admob"}, {"AdMobRewardAdShowComplete"}},
        {kVideo, "rewarded", "skip", nullptr, "primary", {"false Admob"}, {}},
        {kVideo, "second", "watch", nullptr, "second", {"true LumenAd"}, {notPrimary, "LumenAdRewardAdShowComplete"}},
        {kVideo, "second", "skip", nullptr, "second", {}, {notPrimary}},
        {kVideo, "second", "watch", NoAdOpens, "", {}, {notPrimary}},
        {kVideo, "empty", "watch", nullptr, "house", {"true OurAd"}, {notSecond, notPrimary, housePaid}},
        {kVideo, "empty", "skip", SecondIsLoading, "house", {"false OurAd"}, {notSecond, houseFailed}},
        {kVideo, "empty", "watch", HouseIsCapped, "", {"false OurAd"}, {notSecond, houseFailed, notPrimary}},
        {kInterstitial, "fill", "watch", nullptr, "primary", {"true Admob"}, {}},
        {kInterstitial, "fill", "watch", AdsAreRemoved, "", {"true Admob"}, {}},
        {kInterstitial, "rewarded", "watch", nullptr, "second", {"true LumenAd"}, {"_ShowInterstitialAdShow"}},
        {kInterstitial, "empty", "watch", nullptr, "house", {"true OurAd"}, {}},
        {kInterstitial, "empty", "watch", SecondIsLoading, "house", {"true OurAd"}, {}},
        {kInterstitial, "empty", "watch", AdsAreRemoved, "", {"true Admob"}, {}},
        {kInterstitial, "empty", "watch", HouseIsCapped, "", {"false OurAd"}, {}},
    };
    // Taken by copy because the expected events are extended below and the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(fmt::format("video {}, {}, {}, shown by '{}'", c.isVideo, c.stock, c.habit, c.shown));
        AdGame game("ads " + c.stock);
        game.Run("ads " + c.habit);
        // Has to fall between the scripts and the request: the helpers alter the game just built,
        // and the request must already find their changes.
        if (c.prepare) c.prepare();
        c.isVideo ? game.AskVideo() : game.AskInterstitial();
        EXPECT_EQ(game.Ad(), c.shown);
        // A video that was shown answers when it closes, and so does a house interstitial. A
        // network interstitial answers while its card is still up, and a request that shows
        // nothing answers at once if it answers at all.
        const bool answersAtClose = c.isVideo ? !c.shown.empty() : c.shown == "house";
        EXPECT_EQ(game.answers, answersAtClose ? Texts() : c.answers);

        // Also done when no card is up, so that a late second answer would be caught.
        game.SitThrough();
        EXPECT_EQ(game.answers, c.answers);
        // Video events carry the label of the request, here the default one; the interstitial
        // event is booked bare.
        if (c.isVideo)
            for (std::string& event : c.events) event += "/Key/default";
        EXPECT_EQ(game.Analytics(), c.events);
    }
}

TEST(ThreadedAds, ASkippedVideoPaysNothingAfterAWatchedOne) {
    // A skip is reported as false by the primary network and not at all by the second, hence two
    // answers in one list and one in the other.
    for (const auto& [stock, answers] : {std::pair{"ads rewarded", Texts{"true Admob", "false Admob"}},
                                         std::pair{"ads second", Texts{"true LumenAd"}}}) {
        // One game serves both rounds, so a reward left over from the watched video would surface
        // as a second "true".
        AdGame game(stock);
        for (const char* habit : {"ads watch", "ads skip"}) {
            game.Run(habit);
            game.AskVideo("second label");
            EXPECT_NE(game.Ad(), "");
            game.SitThrough();
        }
        EXPECT_EQ(game.answers, answers);
        EXPECT_THAT(game.Analytics(), testing::Each(testing::EndsWith("/Key/second label")));
    }
}

TEST(ThreadedAds, APlainInterstitialDoesNotPayForAVideoThatFailedToOpen) {
    AdGame game;
    game.Kits().primary.failsToOpen = true;
    game.AskVideo();
    // The failed video may leave its reward callback behind. The network works again from here, so
    // the next interstitial really opens and could trigger it.
    game.Kits().primary.failsToOpen = false;
    game.Step();
    ASSERT_TRUE(game.WaitUntil([] { return AdmobManager::Instance().IsLoadInterstitial(); }, 1));
    AdController::Instance()._ShowInterstitialAd();
    game.SitThrough();
    EXPECT_THAT(game.answers, IsEmpty());
    // The booked revenue proves that the interstitial was shown; without it, the empty answers
    // could simply mean that nothing happened.
    EXPECT_THAT(game.Kits().revenue, ElementsAre(AttributionKit::Revenue{"Admob", "USD", 0.0125f}));
}

TEST(ThreadedAds, ACardHoldsTheGameStillAndClosesOnlyAfterASecond) {
    AdGame game;
    game.Run("ads manual");
    game.AskInterstitial();
    game.Step();
    const double before = Time::RealNow();
    // The first back comes right after opening and is ignored; the one after the wait closes the
    // card.
    game.Run("back \n expect ad = primary \n wait 5 \n back \n expect ad = \"\"");
    EXPECT_EQ(Time::RealNow(), before);
    game.Step();
    // Time goes on by a single step of 0.05 s, so the wait spent under the card is not made up for
    // afterwards.
    EXPECT_NEAR(Time::RealNow(), before + 0.05, 1e-9);
}

TEST(ThreadedAds, ConsentIsAskedOnceAndARefusalLoadsNothing) {
    for (const bool agrees : {true, false}) {
        const host::TemporaryFolder data;
        // The first launch settles consent by its habit. The second runs on the same folder with
        // "ads manual", so it has to work from the stored answer.
        for (const char* habit : {agrees ? "ads watch" : "ads skip", "ads manual"}) {
            AdGame game(habit, At(10h, data.path));
            EXPECT_EQ(game.Ad(), "");
            // Gives the primary network one more occasion to load, so that a refusal is shown to
            // cover banners as well as videos.
            BannerViewController::Instance().ReloadBanner();
            game.AskVideo();
            EXPECT_EQ(game.Ad(), agrees ? "primary" : "second");
            EXPECT_EQ(game.Kits().primary.loads.empty(), !agrees);
        }
    }
}

TEST(ThreadedAds, AReturnToTheGameShowsAnAppOpenAdOnlyWhenNothingStandsAgainstIt) {
    AdGame game("", {.fps = 10});
    // Leaves the game briefly, returns, and recognises an app open ad by new revenue. If another
    // ad already covered the game, that one is sat through first and the second call closes
    // whatever followed it.
    const auto returnShowsAd = [&] {
        game.Run("background \n wait 0.2 \n foreground");
        const size_t before = game.Kits().revenue.size();
        const bool wasCovered = !game.Ad().empty();
        game.Wait(0.2);
        if (wasCovered) game.SitThrough();
        game.SitThrough();
        return game.Kits().revenue.size() > before;
    };
    EXPECT_FALSE(returnShowsAd()) << "before the first song";
    // The only thing changed between the two returns, so this flag is what lets the ad through.
    SaveData::Instance().isAcceptProctol = true;
    EXPECT_TRUE(returnShowsAd());

    // With this stock the video comes from the primary network and the interstitial from the
    // second, so the loop covers an ad of each.
    game.Run("ads rewarded");
    for (const bool isVideo : {true, false}) {
        isVideo ? game.AskVideo() : game.AskInterstitial();
        // The covering ad must have booked its own revenue before the count is taken, or it would
        // pass for an app open ad.
        game.Step();
        EXPECT_FALSE(returnShowsAd()) << "during an ad";
    }

    // A failed opening must not leave the game believing that an ad is up, as every later return
    // would then be refused.
    game.Kits().second.failsToOpen = true;
    game.AskInterstitial();
    EXPECT_TRUE(returnShowsAd()) << "after the second network failed to show one";

    // 14400 is four hours in seconds, enough for the loaded ad to expire. The return shows
    // nothing, yet a fresh ad is ready right after it.
    game.Run("background \n wait 14400");
    EXPECT_FALSE(returnShowsAd()) << "with an expired ad";
    EXPECT_TRUE(AppOpenAdController::Instance().CanShowAd());

    // An ad was ready a moment ago, so the refusal comes from this setting. ShowAd is then called
    // directly to show that it refuses on its own.
    AdsAreRemoved();
    EXPECT_FALSE(returnShowsAd()) << "with ads removed";
    AppOpenAdController::Instance().ShowAd();
    EXPECT_EQ(game.Ad(), "");
}

TEST(ThreadedAds, TheBannerChangesModeAndFallsBackUnitByUnit) {
    AdGame game("", {.fps = 20, .size = {1080, 2400}});
    BannerViewController& banner = BannerViewController::Instance();
    const core::AdmobID& ids = core::Config::Current().admobID;
    // Hands back the loads and empties the list in one go, so each expectation sees only what came
    // after the previous call.
    const auto loadsAfter = [&](GameEventForAds event) {
        core::EventManager<GameEventForAds>::PostNotification(event, nullptr);
        game.Wait(1);
        return std::exchange(game.Kits().primary.loads, {});
    };
    using enum GameEventForAds;
    // The result is dropped on purpose: it clears the loads made while the game started.
    loadsAfter(BannerHide);
    EXPECT_EQ(banner.ReturnBannerHight(), 0);
    EXPECT_THAT(loadsAfter(OnEnterGame), ElementsAre(ids.bannerId_origin));
    EXPECT_EQ(banner.ReturnBannerHight(), 150);
    // The click and the event after it share one list of loads. A single entry means that the
    // click reloaded the banner and entering the game added nothing.
    game.Run("tap ClickBanner");
    EXPECT_THAT(loadsAfter(OnEnterGame), ElementsAre(ids.bannerId_origin)) << "reloaded by the click alone";

    // Without stock each unit fails in turn: high, mid, auto, and finally the origin unit, which
    // is asked without the "+" suffix.
    game.Run("ads empty");
    EXPECT_THAT(loadsAfter(OnGameFinished), ElementsAre(ids.bannerId_high + "+", ids.bannerId_mid + "+",
                                                        ids.bannerId_auto + "+", ids.bannerId_origin));
    game.Run("ads fill");
    AdsAreRemoved();
    EXPECT_THAT(loadsAfter(OnGameFinished), ElementsAre(ids.bannerId_high));
    EXPECT_THAT(loadsAfter(OnGameFinished), IsEmpty());
}

TEST(ThreadedAds, HouseCapsHoldAcrossLaunchesAndEndWithTheDay) {
    const host::TemporaryFolder data;
    struct Case {
        std::chrono::minutes at;
        bool shown;
    };
    // Shown at 10:58, refused one minute later, shown again at 11:00 and 11:02. The refused try
    // does not restart the pause. By 23:58 three were shown that day, so the cap holds until
    // midnight.
    for (const auto [at, shown] : {Case{10h + 58min, true}, Case{10h + 59min, false}, Case{11h, true},
                                   Case{11h + 2min, true}, Case{23h + 58min, false}, Case{24h, true}}) {
        AdGame game("ads empty", At(at, data.path));
        // Both kinds are shown within the same minute, so each keeps its own count and pause.
        for (const bool isVideo : {false, true}) {
            isVideo ? game.AskVideo() : game.AskInterstitial();
            EXPECT_EQ(game.Ad(), shown ? "house" : "") << at.count();
            game.SitThrough();
        }
        EXPECT_EQ(game.Read("toast"), shown ? "" : "The AD is loading!");
    }
}

TEST(ThreadedAds, AStampThatIsNoNumberCountsAsNone) {
    AdGame game("ads empty \n ads skip", At(10h));
    // The third stamp starts with a valid number and the last is too large for 64 bits, so reading
    // only the leading digits or letting the value overflow would be noticed.
    for (const char* stamp : {"soon", "", "203001311000x", "99999999999999999999999"}) {
        HouseIsCapped();
        Settings().Set("LastDailyWatchOurAdsTime", stamp);
        game.AskVideo();
        EXPECT_EQ(game.Ad(), "house") << stamp;
        game.SitThrough();
        // The cap of 3 is back to 0, and the skipped video did not raise it. The new stamp reads
        // as year, month, day, hour and minute: 10:00 on 31 January 2030.
        game.Run("expect store.DailyWatchOurAdsCount = 0 \n expect store.LastDailyWatchOurAdsTime = 203001311000");
    }
}

TEST(ThreadedAds, TheHouseVideoRunsWithTimeFrozenAndWaitsUnderItsQuestion) {
    AdGame game("ads empty");
    Time::SetScale(0);
    game.AskVideo();
    // The wait of 10 under the question raised by SkipBtn does not use up the video, which is
    // still up after 4 more. One further second after the link is tapped, it closes and pays.
    game.Run("ads manual \n tap SkipBtn \n wait 10 \n back \n wait 4 \n back \n expect ad = house");
    game.Run("tap LinkApp \n expect analytics has click_ourvideo \n wait 1 \n back \n expect ad = \"\"");
    EXPECT_THAT(game.answers, ElementsAre("true OurAd"));
    EXPECT_THAT(host::Phone::Current().android.storeLinks.at(0).address, testing::HasSubstr("=com.brevvant.puffup&"));
}

// Each letter makes a distinct type and so a singleton of its own. The released pointer must be
// set before the toolkit goes down, because Release writes through it.
template <char Name>
struct Manager : Singleton<Manager<Name>> {
    void Release() override { *released += Name; }
    std::string* released = nullptr;
};

TEST(ThreadedAds, TheToolkitHasOneRootAndReleasesEachManagerOnceInReverse) {
    std::string released;
    {
        AdGame game;
        // A second toolkit root removes itself, and the Ref reads as empty after the next step.
        const Ref<Object> second = Instantiate("Prefab/Toolkit");
        game.Step();
        EXPECT_FALSE(second);
        EXPECT_EQ(host::Phone::Current().android.analyticsApp, "ZAV3D");
        SDKManager::GetSingleton<Manager<'a'>>().released = &released;
        SDKManager::GetSingleton<Manager<'b'>>().released = &released;
        // Registering a known manager again must not add it twice, or the result would hold a
        // second "a".
        SDKManager::AddSingleton<Manager<'a'>>();
    }
    EXPECT_EQ(released, "ba");
}
