// The daily reward, the skin boxes and the wheel.
#include <set>

#include "core/GameManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Input.h"
#include "hud/CollectCoinsEff.h"
#include "hud/RewardPanel.h"
#include "ui/Menus.h"
#include "ui/shop/SpinPanel.h"
#include "ui/skins/RewardLook.h"

namespace {

using namespace engine;
using namespace core;
using namespace ui;

SaveData& Saved() { return SaveData::Instance(); }

struct Prizes : testing::Test, Returning {
    using Returning::Run;
    void SetUp() override { GoHome(); }

    template <class T>
    static T& Show(UIType type) {
        return Panels().ShowPanel<T>(type, false);
    }
    static void LeaveOnWheel(SpinRewardData row) { *DataManager::spinRewardDataList = {row}; }
    /// Four standard deviations of a share measured over so many draws, in percent.
    static double Tolerance(double percent, int draws) { return 4 * std::sqrt(percent * (100 - percent) / draws); }
};

// The first step that settles the showing fixes the pay: 70 for a free claim, 210 for a watched
// video. A failed video settles nothing, so "fcv" still pays 70, and whatever follows the settling
// step adds nothing.
TEST_F(Prizes, OneShowingOfTheDailyBoxPaysOnce) {
    // c is the free claim, v a watched video's answer and f a failed one's.
    for (const auto& [order, pay] : {std::pair{"cv", 70}, {"vc", 210}, {"cc", 70}, {"vv", 210}, {"fcv", 70}}) {
        const int before = Saved().coin;
        auto& box = Show<hud::RewardPanel>(UIType::REWARD);
        for (const char step : std::string_view(order)) step == 'c' ? box.onClaim() : box.OnVideoAnswer(step == 'v');
        Run("until panels lacks REWARD within 4");
        // An answer that arrives after the panel has gone must not pay either, so it comes before
        // the balance is read.
        box.OnVideoAnswer(true);
        EXPECT_EQ(Saved().coin - before, pay) << order;
    }
}

TEST_F(Prizes, FlyingCoinsLandAndAreGone) {
    Object& sky = Object::Create("sky");
    double landed = 0;
    const double start = host.Elapsed();
    // The callback adds up the time instead of setting it, so running twice would give about 4.5
    // and not running at all 0; both miss the 2.26 expected below.
    hud::CollectCoinsEff::CollectCoinWorldPos(
        sky, {0, 0, 0}, {1, 2, 0}, nullptr, [&] { landed += host.Elapsed() - start; }, true);
    hud::CollectCoinsEff::CollectCoin(sky, {0, 0, 0}, {1, 2, 0}, Object::Create("purse"), {});
    hud::CollectCoinsEff::CollectCoinCurvy(sky, {0, 0, 0}, {1, 2, 0}, {1, 0, 0});
    EXPECT_EQ(sky.ChildCount(), 30);
    Wait(2.4);
    EXPECT_NEAR(landed, 2.26, 0.04);
    EXPECT_EQ(sky.ChildCount(), 0);
}

TEST_F(Prizes, ADragTurnsThePreview) {
    Run("tap onViewBtn 1 \n wait 1.5");
    const Object& model = GameManager::Instance().previewObj->Child(0).GetInChildren<Animator>()->Self();
    const float before = model.rotation.y;
    Drag({300, 950}, {400, 950}, 0.3);
    EXPECT_NEAR(model.rotation.y - before, -100, 1);
}

TEST_F(Prizes, EachBoxGivesWhatItsOddsViewShows) {
    constexpr int kDraws = 40000;
    Run("tap onSkinDrawBtn");
    for (const int skin : {104, 105, 106}) {
        std::map<std::string, int> won;
        for (int i = 0; i < kDraws; ++i) {
            Saved().skinDic.clear();
            const BoxReward reward = OpenBox(RowOfSkin(skin).poolID, 1, 0).at(0);
            ++won[IsSkin(reward) && reward.rewardType != skin ? "Other" : RewardLook(reward).name];
        }
        Run(fmt::format("skin {} \n tap onInstructionView", skin));
        const auto& rows = Panel(UIType::INSTRUCTION).At("bg/content").Children();
        // Compared before the loop, where won[name] would add an entry for a name that was never
        // drawn. A prize without a row makes the counts differ.
        EXPECT_EQ(rows.size(), won.size());
        for (Object* row : rows) {
            const std::string& name = row->Need<Text>("Icon_name").text;
            const double shown = std::stod(row->Need<Text>("Icon_txt").text);
            // The tolerance follows the share: at 50 percent and 40000 draws it is 4 * sqrt(50 *
            // 50 / 40000) = 1 point, at 1 percent about 0.2.
            EXPECT_NEAR(100.0 * won[name] / kDraws, shown, Tolerance(shown, kDraws)) << skin << ' ' << name;
        }
        Run("tap onClose \n until panels lacks INSTRUCTION");
    }
    for (const BoxReward& reward : *DataManager::skinBoxDataList)
        EXPECT_TRUE(DataManager::songAtlas->GetSprite(RewardLook(reward).picture)) << reward.id;
}

TEST_F(Prizes, TenDrawsHoldTheGuaranteedSkinAndNoSkinTwice) {
    int early = 0;
    for (int i = 0; i < 2000; ++i) {
        // 102 is owned from the start, so it may not come up at all; that leaves 103 as the only
        // skin allowed beside the guaranteed 104.
        Saved().skinDic = {{102, {.isUnlock = true}}};
        Saved().coin = 0;
        const auto rewards = OpenBox(RowOfSkin(104).poolID, 10, 104);
        ASSERT_EQ(rewards.size(), 10u);
        std::multiset<int> skins;
        int coins = 0;
        for (const BoxReward& reward : rewards)
            IsSkin(reward) ? void(skins.insert(reward.rewardType)) : void(coins += reward.rewardNum);
        ASSERT_THAT(skins, testing::AnyOf(testing::ElementsAre(104), testing::ElementsAre(103, 104)));
        ASSERT_EQ(Saved().coin, coins);
        // Counts the runs where 104 came before the tenth draw, as the last reward is then
        // something else. The chance is 1 - (48.5 / 49.5)^9, about 16.8 percent, and dividing by
        // 20 turns a count out of 2000 into percent.
        early += rewards.back().rewardType != 104;
    }
    // One chance in 49.5, nine times over.
    EXPECT_NEAR(early / 20.0, 16.8, Tolerance(16.8, 2000));
}

TEST_F(Prizes, PriceAndPrizeShareACommitUntilTheCoinsRunOut) {
    Saved().coin = 3000;
    DataManager::SaveGameDataToJson();
    Run("tap onSkinDrawBtn");
    // What a kill would leave, after every frame.
    const auto onDisk = [] {
        auto values = Settings().ReadCommitted();
        const auto number = [&](const std::string& key) { return std::get<int>(values[key]); };
        int skins = 0;
        for (int id = 102; id <= 106; ++id) skins += number(fmt::format("skinDic_{}_isUnlock", id));
        return std::array{number("skinDic_104_drawTimes"), number("coin"), skins};
    };
    auto last = onDisk();
    AddWatcher([&] {
        const auto now = onDisk(), before = std::exchange(last, now);
        if (now == before) return;
        // A draw costs 200, so adding that back leaves the coins won: from 3000 to 2840 is a prize
        // of 40. Had the price been committed ahead of the prize, a frame would show 0 coins and
        // no skin, and fail.
        const int coinsWon = now[1] - before[1] + 200, skinsWon = now[2] - before[2];
        EXPECT_EQ(now[0], before[0] + 1);
        EXPECT_TRUE(skinsWon == 1 ? coinsWon == 0 : coinsWon >= 20) << coinsWon;
        EXPECT_GE(now[1], 0);
    });
    while (Saved().coin >= 200) Run("tap onCoinPay true \n tap onOpenBox \n tap onClaim \n until panels lacks SKINBOX");
    Run("tap onCoinPay true \n expect toast = \"Lack of coins!\"");
    EXPECT_GE(last[0], 15);
    EXPECT_TRUE(SavedSkin(104).isUnlock);
}

TEST_F(Prizes, TheWheelFollowsItsWeightsAndOffersNothingThatIsOwned) {
    constexpr int kSpins = 40000;
    Saved().IsRemoveAd = false;
    const SaveData fresh = Saved();
    std::map<std::pair<int, int>, int> won;
    for (int i = 0; i < kSpins; ++i) {
        // Each spin starts from the same save, because a skin, song or ad removal granted earlier
        // would no longer be on offer.
        Saved() = fresh;
        const SpinRewardData row = SpinWheel().rewardData;
        ++won[{row.rewardType, row.rewardNum}];
    }
    // The weights add up to 100.
    for (const SpinRewardData& row : *DataManager::spinRewardDataList)
        EXPECT_NEAR((100.0 * won[{row.rewardType, row.rewardNum}] / kSpins), row.rewardWeights,
                    Tolerance(row.rewardWeights, kSpins));

    // With the ads removed and skin 102 and the songs owned, just the coin prizes are left. Song
    // 9999 is locked but not listed, so it must not keep the song prize on offer.
    Saved().IsRemoveAd = SavedSkin(102).isUnlock = true;
    for (auto& [id, song] : Saved().songInfo) song.isUnlock = true;
    Saved().songInfo["9999"] = {};
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(SpinWheel().title, "COINS");
}

TEST_F(Prizes, TheWheelGivesListedSongsOnlyAndTheLastOneLast) {
    LeaveOnWheel({WheelPrize::kSong, 1, 1});
    for (int i = 0; i < 50; ++i) {
        // Six locked entries, of which two may be won. Fifty rounds in the same order show that
        // the last one is held back by rule and not by a lucky draw.
        Saved().songInfo = {{"", {}}, {"1000", {}}, {"1063", {}}, {"1063x", {}}, {"1079", {}}, {"9999", {}}};
        ASSERT_EQ(SpinWheel().title, "SNACKTIME");
        ASSERT_EQ(SpinWheel().title, "SLOWBURN");
        ASSERT_TRUE(Saved().songInfo["1079"].isUnlock);
    }
}

TEST_F(Prizes, ThePointerRestsOnThePrizeThatWasGranted) {
    const auto songsOwned = [] {
        return std::ranges::count_if(Saved().songInfo, [](const auto& song) { return song.second.isUnlock; });
    };
    Saved().IsRemoveAd = false;
    Run("tap onSpinBtn");
    Object& wheel = Panel(UIType::SPIN).At("wheel");
    std::set<std::string> seen;
    // Loops over a copy, because LeaveOnWheel overwrites the list that is being read.
    for (const SpinRewardData& row : std::vector(*DataManager::spinRewardDataList)) {
        LeaveOnWheel(row);
        const SaveData before = Saved();
        const bool hadSkin = SavedSkin(102).isUnlock;
        const auto songsBefore = songsOwned();
        Run("tap onVideoSpin \n until texts has GET within 10");
        // Names the prize by what changed in the save, in the words of the wheel's labels; if
        // nothing else changed, it is the coins gained.
        const std::string granted = Saved().IsRemoveAd != before.IsRemoveAd ? "NO ADS"
                                    : SavedSkin(102).isUnlock != hadSkin    ? "SKIN"
                                    : songsOwned() != songsBefore           ? "SONG"
                                                                  : std::to_string(Saved().coin - before.coin);

        const Vec2 pointer = Input::ScreenPoint(wheel.At("pointer"));
        const Text* nearest = std::ranges::min(wheel.At("disc").AllInChildren<Text>(), {}, [&](const Text* label) {
            return glm::distance(Input::ScreenPoint(label->Self()), pointer);
        });
        EXPECT_EQ(nearest->text, granted);
        // The nearest label would still be the right one with the pointer close to a slot's edge,
        // so the two must also line up.
        EXPECT_NEAR(Input::ScreenPoint(nearest->Self()).x, pointer.x, 1) << granted;
        EXPECT_TRUE(Panel(UIType::SPIN).Need<Image>("reward/prize/picture").sprite) << granted;
        seen.insert(granted);
        Run("tap onGet");
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(Prizes, AWheelClosedInMidTurnKeepsItsButtonsAndLosesNoPrize) {
    LeaveOnWheel({WheelPrize::kCoins, 40, 1});
    auto& wheel = Show<SpinPanel>(UIType::SPIN);
    // The 40 coins are in the save as soon as the spin is tapped, so hiding the panel in mid-turn
    // cannot cost the prize.
    Run("tap onSpin \n expect store.coin = 40");
    Panels().HidePanel(UIType::SPIN, false);

    wheel.OnVideoAnswer(true);
    Run("wait 0.1 \n expect store.coin = 80 \n expect texts has \"80\"");

    // No GET may appear after reopening: the turn that was cut off must not go on and offer its
    // prize again. The free button stays disabled, as the free spin is used.
    Run("tap onSpinBtn \n wait 4.5 \n expect texts lacks GET");
    EXPECT_FALSE(wheel.isBusy);
    EXPECT_FALSE(wheel.Self().Need<Button>("free").interactable);
    Run("tap onVideoSpin \n until store.coin = 120 within 10");
    // A refusal of an earlier request does not free the back key.
    wheel.OnVideoAnswer(false);
    // Back has to do nothing while the prize waits; if it closed the wheel, the next step would
    // find no GET to tap.
    Run("back \n tap onGet \n tap onClose \n until panels lacks SPIN within 1");
}

TEST_F(Prizes, WithoutTheNetworkTimeAUsedFreeSpinStaysUsed) {
    Saved().spinDate = LocalNow() - std::chrono::hours(1);
    GameManager::Instance().isGetNetTime = false;
    GameManager::Instance().spinFreeTime = 0;
    // Three seconds below three hours: the wait starts over in full, without credit for the hour
    // that has passed by the local clock, and must be counting down to reach this text.
    Run("tap onSpinBtn \n until texts has \"02:59:57\" within 5");
}

}  // namespace
