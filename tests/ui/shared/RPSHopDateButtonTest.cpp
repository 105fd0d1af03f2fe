/*
 * Tests the cart button: its icon, a count badge driven by the stored "productCounts" value and
 * cart notifications, its place on the bar, and the weak link to its host screen. Each test starts
 * on a 375 × 667 screen. The three user-defaults keys the button can touch are removed after every
 * test, so stored counts do not leak into later tests.
 */
#include "ui/shared/RPSHopDateButton.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ViewController.h"

#include "ui/shared/CartBadge.h"

#include "support/Printers.h"

using platform::UserDefaults;
using platform::Value;

namespace {

class RPSHopDateButtonTest : public ::testing::Test {
protected:
    void SetUp() override { platform::screen::setSize(375, 667); }
    void TearDown() override
    {
        // Clears the stored count, the cart total and the cart level, so the next test starts with
        // nothing stored.
        for (const char *key : {"productCounts", "shopCarTotal", "CarLevel"})
            UserDefaults::standard().remove(QLatin1String(key));
    }

    static void storeCounts(const Value &value)
    {
        UserDefaults::standard().set(QStringLiteral("productCounts"), value);
    }
};

TEST_F(RPSHopDateButtonTest, BadgeFollowsTheStoredCount)
{
    struct Case {
        Value stored;
        bool shown;
        const char *text;
    };
    // The badge shows only counts of at least 1: missing, zero, negative, non-numeric and empty
    // values hide it; 1 to 99 show as written, whether stored as text or as a number, and 100 or
    // more show "...".
    const Case cases[] = {
        {Value(), false, nullptr},     {Value("0"), false, nullptr}, {Value("-2"), false, nullptr},
        {Value("ok"), false, nullptr}, {Value(""), false, nullptr},  {Value("1"), true, "1"},
        {Value("99"), true, "99"},     {Value(7), true, "7"},        {Value("100"), true, "..."},
        {Value("250"), true, "..."},   {Value(100), true, "..."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toJson().toStdString());
        // A missing value means removing the key, not storing an empty one.
        if (c.stored.isMissing()) {
            UserDefaults::standard().remove(QStringLiteral("productCounts"));
        } else {
            storeCounts(c.stored);
        }
        RPSHopDateButton button;
        // addShopCounts re-reads the stored count each time, so every case gets a fresh button and
        // refill.
        button.addShopCounts();
        EXPECT_EQ(!button.countLabel()->isHidden(), c.shown);
        if (c.shown) {
            EXPECT_EQ(button.countLabel()->text(), QString::fromUtf8(c.text));
        }
    }
}

TEST_F(RPSHopDateButtonTest, BadgeRedrawsAtEveryChangeOfTheCountWithoutItsHostAppearingAgain)
{
    storeCounts("3");
    RPSHopDateButton button;
    // A new button already shows the stored count, before addShopCounts is called.
    EXPECT_EQ(button.countLabel()->text(), "3");

    // Cart notifications update a live button directly, without the host refreshing it.
    CartBadge::cartEmptied();
    EXPECT_TRUE(button.countLabel()->isHidden());
    CartBadge::addedToCart(Value("12"));
    EXPECT_FALSE(button.countLabel()->isHidden());
    EXPECT_EQ(button.countLabel()->text(), "12");

    storeCounts("5");  // what the host's refresh reads, whoever wrote it
    button.addShopCounts();
    EXPECT_EQ(button.countLabel()->text(), "5");
}

TEST_F(RPSHopDateButtonTest, LayoutOfIconBadgeAndBarPlace)
{
    platform::screen::setSize(414, 736);
    RPSHopDateButton button;
    EXPECT_EQ(button.picIV()->frame(), QRectF(5, 0, 25, 25));
    EXPECT_EQ(button.picIV()->contentMode(), platform::ImageView::ContentMode::AspectFit);
    EXPECT_FALSE(button.picIV()->image().isNull()) << "the cart icon is a resource of the client";
    EXPECT_EQ(button.countLabel()->frame(), QRectF(20, 0, 15, 15));
    // Half the 15-point badge side, which makes the badge a circle.
    EXPECT_EQ(button.countLabel()->cornerRadius(), 7.5);
    EXPECT_TRUE(button.countLabel()->clipsToBounds());
    EXPECT_EQ(button.countLabel()->backgroundColor(), QColor("#f84e4e"));
    EXPECT_EQ(button.countLabel()->textColor(), QColor(Qt::white));

    // On a 414-point-wide screen the button sits 43 points from the right edge: x 371, y 30, 34 ×
    // 30.
    button.initWithTime(-1);
    EXPECT_EQ(button.frame(), QRectF(414 - 43, 30, 34, 30));
}

TEST_F(RPSHopDateButtonTest, KeepsItsHostWeakly)
{
    RPSHopDateButton button;
    auto host = std::make_shared<platform::ViewController>();
    button.setSuperVC(host);
    EXPECT_EQ(button.superVC(), host);
    host.reset();
    // Dropping the last strong reference empties superVC, so the button does not keep its screen
    // alive.
    EXPECT_EQ(button.superVC(), nullptr);
}

}  // namespace
