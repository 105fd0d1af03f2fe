/*
 * Tests the product tile on a 375×667 screen, with a fixed text measurer and a manual clock. The
 * layout is checked right after construction. A flash fill shows the sale price with ¥ and strikes
 * through the base price over its measured width. The sold-out mark is driven by the flash stock.
 * A theme fill shows the bare market price and never the mark.
 */
#include "home/RPHomeProductBtn.h"

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/text/FixedTextMeasurer.h"

namespace {

class RPHomeProductBtnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::shared().setManual(true);
        platform::screen::setSize(375, 667);
        platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
    }
    // The shared measurer is cleared so later tests do not inherit the fixed one.
    void TearDown() override { platform::TextMeasurer::setShared(nullptr); }

    // Market price 39.00 differs from flash price 29.90, so the checks show that the price label
    // uses the flash price.
    static RPHomeLightProductEntity flashProduct(const QString &flashBuyMax)
    {
        RPHomeLightProductEntity product;
        product.title = QStringLiteral("丝绒口红");
        product.flashPrice = QStringLiteral("29.90");
        product.basePrice = QStringLiteral("59.00");
        product.marketPrice = QStringLiteral("39.00");
        product.flashBuyMax = flashBuyMax;
        return product;
    }

    std::shared_ptr<RPHomeProductBtn> tile = platform::makeView<RPHomeProductBtn>(QRectF(10, 0, 100, 100));
};

TEST_F(RPHomeProductBtnTest, LaysOutThePictureAndTheTextsBelowIt)
{
    EXPECT_EQ(tile->productImg()->frame(), QRectF(0, 10, 100, 100));
    // The title label sits 5 left of the tile's edge and passes touches through.
    EXPECT_EQ(tile->titleLbl()->frame(), QRectF(-5, 110, 100, 25));
    EXPECT_FALSE(tile->titleLbl()->isUserInteractionEnabled());
    EXPECT_EQ(tile->priceLbl()->frame(), QRectF(0, 140, 90, 17));
    // Before any fill, the base price label is 17 high and 0 wide, since it is sized to its text
    // later.
    EXPECT_EQ(tile->baseLbl()->frame(), QRectF(0, 157, 0, 17));
    EXPECT_EQ(tile->saledImg()->superview(), tile->productImg().get());
    EXPECT_EQ(tile->saledImg()->frame(), QRectF(0, 0, 100, 100));
    EXPECT_TRUE(tile->saledImg()->isHidden());
}

TEST_F(RPHomeProductBtnTest, AFlashTileShowsTheSalePriceAndStrikesTheFormerPriceOverItsWidth)
{
    tile->initWithEntity(flashProduct(QStringLiteral("3")));

    EXPECT_EQ(tile->titleLbl()->text(), QStringLiteral("丝绒口红"));
    EXPECT_EQ(tile->priceLbl()->text(), QStringLiteral("¥29.90"));
    EXPECT_EQ(tile->baseLbl()->text(), QStringLiteral("59.00"));
    // The text is measured with the 12-point system font in a box as wide as the 375 screen. The
    // base label and its strike line must match this width, and the 1-high line sits at y 8.5,
    // halfway down the 17-high label.
    const double measured =
        platform::TextMeasurer::shared()
            .boundingSize(QStringLiteral("59.00"), platform::Font::system(12), QSizeF(375, 10000))
            .width();
    EXPECT_GT(measured, 0);
    EXPECT_EQ(tile->baseLbl()->frame(), QRectF(0, 157, measured, 17));
    EXPECT_EQ(tile->deleteView()->superview(), tile->baseLbl().get());
    EXPECT_EQ(tile->deleteView()->frame(), QRectF(0, 8.5, measured, 1));
    EXPECT_EQ(tile->deleteView()->backgroundColor(), QColor(QStringLiteral("#aaaaaa")));
}

TEST_F(RPHomeProductBtnTest, TheSoldOutMarkShowsWhenNoFlashStockIsLeft)
{
    struct Case {
        const char *flashBuyMax;
        bool soldOut;
    };
    // Stock that reads as zero or below, including the non-number "(null)", shows the mark. Only
    // positive stock hides it.
    const Case cases[] = {{"0", true}, {"-1", true}, {"(null)", true}, {"1", false}, {"3", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flashBuyMax);
        tile->initWithEntity(flashProduct(QString::fromLatin1(c.flashBuyMax)));
        // One tile is refilled for every case, so each fill must set the mark's hidden state both
        // ways.
        EXPECT_EQ(tile->saledImg()->isHidden(), !c.soldOut);
    }
}

TEST_F(RPHomeProductBtnTest, AThemeTileShowsTheBareMarketPriceAndNoSoldOutMark)
{
    RPTagDetailProductEntity product;
    product.title = QStringLiteral("羊毛围巾");
    product.marketPrice = QStringLiteral("59.90");
    product.basePrice = QStringLiteral("120.00");
    // A theme product has no flash fields. The price is shown without ¥, the strike line still
    // spans the base label, and the mark stays hidden.
    tile->initWithNormalEntity(product);

    EXPECT_EQ(tile->priceLbl()->text(), QStringLiteral("59.90"));
    EXPECT_EQ(tile->baseLbl()->text(), QStringLiteral("120.00"));
    EXPECT_EQ(tile->deleteView()->frame().width(), tile->baseLbl()->frame().width());
    EXPECT_TRUE(tile->saledImg()->isHidden());
}

}  // namespace
