// The rewarded videos of the revive and results panels, through the stand-in ads.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "hud/GameOverPanelUI.h"
#include "hud/RevivePanel.h"
#include "hud/SongHud.h"
#include "support/Runner.h"

namespace hud {
namespace {

using namespace core;
using namespace engine;

// The panel must already exist under the UI manager, as the result of the search is dereferenced
// unchecked.
template <class Panel>
Panel& Shown() {
    return *ui::UIManager::Instance().Self().GetInChildren<Panel>();
}

TEST(VideoOffers, AReviveAnsweredAfterThePlayerHasLeftIsDropped) {
    struct Case {
        // Null stands for a player who stays on the panel.
        void (RevivePanel::*leave)();
        int revives;
    };
    for (const Case& c : {Case{nullptr, 1}, {&RevivePanel::AgainGameBtn, 0}, {&RevivePanel::ClossPevivePanel, 0}}) {
        Runner run({Theirs(1000), Theirs(2000)}, {.host = {.fps = 30}});
        int revives = 0;
        // Counts per case, as both the run and the counter are made anew in each.
        SceneBus::AddListener(GameSceneEvent::ReviveSuccess, &**SoundManager::instance, [&] { ++revives; });
        run.game.Run("bot crash \n until panels has REVIVE \n bot idle");

        auto& panel = Shown<RevivePanel>();
        panel.onReviveBtn();
        // The player leaves after asking for the video and before it has been answered.
        if (c.leave) (panel.*c.leave)();
        // Waits for the ad to open and close, then a second more, so that a late answer would
        // still be counted.
        run.game.Run(R"(until ad = primary within 1
                        until ad = ""
                        wait 1)");
        EXPECT_EQ(revives, c.revives);
    }
}

TEST(VideoOffers, TheCoinVideoPaysOnceAResultAndIsOfferedAgainWithTheNext) {
    Runner run({Yours(60000)}, {.difficulty = 2, .host = {.fps = 30}});
    // A reference, so each later reading gives the current balance. The label below is held the
    // same way and changes from CLAIM to CLAIMED.
    const int& coins = SaveData::Instance().coin;
    for (int result = 0; result < 2; ++result) {
        run.game.Run("until playing = true");
        SongHud::NormalEnd = true;
        SongHud::Current()->OverGameBtn();
        auto& panel = Shown<GameOverPanelUI>();
        const std::string& label = panel.Self().Need<Text>("bg/Bonus/claim/button/Text").text;
        EXPECT_EQ(label, "CLAIM");

        const int plain = coins;
        run.game.Run(fmt::format("tap onGetCoinBtn_x3 \n until coin > {} within 12", plain));
        const int multiplied = coins;
        // The result's own 30 coins were paid before plain was read, so the video adds just the
        // rest. If it adds 90, the offer must read +120.
        EXPECT_EQ(panel.Self().Need<Text>("bg/Bonus/offer/txt").text, fmt::format("+{}", multiplied - plain + 30));
        EXPECT_EQ(label, "CLAIMED");

        // Called directly, past the button. A video does open and close again, but the balance
        // must not move.
        panel.onGetCoinBtn_x3();
        run.game.Run(R"(until ad != "" within 1
                        until ad = ""
                        wait 1)");
        EXPECT_EQ(coins, multiplied);
        // Starts the song again, so the second round shows that a new result brings the offer
        // back.
        run.game.Run("tap AgainGameBtn");
    }
}

}  // namespace
}  // namespace hud
