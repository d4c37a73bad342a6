// Whatever pays coins, the balance stops at the top of the int range.
#include <climits>

#include "core/SaveData.h"
#include "hud/RewardPanel.h"
#include "hud/SongHud.h"
#include "support/Runner.h"
#include "ui/Menus.h"
#include "ui/shop/SpinPanel.h"
#include "ui/skins/SkinBoxPanel.h"
#include "ui/skins/Skins.h"

namespace ui {
namespace {

using namespace core;

/// Leaves the balance one coin short of the top and pays: it ends at the top, in the record and on disk.
void ExpectTopAfter(playtest::Player& game, std::string_view credit, const std::function<void()>& pay) {
    // With room for a single coin, a credit of one lands exactly on the top and any larger one has
    // to be cut off. Adding it unchecked would overflow the int.
    SaveData::Instance().coin = INT_MAX - 1;
    pay();
    // The step comes before the check of the stored value, so that the save can reach the disk.
    game.Step();
    EXPECT_EQ(SaveData::Instance().coin, INT_MAX) << credit;
    EXPECT_EQ(game.Read("store.coin"), INT_MAX) << credit;
}

// The flag is set before the song is ended, so that it counts as a normal end. A song must be
// running, since the current HUD is used.
void EndSongWell() {
    hud::SongHud::NormalEnd = true;
    hud::SongHud::Current()->OverGameBtn();
}

TEST(Balance, AtTheTopTheResultsAndTheirVideoPayNothingMore) {
    Runner run({Yours(60000)}, {.host = {.fps = 30}});
    run.game.Run("until playing = true");
    ExpectTopAfter(run.game, "results", EndSongWell);
    // Goes on from the results shown by the previous payment; only the balance is lowered again.
    ExpectTopAfter(run.game, "results video",
                   [&] { run.game.Run("tap onGetCoinBtn_x3 \n until texts has CLAIMED within 12"); });
}

TEST(Balance, AtTheTopADuelPaysNothingMore) {
    Duel duel({Yours(60000)}, {.host = {.fps = 30}});
    ExpectTopAfter(duel.game, "duel", EndSongWell);
}

TEST(Balance, AtTheTopThePrizesOfTheMenusPayNothingMore) {
    Returning game;
    UIManager& panels = game.GoHome();
    // Every skin owned, so that a box holds coins only.
    for (int row = 0; row < std::ssize(DataManager::skinList); ++row) SavedSkin(kFirstSkinId + row).isUnlock = true;
    *DataManager::spinRewardDataList = {{WheelPrize::kCoins, 40, 1}};
    const auto dailyBox = [&] { panels.ShowPanel<hud::RewardPanel>(UIType::REWARD, false); };
    const auto skinBox = [&] {
        panels.ShowPanel<SkinBoxPanel>(UIType::SKINBOX, false).initBox(false, RowOfSkin(105).poolID, 0);
    };
    struct Credit {
        const char* name;
        std::function<void()> open;
        const char* script;
    };
    // Where open is empty, the script reaches its panel by its own taps. Most scripts end by
    // waiting for a panel to go or a toast to appear, so the payment has arrived when the balance
    // is read.
    const Credit credits[] = {
        {"daily box", dailyBox, "tap onClaim \n until panels lacks REWARD within 4"},
        {"daily box video", dailyBox, "tap onVideoBtn \n until panels lacks REWARD within 12"},
        {"coin shop video", {}, "tap onCoinShopClick \n tap onVideo \n until toast != \"\" within 12 \n tap onClose"},
        {"wheel", {}, "tap onSpinBtn \n tap onSpin \n tap onGet \n back \n until panels lacks SPIN within 2"},
        {"skin box", skinBox, "tap onOpenBox \n tap onClaim \n until panels lacks SKINBOX within 10"},
    };
    for (const auto& [name, open, script] : credits) {
        // One game serves all credits, which works because the balance is lowered anew before each
        // payment.
        ExpectTopAfter(game, name, [&] {
            if (open) open();
            game.Run(script);
        });
    }
}

}  // namespace
}  // namespace ui
