/*
 * Checks the home flash-sale cell: its fixed layout of a picture with a countdown box above a
 * strip of ten product tiles, how a fill sets the texts, starts the countdown and shows tiles, and
 * what each tap opens and records. By default fill passes 3661 seconds, one hour, one minute and
 * one second, so the countdown starts at 01:01:00. The tiles are built once with the layout, and a
 * fill only shows or hides them.
 */
#include "home/RPHomeFlashCollectionViewCell.h"

#include "home/HomeCellFixture.h"

namespace {

// All products share the same prices, and only the id and title carry the index, so a pushed
// detail page shows which tile was tapped.
std::vector<std::shared_ptr<RPHomeLightProductEntity>> flashProducts(int count)
{
    std::vector<std::shared_ptr<RPHomeLightProductEntity>> products;
    for (int i = 0; i < count; ++i) {
        auto product = std::make_shared<RPHomeLightProductEntity>();
        product->productId = QStringLiteral("p%1").arg(i);
        product->title = QStringLiteral("商品%1").arg(i);
        product->flashPrice = QStringLiteral("29.90");
        product->basePrice = QStringLiteral("59.00");
        product->flashBuyMax = QStringLiteral("1");
        products.push_back(std::move(product));
    }
    return products;
}

class RPHomeFlashCollectionViewCellTest : public HomeCellFixture {
protected:
    void SetUp() override
    {
        HomeCellFixture::SetUp();
        cell = showCell<RPHomeFlashCollectionViewCell>();
    }

    void fill(int count, double time = 3661)
    {
        cell->initWithArray(flashProducts(count), QString(), time, QStringLiteral("限时抢购"),
                            QStringLiteral("好物低至五折"));
    }
    int shownTiles() const
    {
        int shown = 0;
        for (const auto &tile : cell->buttonContent()) shown += tile->isHidden() ? 0 : 1;
        return shown;
    }

    std::shared_ptr<RPHomeFlashCollectionViewCell> cell;
};

TEST_F(RPHomeFlashCollectionViewCellTest, BuildsThePictureWithItsCountdownBoxAboveTheStrip)
{
    // The height is half the screen width for the picture, 187.5, plus 189 for the strip.
    EXPECT_EQ(cell->frame().size(), QSizeF(375, 375 / 2.0 + 189));
    EXPECT_EQ(cell->productIV()->frame(), QRectF(0, 0, 375, 187.5));
    // The countdown box is 150 by 70 and centred: (375 − 150) / 2 = 112.5 from the left, and 37.5
    // from the top.
    EXPECT_EQ(cell->backView()->frame(), QRectF(112.5, 37.5, 150, 70));
    EXPECT_EQ(cell->title()->frame(), QRectF(10, 13, 130, 18));
    EXPECT_EQ(cell->timeLbl()->frame(), QRectF(0, 39, 150, 18));
    EXPECT_EQ(cell->productTitle()->frame(), QRectF(0, 127.5, 375, 20));
    EXPECT_EQ(cell->scrollView()->frame(), QRectF(0, 187.5, 375, 376.5));
    ASSERT_EQ(cell->buttonContent().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // Tile i sits at 10 + 110 i, 100 wide with a gap of 10, so the tenth tile starts at 1000
        // and the see-all tile at 1110.
        EXPECT_EQ(cell->buttonContent()[i]->frame(), QRectF(10 + 110.0 * i, 0, 100, 100));
        EXPECT_TRUE(cell->buttonContent()[i]->isHidden());
    }
    EXPECT_EQ(cell->scrollView()->seeAllTile()->frame(), QRectF(1110, 0, 100, 100));
}

TEST_F(RPHomeFlashCollectionViewCellTest, AFillShowsTheTextsStartsTheCountdownAndShowsAtMostTenTiles)
{
    fill(12);
    EXPECT_EQ(cell->title()->text(), QStringLiteral("限时抢购"));
    EXPECT_EQ(cell->productTitle()->text(), QStringLiteral("好物低至五折"));
    // 3661 seconds is shown as hours, minutes and seconds, 01:01:00, and reads 01:00:59 one second
    // later.
    EXPECT_EQ(cell->timeLbl()->text(), QStringLiteral("01:01:00"));
    advance(1);
    EXPECT_EQ(cell->timeLbl()->text(), QStringLiteral("01:00:59"));
    // Twelve products still show only ten tiles, which is all the tiles there are.
    EXPECT_EQ(shownTiles(), 10);
    EXPECT_EQ(cell->buttonContent()[9]->priceLbl()->text(), QStringLiteral("¥29.90"));
    EXPECT_EQ(cell->buttonContent()[9]->tag(), 9);
    EXPECT_FALSE(cell->scrollView()->seeAllTile()->isHidden());
    // The width of 1220 is the see-all tile's right edge, 1210, plus a margin of 10.
    EXPECT_EQ(cell->scrollView()->contentSize(), QSizeF(1220, 0));

    fill(8);
    // A fill with fewer products hides the tiles that the previous fill showed.
    fill(3, 10);
    EXPECT_EQ(shownTiles(), 3);
    EXPECT_EQ(cell->timeLbl()->text(), QStringLiteral("00:00:09"));
    fill(0);
    EXPECT_EQ(shownTiles(), 0);
    // The see-all tile stays visible even with no products.
    EXPECT_FALSE(cell->scrollView()->seeAllTile()->isHidden());
}

TEST_F(RPHomeFlashCollectionViewCellTest, ATileOpensItsProduct)
{
    fill(5);
    ASSERT_TRUE(tap(cell->buttonContent()[0].get()));
    auto detail = pushed<RPProductDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->productId(), QStringLiteral("p0"));
    // Event names count tiles from 1, so tile 0 records theme_1_1 and tile 4 records theme_1_5.
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_theme_1_1")});
    popToFeed();

    // sendActions fires the tile's action without a touch, which reaches tile 4 at x 450, beyond
    // the 375-point screen.
    cell->buttonContent()[4]->sendActions();
    detail = pushed<RPProductDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->productId(), QStringLiteral("p4"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_theme_1_5")});
}

TEST_F(RPHomeFlashCollectionViewCellTest, ThePictureAndTheSeeAllTileOpenTheFlashSalePage)
{
    fill(2);
    ASSERT_TRUE(tap(cell->productIV().get()));
    EXPECT_NE(pushed<RPHomeFreshViewController>(), nullptr);
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_theme_List_1")});
    popToFeed();

    cell->scrollView()->seeAllTile()->sendActions();
    EXPECT_NE(pushed<RPHomeFreshViewController>(), nullptr);
    // The see-all tile records theme_1_11, numbered after the ten tiles, while the picture records
    // theme_List_1.
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_theme_1_11")});
}

}  // namespace
