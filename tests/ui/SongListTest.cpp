/*
 * Checks the home screen's scrolling song list: where songs and promotion tiles go, how a few row
 * objects serve a long list, and what is restored from saved settings. The tests read the rows
 * through Rows and Shown and drive the game with scripts. Fill swaps in songs numbered from 0, so
 * that the song at a position can be computed. Saved values have to be set before the game goes
 * home, because the list takes them up when it opens.
 */
#include <set>

#include "core/EventManager.h"
#include "ui/Menus.h"
#include "ui/home/SongItem.h"

namespace ui {
namespace {

using namespace core;
using namespace engine;

class SongList : public testing::Test {
protected:
    Object& View() { return game.Panel(UIType::MAIN).At("bg/home/songs"); }
    float Offset() { return View().At("content").AnchoredPosition().y; }

    // Leaves out rows that are no longer live, so that front() and back() are the top and bottom
    // rows in use.
    std::vector<SongItem*> Rows() {
        auto rows = View().AllInChildren<SongItem>();
        std::erase_if(rows, [](const SongItem* row) { return !row->IsLive(); });
        return rows;
    }
    /// Each row's song id, or "ad" and the tile's number.
    std::string Shown() {
        std::string shown;
        for (const SongItem* row : Rows())
            shown += (row->isPromo ? fmt::format("ad{}", row->promoIndex) : row->songData->SongID) + " ";
        return shown;
    }
    /// Songs with the ids 0, 1, 2 and so on.
    void Fill(int count) {
        ScrollEntries songs;
        for (int id = 0; id < count; ++id) {
            songs.push_back(std::make_shared<SongData>(*DataManager::SongList->front()));
            songs.back()->SongID = std::to_string(id);
        }
        View().Need<SongScroll>().initScroll(songs);
    }

