/*
 * Tests the theme block cell. theme() builds a theme entity with a chosen number of products, and
 * SetUp shows a fresh cell through HomeCellFixture. Each test fills the cell with initWithEntity,
 * then checks its layout, its visible tiles, the pages that taps push and the analytics events
 * they log. One cell is refilled several times in a test, so the reuse of its tile views is
 * exercised too.
 */
#include "home/RPHomeRecomThSCell.h"

#include "home/HomeCellFixture.h"

namespace {

// Builds theme "t7" whose products are numbered p0, p1, … and all priced 59.90. The plus prices
// are set here, yet the theme page opened in the tap test is expected to receive neither.
std::shared_ptr<RPRecomThEntity> theme(int products)
{
    auto entity = std::make_shared<RPRecomThEntity>();
    entity->themeId = QStringLiteral("t7");
    entity->title = QStringLiteral("冬日暖心");
    entity->recommend = QStringLiteral("给爱的人一份温暖");
    entity->plusPrice = QStringLiteral("9.90");
    entity->plusAddPrice = QStringLiteral("99.00");
    for (int i = 0; i < products; ++i) {
        auto product = std::make_shared<RPTagDetailProductEntity>();
        product->productId = QStringLiteral("p%1").arg(i);
        product->marketPrice = QStringLiteral("59.90");
        entity->products.push_back(std::move(product));
    }
    return entity;
}

class RPHomeRecomThSCellTest : public HomeCellFixture {
protected:
    void SetUp() override
    {
        HomeCellFixture::SetUp();
        cell = showCell<RPHomeRecomThSCell>();
    }

    // Counts the tiles that are not hidden. The cell keeps its tile views across fills, so a
    // hidden tile is a slot the current theme has no product for.
    int shownTiles() const
    {
        int shown = 0;
        for (const auto &tile : cell->buttonContent()) shown += tile->isHidden() ? 0 : 1;
        return shown;
    }

    std::shared_ptr<RPHomeRecomThSCell> cell;
};

TEST_F(RPHomeRecomThSCellTest, AFillShowsTheThemeAndOnlyItsOwnTiles)
{
    // For a 375-wide cell the height is 187.5 + 189 = 376.5, and the title sits at 187.5 / 3 + 8 =
    // 70.5.
    EXPECT_EQ(cell->frame().size(), QSizeF(375, 375 / 2.0 + 189));
    EXPECT_EQ(cell->title()->frame(), QRectF(0, 187.5 / 3 + 8, 375, 20));
    EXPECT_EQ(cell->recomLbl()->frame(), QRectF(0, cell->title()->frame().bottom() + 15, 375, 20));

    cell->initWithEntity(theme(12));
    EXPECT_EQ(cell->title()->text(), QStringLiteral("冬日暖心"));
    EXPECT_EQ(cell->recomLbl()->text(), QStringLiteral("给爱的人一份温暖"));
    // Twelve products still show only ten tiles.
    EXPECT_EQ(shownTiles(), 10);
    EXPECT_EQ(cell->buttonContent()[0]->priceLbl()->text(), QStringLiteral("59.90"));
    // The see-all tile follows the ten shown tiles at x 1110, and the content width 1220 ends 110
    // past it.
    EXPECT_EQ(cell->scrollView()->seeAllTile()->frame().x(), 1110);
    EXPECT_EQ(cell->scrollView()->contentSize(), QSizeF(1220, 0));

    // Blocks are reused: a theme with fewer products leaves none of the earlier theme's tiles.
    cell->initWithEntity(theme(2));
    EXPECT_EQ(shownTiles(), 2);
    EXPECT_TRUE(cell->buttonContent()[2]->isHidden());

    // With no products and a null title, no tile shows and the title label is expected to read
    // "(null)".
    auto untitled = theme(0);
    untitled->title = QString();
    cell->initWithEntity(untitled);
    EXPECT_EQ(shownTiles(), 0);
    EXPECT_EQ(cell->title()->text(), QStringLiteral("(null)"));
}

TEST_F(RPHomeRecomThSCellTest, TapsOpenTheProductOrTheThemePageNumberedFromTheBlocksRow)
{
    cell->initWithEntity(theme(3));
    // With reconTag 2, every event below carries 4. The first product tile adds _1, the see-all
    // tile adds _11, and the theme image logs the List form.
    cell->setReconTag(2);

    ASSERT_TRUE(tap(cell->buttonContent()[0].get()));
    const auto detail = pushed<RPProductDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->productId(), QStringLiteral("p0"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_theme_4_1")});
    popToFeed();

    struct Case {
        std::function<void()> tap;
        QString event;
    };
    // The theme image and the see-all tile open the same theme page and differ only in the event
    // they log.
    const Case cases[] = {
        {[this] { ASSERT_TRUE(tap(cell->productIV().get())); }, QStringLiteral("New_Home_theme_List_4")},
        {[this] { cell->scrollView()->seeAllTile()->sendActions(); }, QStringLiteral("New_Home_theme_4_11")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event.toStdString());
        c.tap();
        const auto page = pushed<RPSujectViewController>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->storyboardName(), QStringLiteral("Report"));
        EXPECT_EQ(page->themeId(), QStringLiteral("t7"));
        EXPECT_TRUE(page->isHeadView());
        // The entity carried plus prices 9.90 and 99.00, but both reach the page empty.
        EXPECT_TRUE(page->plusPrice().isEmpty());
        EXPECT_TRUE(page->plusAddPrice().isEmpty());
        EXPECT_EQ(events(), QStringList{c.event});
        popToFeed();
    }
}

}  // namespace
