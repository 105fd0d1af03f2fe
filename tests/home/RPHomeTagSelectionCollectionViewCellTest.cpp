/*
 * Tests the horizontal catalog strip cell. catalogs() makes catalogs c0, c1, …, and each
 * initWithEntity rebuilds the scroll view's subviews: one 80-point tile per catalog, followed by a
 * see-all tile. tileXs reads the subviews' x positions in order, so the see-all tile's position is
 * always the last entry.
 */
#include "home/RPHomeTagSelectionCollectionViewCell.h"

#include "home/HomeCellFixture.h"

namespace {

// Each catalog's id and name share its index, so tile i stands for catalog ci.
std::vector<std::shared_ptr<RPHomeCatalogEntity>> catalogs(int count)
{
    std::vector<std::shared_ptr<RPHomeCatalogEntity>> list;
    for (int i = 0; i < count; ++i) {
        auto catalog = std::make_shared<RPHomeCatalogEntity>();
        catalog->catalogId = QStringLiteral("c%1").arg(i);
        catalog->catalogName = QStringLiteral("分类%1").arg(i);
        list.push_back(std::move(catalog));
    }
    return list;
}

class RPHomeTagSelectionCollectionViewCellTest : public HomeCellFixture {
protected:
    void SetUp() override
    {
        HomeCellFixture::SetUp();
        cell = showCell<RPHomeTagSelectionCollectionViewCell>();
    }

    std::vector<double> tileXs() const
    {
        std::vector<double> xs;
        for (const auto &tile : cell->scollView()->subviews()) xs.push_back(tile->frame().x());
        return xs;
    }

    std::shared_ptr<RPHomeTagSelectionCollectionViewCell> cell;
};

TEST_F(RPHomeTagSelectionCollectionViewCellTest, OneTilePerCatalogAndASeeAllTileRebuiltAtEveryFill)
{
    EXPECT_EQ(cell->frame().size(), QSizeF(375, 100));

    cell->initWithEntity(catalogs(4));
    // Tiles step by 90 from x 10, which is 80 wide plus a 10 gap. The fifth x, 370, is the see-all
    // tile, and 370 + 80 + 10 gives the content width of 460.
    EXPECT_EQ(tileXs(), (std::vector<double>{10, 100, 190, 280, 370}));
    EXPECT_EQ(cell->scollView()->contentSize(), QSizeF(460, 0));
    const auto &first = cell->scollView()->subviews().front();
    EXPECT_EQ(first->frame(), QRectF(10, 10, 80, 80));
    EXPECT_EQ(first->cornerRadius(), 6);

    // A shorter fill leaves no subviews from the earlier one: three x positions remain, not five.
    cell->initWithEntity(catalogs(2));
    EXPECT_EQ(tileXs(), (std::vector<double>{10, 100, 190}));

    // An empty list still keeps the see-all tile, alone at x 10, giving a width of 10 + 80 + 10 =
    // 100.
    cell->initWithEntity({});
    EXPECT_EQ(tileXs(), std::vector<double>{10});
    EXPECT_EQ(cell->scollView()->contentSize(), QSizeF(100, 0));
}

TEST_F(RPHomeTagSelectionCollectionViewCellTest, ACatalogTileOpensItsListAndTheLastTileTheSearchPage)
{
    cell->initWithEntity(catalogs(4));
    const auto &tiles = cell->scollView()->subviews();

    // Tile 1 opens catalog c1 and logs suffix 2, one past its index.
    ASSERT_TRUE(tap(tiles[1].get()));
    const auto list = pushed<RPTagDetailViewController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tagId(), QStringLiteral("c1"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_recommendedCategory_2")});
    popToFeed();

    // doneAction opens the search page with the same event whatever index it is given, including 0
    // when there are no catalogs.
    for (const int count : {4, 0}) {
        SCOPED_TRACE(count);
        cell->initWithEntity(catalogs(count));
        cell->doneAction(count);
        const auto search = pushed();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->title(), QStringLiteral("RPSearchShopViewController"));
        EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_recommendedCategory_11")});
        popToFeed();
    }
}

}  // namespace
