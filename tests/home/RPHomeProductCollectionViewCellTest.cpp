/*
 * Tests the full-width product card built on CardFixture. Its width follows the screen whatever
 * rect it is given, and the picture is two-thirds of that width. Title and recommend rows sit
 * under the picture, and a price row below them is placed from measured text widths. A buyer count
 * sits at the right edge. The picture shows a named placeholder until the real image loads, with
 * no fade, and keeps the placeholder when the image cannot load.
 */
#include "home/RPHomeProductCollectionViewCell.h"

#include "platform/media/Image.h"
#include "platform/ui/Label.h"

#include "ui/shared/CardFixture.h"

using platform::Value;

namespace {

class RPHomeProductCollectionViewCellTest : public CardFixture {
protected:
    // Records go through initWithDictionary, so numeric and string prices are both converted. Only
    // the buyer count and the picture path vary between calls.
    RPTagDetailProductEntity product(const Value &praiseCount, const QString &picture = "/red.png")
    {
        RPTagDetailProductEntity record;
        Value item = Value::Object{{"title", "木间 全棉四件套1.8米"},
                                   {"recommend", "简约百搭，提升居家幸福感"},
                                   {"imageUrl", url(picture)},
                                   {"marketPrice", 299},
                                   {"basePrice", "448"}};
        item.insert("praiseCount", praiseCount);
        record.initWithDictionary(item);
        return record;
    }
};

TEST_F(RPHomeProductCollectionViewCellTest, IsBuiltAtTheScreensWidth)
{
    for (const double width : {320.0, 375.0, 414.0}) {
        platform::screen::setSize(width, 667);
        // At a 375 width, the picture is 250 high and the card is 250 + 107 = 357 high. The
        // 100×100 size passed in is replaced, and only the origin is kept.
        const double picture = width / 3 * 2;
        RPHomeProductCollectionViewCell card(QRectF(0, 40, 100, 100));
        EXPECT_EQ(card.frame(), QRectF(0, 40, width, picture + 107)) << width;
        EXPECT_DOUBLE_EQ(RPHomeProductCollectionViewCell::cardHeight(), picture + 107);
        EXPECT_EQ(card.productIV()->frame(), QRectF(0, 0, width, picture));
        EXPECT_EQ(card.title()->frame(), QRectF(15, picture + 10, width - 20, 17));
        EXPECT_EQ(card.recommendLbl()->frame(), QRectF(15, picture + 27, width - 20, 44));
        EXPECT_EQ(card.recommendLbl()->numberOfLines(), 2);
        EXPECT_EQ(card.zanImg()->frame().size(), QSizeF(12, 12));
        EXPECT_FALSE(card.zanImg()->image().isNull());
    }
}

TEST_F(RPHomeProductCollectionViewCellTest, FillsPricesWithTheSignAndTheBuyersCountAtTheRightEdge)
{
    RPHomeProductCollectionViewCell card;
    const double picture = kScreenWidth / 3 * 2;
    // The count is tried as a number, as zero and as a string, and each is shown with its text
    // followed by the fixed suffix.
    for (const Value &praiseCount : {Value(36), Value(0), Value("12345")}) {
        const RPTagDetailProductEntity record = product(praiseCount);
        card.initWithEntity(record);
        EXPECT_EQ(card.title()->text(), "木间 全棉四件套1.8米");
        EXPECT_EQ(card.recommendLbl()->text(), "简约百搭，提升居家幸福感");

        // Numeric 299 and the string "448" both become "¥…00" prices.
        EXPECT_EQ(card.priceLbl()->text(), "¥299.00");
        EXPECT_EQ(card.basePriceLbl()->text(), "¥448.00");
        const double w1 = fixedWidth("¥299.00", 22);
        const double w2 = fixedWidth("¥448.00", 13);
        // The price row starts 4 below the recommend label, which is 44 high and starts at picture
        // + 27.
        const double priceTop = picture + 27 + 44 + 4;
        EXPECT_EQ(card.priceLbl()->frame(), QRectF(10, priceTop, w1, 22));
        // The base price sits 10 to the right of the price's measured width, 4 lower and 20 high.
        // Its 1-high strike line lies at y 10 inside it.
        EXPECT_EQ(card.basePriceLbl()->frame(), QRectF(10 + w1 + 10, priceTop + 4, w2, 20));
        EXPECT_EQ(card.deletView()->frame(), QRectF(0, 10, w2, 1));
        EXPECT_EQ(card.deletView()->superview(), card.basePriceLbl().get());

        const QString praise = praiseCount.text() + "人购买";
        const double w3 = fixedWidth(praise, 13);
        EXPECT_EQ(card.praiseLbl()->text(), praise);
        // The count text ends 10 from the right edge, so at 375 it starts at 365 − w3. The 12-wide
        // icon sits 17 further left, leaving a 5 gap.
        EXPECT_EQ(card.praiseLbl()->frame(), QRectF(kScreenWidth - 10 - w3, priceTop + 8, w3, 12));
        EXPECT_EQ(card.zanImg()->frame(), QRectF(kScreenWidth - 10 - w3 - 17, priceTop + 7.5, 12, 12));
    }
    // The card is reused, so the last fill's count text is the one left showing.
    EXPECT_EQ(card.praiseLbl()->text(), "12345人购买");
}

TEST_F(RPHomeProductCollectionViewCellTest, ShowsThePlaceholderUntilThePictureArrivesWithoutAFade)
{
    // The placeholder is loaded by name for comparison and must exist, or the later pixel checks
    // mean nothing.
    const QImage placeholder = platform::Image::named(QStringLiteral("home未加载")).pixels();
    ASSERT_FALSE(placeholder.isNull());

    RPHomeProductCollectionViewCell card;
    const RPTagDetailProductEntity red = product(1);
    card.initWithEntity(red);
    EXPECT_EQ(card.productIV()->image().pixels(), placeholder);
    ASSERT_TRUE(waitForPicture(*card.productIV(), Qt::red));
    // Full alpha as soon as the picture arrives shows the image was set without a fade-in.
    EXPECT_DOUBLE_EQ(card.productIV()->presentationAlpha(), 1.0);

    const RPTagDetailProductEntity missing = product(1, "/absent.png");
    // Refilling with a missing picture first puts the placeholder back over the red image. It
    // stays there once the failed load has finished.
    card.initWithEntity(missing);
    ASSERT_TRUE(waitForLoad(QStringLiteral("/absent.png")));
    EXPECT_EQ(card.productIV()->image().pixels(), placeholder);
}

}  // namespace
