/*
 * Tests the product card: its layout from its width, price labels sized to their text with the
 * former price struck through, and a picture that fades in the first time a record shows it.
 * Records are built with a picture path served by the fixture, and waitForPicture and waitForLoad
 * wait for the load to finish. The record's haveAnimation flag keeps later showings of the same
 * picture from fading again, in the same card or another one. Reuse is checked as well: a late
 * picture for an earlier record must not reach a card that now shows another record.
 */
#include "ui/shared/RPTagDetailCollectionViewCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/CardFixture.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"

using platform::Value;

namespace {

// 170 wide, as a two-column grid on a 375-point screen makes it.
const QRectF kCardFrame(0, 0, 170, 258);

class RPTagDetailCollectionViewCellTest : public CardFixture {
protected:
    // Builds a filled record whose imageUrl points at the fixture's server path and whose prices
    // are given as text.
    std::shared_ptr<RPTagDetailProductEntity> product(const QString &picture,
                                                      const QString &marketPrice = "12.50",
                                                      const QString &basePrice = "99.00")
    {
        auto record = std::make_shared<RPTagDetailProductEntity>();
        record->initWithDictionary(Value::Object{{"productId", 1},
                                                 {"title", "素野 纯棉圆领短袖T恤"},
                                                 {"imageUrl", url(picture)},
                                                 {"marketPrice", marketPrice},
                                                 {"basePrice", basePrice}});
        return record;
    }

