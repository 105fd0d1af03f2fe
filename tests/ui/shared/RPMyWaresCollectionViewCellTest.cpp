/*
 * Checks the product card: how initHotShopListCellWithModel lays out picture, title and prices in
 * a 170 by 290 frame, and how the picture fades in. Each test gets a fresh card and a record built
 * by result(). The fixture's fixedWidth gives text widths, and waitForPicture blocks until the
 * loaded colour shows.
 */
#include "ui/shared/RPMyWaresCollectionViewCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/CardFixture.h"

namespace {

const QRectF kCardFrame(0, 0, 170, 290);

class RPMyWaresCollectionViewCellTest : public CardFixture {
protected:
    // Prices are yuan text. The card shows 59.9 as "¥59.90" and 118 as "118.00", without the sign.
    std::shared_ptr<ProductCardRecord> result(const QString &picture)
    {
        auto record = std::make_shared<ProductCardRecord>();
        record->imageUrl = url(picture);
        record->title = QStringLiteral("素野 纯棉圆领短袖T恤");
        record->marketPrice = QStringLiteral("59.9");
        record->basePrice = QStringLiteral("118");
        return record;
    }

    std::shared_ptr<RPMyWaresCollectionViewCell> card =
        std::make_shared<RPMyWaresCollectionViewCell>(kCardFrame);
};

TEST_F(RPMyWaresCollectionViewCellTest, ShowsTitleAndPricesPlacedFromTheBottomAndStruckThrough)
{
    card->initHotShopListCellWithModel(result(QStringLiteral("/red.png")));
    EXPECT_EQ(card->contentView()->backgroundColor(), QColor(QStringLiteral("#eeeeee")));
    EXPECT_EQ(card->picIV()->frame(), QRectF(0, 10, 170, 170));
    EXPECT_EQ(card->titleTV()->frame(), QRectF(2, 180, 160, 52));
    EXPECT_FALSE(card->titleTV()->isUserInteractionEnabled());
    EXPECT_EQ(card->titleTV()->text(), "素野 纯棉圆领短袖T恤");

    const double priceWidth = fixedWidth(QStringLiteral("¥59.90"), 17);
    const double baseWidth = fixedWidth(QStringLiteral("118.00"), 14);
    EXPECT_EQ(card->priceLbl()->text(), "¥59.90");
    // The price sits 45 above the card's bottom. The base price sits 44.5 above it, starting 20
    // past the price's width. The one-high strike line is 15 below the base label's top: 290 −
    // 44.5 + 15 = 260.5.
    EXPECT_EQ(card->priceLbl()->frame(), QRectF(8, 290 - 45, priceWidth, 30));
    EXPECT_EQ(card->basePriceLbl()->text(), "118.00");
    EXPECT_EQ(card->basePriceLbl()->frame(), QRectF(priceWidth + 20, 290 - 44.5, baseWidth, 30));
    EXPECT_EQ(card->lineView()->frame(), QRectF(priceWidth + 20, 290 - 44.5 + 15, baseWidth, 1));
}

TEST_F(RPMyWaresCollectionViewCellTest, APictureFadesInOncePerRecordOverThePlaceholder)
{
    const auto record = result(QStringLiteral("/red.png"));
    card->initHotShopListCellWithModel(record);
    EXPECT_FALSE(card->picIV()->image().isNull()) << "the placeholder shows first";
    ASSERT_TRUE(waitForPicture(*card->picIV(), Qt::red));
    // haveAnimation is set on the shared record once the picture loads, and that flag lets a later
    // card with the same record skip the fade.
    EXPECT_TRUE(record->haveAnimation);
    EXPECT_EQ(card->picIV()->presentationAlpha(), 0);
    // The shared clock is advanced by hand: alpha goes from 0 to 1 within 0.2 seconds.
    platform::Clock::shared().advance(0.2);
    EXPECT_EQ(card->picIV()->presentationAlpha(), 1);

    // A second card reuses the same record, whose flag is already set.
    auto again = std::make_shared<RPMyWaresCollectionViewCell>(kCardFrame);
    again->initHotShopListCellWithModel(record);
    ASSERT_TRUE(waitForPicture(*again->picIV(), Qt::red));
    EXPECT_EQ(again->picIV()->presentationAlpha(), 1) << "shown at once the second time";
}

}  // namespace
