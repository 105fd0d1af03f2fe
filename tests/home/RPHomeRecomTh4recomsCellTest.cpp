/*
 * Tests the theme recommendation cell: one wide tile over two half-width tiles, each tagged with
 * its index. Filling maps themes to tiles in order. Tapping a tile with a theme pushes the theme
 * page with its id and add-on prices and logs a zone event. A tile with no theme pushes nothing
 * and logs nothing. A refill with fewer themes clears the tiles left over.
 */
#include "home/RPHomeRecomTh4recomsCell.h"

#include "home/HomeCellFixture.h"

namespace {

// Theme i gets id "z<i>", plusPrice "i.90" and plusAddPrice i × 10 + 9 with ".00". Theme 1 thus
// has "1.90" and "19.00".
std::vector<std::shared_ptr<RPRecomThEntity>> zones(int count)
{
    std::vector<std::shared_ptr<RPRecomThEntity>> themes;
    for (int i = 0; i < count; ++i) {
        auto theme = std::make_shared<RPRecomThEntity>();
        theme->themeId = QStringLiteral("z%1").arg(i);
        theme->title = QStringLiteral("加价购%1").arg(i);
        theme->plusPrice = QStringLiteral("%1.90").arg(i);
        theme->plusAddPrice = QString::number(i * 10 + 9) + QStringLiteral(".00");
        themes.push_back(std::move(theme));
    }
    return themes;
}

class RPHomeRecomTh4recomsCellTest : public HomeCellFixture {
protected:
    void SetUp() override
    {
        HomeCellFixture::SetUp();
        cell = showCell<RPHomeRecomTh4recomsCell>();
    }

    std::shared_ptr<RPHomeRecomTh4recomsCell> cell;
};

TEST_F(RPHomeRecomTh4recomsCellTest, OneWideTileOverTwoHalfWidthTiles)
{
    // The wide tile is 355 = 375 − 20 wide and half as high, 177.5. The half tiles are (355 − 10)
    // / 2 = 172.5 wide and 86.25 high, with the second at 10 + 172.5 + 10 = 192.5. Adding the 20
    // and 10 gaps gives the height.
    EXPECT_EQ(cell->frame().size(), QSizeF(375, 177.5 + 20 + 86.25 + 10));
    const auto &tiles = cell->recomContent();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->frame(), QRectF(10, 10, 355, 177.5));
    EXPECT_EQ(tiles[1]->frame(), QRectF(10, 197.5, 172.5, 86.25));
    EXPECT_EQ(tiles[2]->frame(), QRectF(192.5, 197.5, 172.5, 86.25));
    // Each tile's tag is its index, which is how a tap finds its theme.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->tag(), i);
}

TEST_F(RPHomeRecomTh4recomsCellTest, ATileOpensItsThemePageWithTheAddOnPrices)
{
    // Only two themes are given, so tile 2 has none.
    cell->initWithEntitys(zones(2));
    EXPECT_EQ(cell->recomContent()[1]->titleLbl()->text(), QStringLiteral("加价购1"));

    ASSERT_TRUE(tap(cell->recomContent()[1].get()));
    const auto page = pushed<RPSujectViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->storyboardName(), QStringLiteral("Report"));
    EXPECT_EQ(page->themeId(), QStringLiteral("z1"));
    EXPECT_FALSE(page->isHeadView());
    EXPECT_EQ(page->plusPrice(), QStringLiteral("1.90"));
    EXPECT_EQ(page->plusAddPrice(), QStringLiteral("19.00"));
    // Tile 1 logs the zone event numbered 2.
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_zone_2")});
    popToFeed();

    ASSERT_TRUE(tap(cell->recomContent()[2].get()));
    EXPECT_EQ(pushed(), nullptr);
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(RPHomeRecomTh4recomsCellTest, ARefillWithFewerThemesEmptiesTheTilesLeftOver)
{
    // Four themes for three tiles: the fourth is not shown.
    cell->initWithEntitys(zones(4));
    EXPECT_EQ(cell->recomContent()[2]->titleLbl()->text(), QStringLiteral("加价购2"));

    cell->initWithEntitys(zones(1));
    EXPECT_EQ(cell->recomContent()[0]->titleLbl()->text(), QStringLiteral("加价购0"));
    // Tiles past the single theme lose both their title and their image.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_TRUE(cell->recomContent()[i]->titleLbl()->text().isEmpty());
        EXPECT_TRUE(cell->recomContent()[i]->image().isNull());
    }
    // The tap action is called directly for an emptied tile and must push nothing.
    cell->tapAction(1);
    EXPECT_EQ(pushed(), nullptr);
}

}  // namespace
