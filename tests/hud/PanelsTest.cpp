/*
 * Checks the revive, pause and results panels over a running HUD, tapping their buttons as a
 * player would. The panels are shown through the UI manager, while the song's state stays in the
 * HUD and in SaveData, so each test looks at both sides. Waits are measured against the panels'
 * own delays, and a panel must be hidden before the next case shows it again.
 */
#include "engine/time/Time.h"
#include "hud/GameOverPanelUI.h"
#include "hud/HudScene.h"
#include "hud/RevivePanel.h"

namespace hud {
namespace {

using namespace core;
using namespace engine;
using ui::UIManager;
using ui::UIType;

class SongPanels : public HudScene {
protected:
    static Object& Show(UIType type) { return UIManager::Instance().ShowPanel(type, false).Self(); }
    static bool IsUp(UIType type) { return UIManager::Instance().IsActive(type); }
};

TEST_F(SongPanels, GiveUpAppearsLateAndEndsTheSongOnce) {
    // The button takes 4.5 seconds to appear, or 3 once ads are removed. It is checked 0.1 s
    // before that and tapped 0.4 s after.
    for (const auto& [adsRemoved, delay] : {std::pair{false, 4.5}, {true, 3.0}}) {
        results.clear();
        SaveData::Instance().IsRemoveAd = adsRemoved;
        Play(true);
        Object& giveUp = Show(UIType::REVIVE).At("bg/btn/giveUp");
        host.Wait(delay - 0.1);
        EXPECT_FALSE(giveUp.IsActive());
        host.Wait(0.5);
        Tap(giveUp);
        // The second tap must not add a second result.
        Tap(giveUp);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Gold_num, 0);
        UIManager::Instance().HideAllPanel(false);
    }
}

TEST_F(SongPanels, OffAndroidTheReviveIsFreeAndWaitsUnderThePause) {
    host.isAndroid = false;
    Play(true);
    SongHud::NowHp_Value = 0;
    // While a revive is pending, the pause button must open nothing.
    RevivePanel::IsRevive = true;
    Tap(view->At("Pause"));
    EXPECT_FALSE(IsUp(UIType::PAUSE));

    Object& panel = Show(UIType::REVIVE);
    host.Wait(3.1);
    Tap(panel.At("bg/btn/freerevirebtn/button"));
    host.Wait(2);
    EXPECT_FALSE(IsUp(UIType::REVIVE));
    EXPECT_EQ(Health(), 20);
    // Health is back, but the revive counts as pending until the player continues from the pause
    // panel that is now up.
    EXPECT_TRUE(*RevivePanel::IsRevive);

    Tap(*World::Find("UICanvas/PausePanel(Clone)/bg/continue"));
    // The flag falls within 0.8 s of the tap, after which the pause button works again.
    host.Wait(0.8);
    EXPECT_FALSE(*RevivePanel::IsRevive);
    Tap(view->At("Pause"));
    EXPECT_TRUE(IsUp(UIType::PAUSE));
}

TEST_F(SongPanels, QuittingTheOpeningPauseStartsNoCountdownAndCannotBeUndone) {
    SaveData::Instance().isAcceptProctol = false;
    Play(true);
    // Together with the unaccepted terms this makes it the pause before the song's first notes.
    GameConfig::LoginNote = false;
    Object& panel = Show(UIType::PAUSE);
    Tap(panel.At("bg/quit"));
    // Tapped right after quitting, this must neither restart time nor bring the notes: time still
    // stands 0.3 s later, and no login is counted.
    Tap(panel.At("bg/continue"));
    host.Wait(0.3);
    EXPECT_EQ(Time::Scale(), 0);
    host.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsUp(UIType::PAUSE));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(logins, 0);
}

TEST_F(SongPanels, ResultsPayTheSkinsBonusAndKeepTheBestStarsAtOnce) {
    DataManager::skinDataList->at(0) = {.extraEffectType = SkinData::kMoreCoins, .extraEffectValue = 0.25f};
    Play(true);
    SaveData& save = SaveData::Instance();
    auto& panel = Show(UIType::GAMEOVER).Need<GameOverPanelUI>();
    panel.ShowText({.Score_num = 4200, .stars = 2, .Gold_num = 30});
    // 30 coins and a quarter more are 37.5, rounded up to 38. Coins and stars are saved as soon as
    // ShowText is called, while the texts are read after a wait of 1.1 s.
    EXPECT_EQ(save.coin, 38);
    EXPECT_EQ(save.songInfo["1002"].star_easy, 2);
    host.Wait(1.1);
    EXPECT_EQ(panel.Self().Need<Text>("bg/TopBG/bg/light/Score_txt").text, "4200");
    EXPECT_EQ(panel.Self().Need<Text>("bg/TopBG/bg/Get_Gold/txt").text, "+38");

    UIManager::Instance().HideAllPanel(false);
    Show(UIType::GAMEOVER);
    // A result without coins pays nothing and hides the bonus, and its single star does not
    // replace the two saved before.
    panel.ShowText({.stars = 1});
    EXPECT_EQ(save.coin, 38);
    EXPECT_EQ(save.songInfo["1002"].star_easy, 2);
    EXPECT_FALSE(panel.Self().At("bg/Bonus").IsActive());
}

}  // namespace
}  // namespace hud