    static constexpr float kPitch = 162;
    Returning game;
};

// A tile stands after the third song and then after every five more; a list too short for that
// gets its tile at the end. With nine songs the text stops at ad2, the tenth row, since song 8
// would need an eleventh.
TEST_F(SongList, LeavesRowsForPromotionTiles) {
    game.GoHome();
    for (const auto& [songs, shown] : {std::pair{0, "ad1 "},
                                       {2, "0 1 ad1 "},
                                       {4, "0 1 2 ad1 3 "},
                                       {8, "0 1 2 ad1 3 4 5 6 7 "},
                                       {9, "0 1 2 ad1 3 4 5 6 7 ad2 "}}) {
        Fill(songs);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(SongList, AThousandSongsShareAFewRowsThatKeepUpWithAnyFling) {
    game.GoHome();
    Fill(1000);
    // The rows that fit the view and five to spare: a view 800 high needs 5 + 5 = 10, however many
    // songs there are.
    const int allowed = std::ceil(View().Size().y / kPitch) + 5;
    int mostRowsInAFrame = 0, lastTop = 0;
    game.AddWatcher([&] {
        const auto rows = Rows();
        ASSERT_EQ(View().At("content").ChildCount(), allowed);
        // Pulling the list past its top makes the offset negative, where no row can reach, so 0 is
        // the limit there.
        ASSERT_LE(rows.front()->index * kPitch, std::max(Offset(), 0.0f));
        ASSERT_GE((rows.back()->index + 1) * kPitch, Offset() + View().Size().y);
        for (int position = rows.front()->index; const SongItem* row : rows) {
            ASSERT_EQ(row->index, position);
            ASSERT_FLOAT_EQ(row->Self().AnchoredPosition().y, -(16 + position * kPitch + 75));
            ASSERT_EQ(row->isPromo, position % 6 == 3);
            // A song's number is its position less the tiles above it: position 4 has one, giving
            // 3, and position 10 has two, giving 8.
            ASSERT_TRUE(row->isPromo || row->songData->Id() == position - (position + 2) / 6);
            ++position;
        }
        mostRowsInAFrame = std::max(mostRowsInAFrame, std::abs(rows.front()->index - lastTop));
        lastTop = rows.front()->index;
    });

    for (int fling = 0; fling < 4; ++fling) game.Run("drag 60 1000 60 400 0.07 \n wait 2");
    const float farthest = Offset();
    EXPECT_GT(farthest, 30 * kPitch);
    // More than one row must have passed in a single frame, or the fling was too slow to test
    // anything. The exchange resets the maximum, so the way back is measured by itself.
    EXPECT_GT(std::exchange(mostRowsInAFrame, 0), 1);

    game.Run("drag 60 400 60 1000 0.07 \n wait 3");
    EXPECT_LT(Offset(), farthest - 5 * kPitch);
    EXPECT_GT(mostRowsInAFrame, 1);
}

TEST_F(SongList, ARowBeyondItsListDrawsNothing) {
    game.GoHome();
    SongItem& row = *Rows().front();
    row.updateItem(500);
    // A refresh sent to every row must not bring the emptied one back.
    DataBus::PostNotification(DataEvent::DataRefresh, nullptr);
    EXPECT_THAT(row.Self().Children(), testing::Each(testing::Property(&Object::IsActive, false)));
}

TEST_F(SongList, ATrialGoesToTheSongTappedEvenIfItsRowIsReused) {
    game.GoHome();
    game.Run("song 1063");
    SongItem& row = game.tapScope->Need<SongItem>();
    game.Run("tap OnVideoBtn \n expect ad = primary");
    // Binds the row to the first song, 1002, while the video for 1063 is still running.
    row.updateItem(0);
    game.Run("until store.songInfo_1063_isTrial = 1 within 5 \n expect store.songInfo_1002_isTrial = 0");
}

TEST_F(SongList, AScriptWaitsForTheListToComeToItsPlace) {
    game.Set("MainScrollcontentY", "1500.0");
    game.Run("until panels has MAIN \n song 1029 \n tap onChangeDiffBtn true");
    game.Run("expect store.songDiff_1029_DiffValu = 2");
}

TEST_F(SongList, ADifficultyOutsideTheThreeIsEasy) {
    game.Set("songDiff_Count", "1");
    game.Set("songDiff_key0", "1029", true);
    game.Set("songDiff_1029_DiffValu", "7");
    game.GoHome();
    game.Run("song 1029");
    Object& row = *game.tapScope;
    EXPECT_EQ(row.Need<Image>("info/difficulty/label").sprite, DataManager::songAtlas->GetSprite("home_ui_txt_easy"));
    EXPECT_TRUE(row.At("info/stars/easy").IsActive());
    game.Run("tap onChangeDiffBtn true \n expect store.songDiff_1029_DiffValu = 2");
}

TEST_F(SongList, EveryTabListsItsOwnPackAndAPackWithoutSongsIsEmpty) {
    game.GoHome();
    for (const auto& [action, tabs, songs] :
         {std::tuple{"onTypeBtn", 12, &*DataManager::SongList}, {"on2DTypeBtn", 18, &*DataManager::Song2DList}}) {
        std::multiset<SongPtr> listed;
        // Together the tabs must show each song of the list once. A multiset is needed to notice a
        // song that two tabs share.
        for (int tab = 1; tab < tabs; ++tab) {
            game.Run(fmt::format("tap {} {}", action, tab));
            for (const SongItem* row : Rows())
                if (row->songData) listed.insert(row->songData);
        }
        EXPECT_EQ(listed, std::multiset(songs->begin(), songs->end())) << action;
        // Goes on to the 2D songs after the first round and back again after the second, which the
        // last check below relies on.
        game.Run("tap OnChangeGameModeBtn");
    }
    DataManager::SeriesSongDict->erase("new");
    game.Run("tap onTypeBtn 1");
    EXPECT_EQ(Shown(), "ad1 ");
}

TEST_F(SongList, ASavedTabOutsideTheStripIsTheFirst) {
    game.Set("MainTypeid", "-4");
    game.Set("MainTypeid_2D", "18");
    game.GoHome();
    EXPECT_THAT(Shown(), testing::StartsWith("1002 1019 1029 ad1 "));
    game.Run("tap OnChangeGameModeBtn \n song 1144");
}

TEST_F(SongList, ComesBackToItsPlace) {
    game.Set("MainScrollcontentY", "700.0");
    game.GoHome();
    EXPECT_FLOAT_EQ(Offset(), 700);
}

TEST_F(SongList, ComesBackToItsPackEvenWithThePlaceOfALongerOne) {
    game.Set("MainTypeid", "3");
    game.Set("MainScrollcontentY", "700.0");
    game.GoHome();
    EXPECT_EQ(Shown(), "1063 ad1 ");
    // A place of 700 lies beyond a pack of one song, so the list starts at the top.
    EXPECT_EQ(Offset(), 0);
    EXPECT_FLOAT_EQ(game.Panel(UIType::MAIN).At("bg/home/packs/type").AnchoredPosition().x, -297);
}

}  // namespace
}  // namespace ui