    // One card for each test, with the frame a grid cell would give.
    std::shared_ptr<RPTagDetailCollectionViewCell> card =
        std::make_shared<RPTagDetailCollectionViewCell>(kCardFrame);
};

TEST_F(RPTagDetailCollectionViewCellTest, IsAWhiteRoundedCardThatLaysItsPictureAndTitleFromItsWidth)
{
    card->layoutIfNeeded();
    EXPECT_EQ(card->backgroundColor(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(card->cornerRadius(), 2.0);
    EXPECT_TRUE(card->clipsToBounds());
    // The picture is a square as wide as the card.
    EXPECT_EQ(card->picIV()->frame(), QRectF(0, 0, 170, 170));
    const QRectF title = card->titleTV()->frame();
    EXPECT_GE(title.top(), 170);
    // The prices start 55 points below the picture, so the title has to end above them.
    EXPECT_LE(title.bottom(), 170 + 55);  // above the prices
    EXPECT_FALSE(card->titleTV()->isUserInteractionEnabled());
    EXPECT_EQ(card->priceLbl()->textColor(), QColor(QStringLiteral("#f84e4e")));
    EXPECT_EQ(card->basePriceLbl()->textColor(), QColor(QStringLiteral("#aaaaaa")));
}

TEST_F(RPTagDetailCollectionViewCellTest, PricesAreAsWideAsTheirTextAndTheFormerPriceIsStruckThrough)
{
    struct Case {
        const char *marketPrice;
        const char *basePrice;
    };
    // Refilling the same card: a longer price pushes the former price right by the same amount.
    for (const Case &c : {Case{"12.5", "99"}, Case{"12999.00", "5"}, Case{"0", "128.5"}}) {
        // The same card is refilled for each case, which checks that every fill lays out again.
        const auto record = product(QStringLiteral("/red.png"), c.marketPrice, c.basePrice);
        card->initWithEntity(record);
        const QString price = "¥" + record->marketPrice;
        EXPECT_EQ(card->titleTV()->text(), "素野 纯棉圆领短袖T恤");
        EXPECT_EQ(card->priceLbl()->text(), price);
        // The base price is shown without the currency sign.
        EXPECT_EQ(card->basePriceLbl()->text(), record->basePrice);  // no currency sign on this card
        const double w1 = fixedWidth(price, 17);
        const double w2 = fixedWidth(record->basePrice, 14);
        // The current price starts 10 points in, 55 points below the picture, and is exactly as
        // wide as its text at 17 points.
        EXPECT_EQ(card->priceLbl()->frame(), QRectF(10, 170 + 55, w1, 20));
        // The former price begins 8 points after the current one, so a wider current price pushes
        // it right by the same amount.
        EXPECT_EQ(card->basePriceLbl()->frame(), QRectF(10 + w1 + 8, 170 + 55, w2, 20));
        // The strike line is a 1-point subview halfway down the 20-point label and as wide as its
        // text.
        EXPECT_EQ(card->deletView()->frame(), QRectF(0, 10, w2, 1));
        EXPECT_EQ(card->deletView()->superview(), card->basePriceLbl().get());
        EXPECT_EQ(card->deletView()->backgroundColor(), QColor(QStringLiteral("#aaaaaa")));
    }
    // The record stores prices with two decimals, so "0" shows as "¥0.00" and "128.5" as "128.50".
    EXPECT_EQ(card->priceLbl()->text(), "¥0.00");
    EXPECT_EQ(card->basePriceLbl()->text(), "128.50");
}

TEST_F(RPTagDetailCollectionViewCellTest, APictureFadesInOnceThenShowsAtOnceInAnyCard)
{
    const auto red = product(QStringLiteral("/red.png"));
    const auto blue = product(QStringLiteral("/blue.png"));
    const auto &picture = *card->picIV();

    card->initWithEntity(red);
    // No placeholder is set while the picture loads.
    EXPECT_TRUE(picture.image().isNull());  // no placeholder
    ASSERT_TRUE(waitForPicture(picture, Qt::red));
    // The record is marked once its picture has faded in, before the fade ends.
    EXPECT_TRUE(red->haveAnimation);
    EXPECT_DOUBLE_EQ(picture.presentationAlpha(), 0.0);
    advance(0.1);
    EXPECT_GT(picture.presentationAlpha(), 0.0);
    EXPECT_LT(picture.presentationAlpha(), 1.0);
    advance(0.15);
    // The fade takes 0.25 seconds in all: partly visible at 0.1 and fully shown at 0.25.
    EXPECT_DOUBLE_EQ(picture.presentationAlpha(), 1.0);

    // The reused card shows another record: that one fades in too.
    card->initWithEntity(blue);
    ASSERT_TRUE(waitForPicture(picture, Qt::blue));
    EXPECT_DOUBLE_EQ(picture.presentationAlpha(), 0.0);
    advance(0.25);

    // Back to the first record, in this card and in a new one: shown at once.
    const auto other = std::make_shared<RPTagDetailCollectionViewCell>(kCardFrame);
    for (const auto &shown : {card, other}) {
        shown->initWithEntity(red);
        ASSERT_TRUE(waitForPicture(*shown->picIV(), Qt::red));
        EXPECT_DOUBLE_EQ(shown->picIV()->presentationAlpha(), 1.0);
        // A record whose picture has already faded shows it at full opacity with no animation, in
        // any card.
        EXPECT_EQ(platform::Animator::runningCount(), 0u);
    }
}

TEST_F(RPTagDetailCollectionViewCellTest, APictureThatDoesNotArriveChangesNothing)
{
    const auto missing = product(QStringLiteral("/absent.png"));
    card->initWithEntity(missing);
    ASSERT_TRUE(waitForLoad(QStringLiteral("/absent.png")));
    EXPECT_TRUE(card->picIV()->image().isNull());
    // A failed load leaves the flag unset, so the picture would still fade in if it arrives later.
    EXPECT_FALSE(missing->haveAnimation);
    EXPECT_DOUBLE_EQ(card->picIV()->alpha(), 1.0);
}

TEST_F(RPTagDetailCollectionViewCellTest, AReusedCardDropsThePictureOfItsEarlierRecord)
{
    // The slow picture is still loading when the card is refilled with the red record.
    const auto slow = product(QStringLiteral("/slow.png"));
    const auto red = product(QStringLiteral("/red.png"));
    card->initWithEntity(slow);
    card->initWithEntity(red);
    ASSERT_TRUE(waitForPicture(*card->picIV(), Qt::red));

    // The earlier picture arrives for another card; this card and the record's flag stay as they are.
    const auto other = std::make_shared<RPTagDetailCollectionViewCell>(kCardFrame);
    other->initWithEntity(slow);
    ASSERT_TRUE(waitForPicture(*other->picIV(), Qt::green));
    // When the slow picture arrives in the other card, it sets its own record's flag but leaves
    // the first card red.
    EXPECT_TRUE(slow->haveAnimation);
    EXPECT_EQ(card->picIV()->image().pixels().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(RPTagDetailCollectionViewCellTest, TheShortFillSetsTextsWithoutLayingOut)
{
    const auto record = product(QStringLiteral("/red.png"));
    const QRectF before = card->priceLbl()->frame();
    // Sets the texts from a record without laying out or fading.
    card->initTagDetailCellWithModel(*record);
    EXPECT_EQ(card->titleTV()->text(), record->title);
    EXPECT_EQ(card->priceLbl()->text(), "¥12.50");
    // The frame is not recomputed, so it keeps its value from before.
    EXPECT_EQ(card->priceLbl()->frame(), before);
    ASSERT_TRUE(waitForPicture(*card->picIV(), Qt::red));
    // The picture still loads but shows at once, and the record's flag stays unset.
    EXPECT_FALSE(record->haveAnimation);
    EXPECT_DOUBLE_EQ(card->picIV()->presentationAlpha(), 1.0);
}

}  // namespace
