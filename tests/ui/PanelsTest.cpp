/*
 * Checks how panels open, close and stack: the back key, animations, sounds, tabs, and the prompts
 * for rating, leaving and accepting the terms. The fixture brings a returning player to the home
 * screen; tests then open panels through the manager or by scripted taps and read back the list of
 * open ones. Timing is part of what is tested, since a closing panel stays in that list until its
 * animation ends and some buttons accept a tap only after a delay.
 */
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "host/Phone.h"
#include "ui/Menus.h"
#include "ui/dialogs/RatePanel.h"

namespace ui {
namespace {

using namespace core;
using namespace engine;

class Panels : public testing::Test {
protected:
    std::string Open() { return game.Read("panels").dump(); }

    Returning game;
    // Initialised after `game`, which it needs, and runs the launch up to the home screen before a
    // test body starts.
    UIManager& panels = game.GoHome();
};

TEST_F(Panels, TheBackKeyClosesFromTheTopAndThenAsksAboutLeaving) {
    panels.ShowPanel(UIType::MOREGAME, true);
    UIBase& notice = panels.ShowPanel(UIType::OFFNET, false);
    // A busy panel on top swallows the back key, and the panel beneath it must not close in its
    // place.
    notice.isBusy = true;
    game.Run("back \n wait 0.5");
    EXPECT_EQ(Open(), R"(["MAIN","MOREGAME","OFFNET"])");

    notice.isBusy = false;
    // With just the home screen left, back opens the RATE panel as the question about leaving, and
    // the next back closes that again.
    for (const char* left : {R"(["MAIN","MOREGAME"])", R"(["MAIN"])", R"(["MAIN","RATE"])", R"(["MAIN"])"}) {
        game.Run("back \n wait 0.5");
        EXPECT_EQ(Open(), left);
    }

    panels.ShowTip("Hello");
    // While a tip is showing, back does not bring up the question. The tip itself lasts between
    // 1.4 and 2 seconds.
    game.Run("back \n wait 1.4 \n expect panels lacks RATE \n expect toast = Hello \n until toast = \"\" within 0.6");
}

TEST_F(Panels, TheBackKeyOutlivesEntriesOfPanelsThatAreGone) {
    // Showing OFFNET twice, then hiding it and destroying MOREGAME, leaves CALIBRATE as the one
    // open panel among outdated entries. A single back must reach it, and the next must ask about
    // leaving.
    panels.ShowPanel(UIType::OFFNET, false);
    panels.ShowPanel(UIType::OFFNET, false);
    panels.ShowPanel(UIType::CALIBRATE, false);
    panels.ShowPanel(UIType::MOREGAME, false);
    panels.HidePanel(UIType::OFFNET, false);
    panels.DestroyPanel(UIType::MOREGAME);

    game.Run("wait 0.1 \n back \n wait 0.5");
    EXPECT_EQ(Open(), R"(["MAIN"])");
    game.Run("back \n until panels has RATE within 1");
}

TEST_F(Panels, AShowCancelsTheHideAndBothRunWithTimeFrozen) {
    Time::SetScale(0);
    UIBase& notice = panels.ShowPanel(UIType::OFFNET, false);
    panels.HidePanel(UIType::OFFNET, true);
    // Stops partway through the hide, so the show has to take over a half-faded panel. The second
    // that follows is long enough for a hide that was not cancelled to finish and close it.
    game.Wait(0.2);
    panels.ShowPanel(UIType::OFFNET, true);
    game.Wait(1);
    EXPECT_TRUE(notice.IsOpen());
    EXPECT_EQ(notice.bgform->scale.x, 1);
    EXPECT_EQ(notice.canvasGroup->color.a, 1);

    // The panel is still listed right after the tap because the hide is animated, and it must go
    // although the time scale is 0.
    game.Run("tap OKtbn \n expect panels has OFFNET \n until panels lacks OFFNET within 0.4");
}

TEST_F(Panels, TheLoadingPanelComesAndGoesSilentlyAndTheHomeScreenLeavesQuietly) {
    // Silences the four sounds, runs the action and names those now playing. The names follow the
    // order of the table, not the order in which the sounds began.
    const auto heard = [](const std::function<void()>& act) {
        constexpr const char* kSounds[] = {MusicName::swipeIn, MusicName::swipeOut, MusicName::popIn,
                                           MusicName::popOut};
        for (const char* sound : kSounds) AudioManager::Instance().Source(sound).Stop();
        act();
        std::string sounds;
        for (const char* sound : kSounds)
            if (AudioManager::Instance().Source(sound).IsPlaying())
                sounds += (sounds.empty() ? "" : " ") + std::string(sound);
        return sounds;
    };
    const struct {
        UIType type;
        bool shows, animation;
        const char* sounds;
    } cases[] = {
        {UIType::LOAD, true, true, ""},
        {UIType::LOAD, false, true, ""},
        {UIType::MAIN, false, true, ""},
        {UIType::MAIN, true, false, "swipeIn"},
        {UIType::OFFNET, true, true, "swipeIn popIn"},
        {UIType::OFFNET, false, true, "swipeOut popOut"},
        {UIType::OFFNET, true, false, "swipeIn"},
        {UIType::OFFNET, false, false, "swipeOut"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heard([&] {
                      if (c.shows)
                          panels.ShowPanel(c.type, c.animation);
                      else
                          panels.HidePanel(c.type, c.animation);
                  }),
                  c.sounds)
            << NameOf(c.type) << (c.shows ? " shown" : " hidden");
        // Lets the animation end before the next case reverses it.
        game.Wait(0.5);
    }
}

TEST_F(Panels, ThePagesAlsoOpenAsPanelsOfTheirOwn) {
    game.Run("tap onSettingBtn \n expect panels has SETTING \n slide onVibrateBtn 0.3 \n tap onCloseBtn");
    // The slider position 0.3 is stored as 30.
    game.Run("expect store.vibrateValue = 30");
    // Each visit begins with the skin in use, whichever was looked at last.
    for (int visit = 0; visit < 2; ++visit) {
        game.Run("tap onSkinBtn \n expect panels has SKIN \n expect previewSkin = 101 \n tap onTouchDown");
        game.Run("skin 103 \n tap onPreview \n expect previewSkin = 103 \n back \n wait 0.5");
    }
    EXPECT_EQ(Open(), R"(["MAIN"])");
}

TEST_F(Panels, EveryFourthTabChangeReloadsTheBanner) {
    const auto& loads = host::Phone::Current().ads.primary.loads;
    // Launching may have loaded banners already, so later counts are compared with this one. It is
    // a copy, whereas `loads` keeps growing.
    const size_t before = loads.size();
    // The show was the first change, and a tab that is already selected is none.
    game.Run("tap onTypeBtn 1 \n tap onTypeBtn 1 \n tap onButtonSound \n tap onViewBtn 1");
    EXPECT_EQ(loads.size(), before);
    game.Run("tap onViewBtn 0 \n wait 0.5 \n tap onTest");
    EXPECT_EQ(loads.size(), before + 1);
}

TEST_F(Panels, AClosingPanelTakesNoTapsAndAScriptLooksPastIt) {
    game.Run("back \n wait 0.5 \n back");
    // Taps the spot where the exit button is while the panel is still closing; had the tap
    // counted, the game would quit.
    game.Tap(Input::ScreenPoint(game.Panel(UIType::RATE).At("bg/adNode/question/exit")));
    EXPECT_FALSE(App().IsQuitting());

    // The second onClose comes while the first panel is still closing, so the script has to find
    // the button of the panel behind it.
    game.Run("tap onSkinDrawBtn \n tap onInstructionView \n tap onClose \n tap onClose \n wait 0.5");
    EXPECT_EQ(Open(), R"(["MAIN"])");
}

TEST_F(Panels, OnlyFiveStarsLeadToTheStoresReview) {
    host::ReviewStandIn& store = host::Phone::Current().review;
    struct Case {
        int stars, requestError;
        size_t reviews;
    };
    // Launched reviews add up across the cases and are not reset, so the expected numbers are
    // totals; they work out because just the last case launches one. A failed request still thanks
    // the player and marks the game as rated.
    for (const Case& c : {Case{2, 0, 0}, Case{5, 7, 0}, Case{5, 0, 1}}) {
        // Each round stores the rating as given, so it is cleared for the next.
        SaveData::Instance().isRate = false;
        store.requestError = c.requestError;
        panels.ShowPanel<RatePanel>(UIType::RATE, true).SetIsExit(false);
        game.Run(fmt::format("tap StarTouch {} \n expect toast = \"Thank you!\" \n wait 2.5", c.stars));
        game.Run("expect panels lacks RATE \n expect store.isRate = 1");
        EXPECT_EQ(store.launched.size(), c.reviews) << c.stars;
    }
}

TEST_F(Panels, TheLinksStartAReviewThatOutlivesThePanel) {
    game.Run("back \n tap RateUs \n tap OpenReview");
    game.Panel(UIType::RATE).Need<RatePanel>().StarTouch(5);
    panels.HidePanel(UIType::RATE, false);
    game.Wait(0.2);
    // Two links and the five stars make three reviews, and hiding the panel straight after the
    // last must not stop it.
    EXPECT_EQ(host::Phone::Current().review.launched.size(), 3u);
}

TEST_F(Panels, TheExitPromptLeavesTheRatingDateAloneAndWorksAfterARatingPrompt) {
    // Closing the panel when it asks about leaving must not count as an answer to the rating
    // question, so the date stays 0.
    game.Run("back \n tap CloseClick \n wait 1 \n expect store.rateTimeStamp = 0");

    panels.ShowPanel<RatePanel>(UIType::RATE, true).SetIsExit(false);
    const double shown = game.host.Elapsed();
    game.Run("tap NoNowClick");
    // The script waits until the button takes a tap, so the time passed shows that it is held back
    // for three seconds.
    EXPECT_GE(game.host.Elapsed() - shown, 3);
    game.Run("wait 1 \n expect store.rateTimeStamp > 0");

    // The panel was last shown as a rating prompt, and that setting must not carry over to the
    // question about leaving.
    game.Run("back \n tap Exit");
    EXPECT_TRUE(App().IsQuitting());
}

TEST(Terms, LinkToThePolicyAndCanBeRefusedAfterThreeSeconds) {
    // A plain Player has not accepted the terms, so the launch stops at them.
    playtest::Player game({.fps = 30});
    game.Run("tap PolicyTouch \n back \n wait 0.5");
    // The back key does not get round the terms: the panel is still open afterwards.
    EXPECT_EQ(game.Read("panels").dump(), R"(["LOAD","PROTOCOL"])");
    EXPECT_THAT(game.host.openedUrls, testing::ElementsAre(testing::EndsWith("/privacy.txt")));

    game.Run("tap onClose");
    // Measured from the launch, since refusing is possible only once three seconds have passed.
    EXPECT_GE(game.host.Elapsed(), 3);
    EXPECT_TRUE(App().IsQuitting());
}

}  // namespace
}  // namespace ui
