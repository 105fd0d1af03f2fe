/*
 * Tests the payment page a server cart opens: how many product thumbnails and the "more" mark it
 * shows, its height as the address and the offer vary, which pay channel and note it keeps, how an
 * empty saved note differs from no note, and which totals it shows before and after the store
 * prices the lines. Each test opens the screen through the fixture, reads the page's views, and
 * pops back to the root with settle so the next row or test starts from the root screen.
 */
#include "checkout/PayMentPage.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "checkout/CheckoutFixture.h"
#include "checkout/RPLeaveMessageViewController.h"
#include "checkout/RPPayMentViewController.h"

namespace {

using PayMentPageTest = CheckoutFixture;

// Counts the thumbnail slots that exist and are visible; a null slot counts as not shown, so a
// page with unfilled slots still gives the number the shopper sees.
int shownThumbnails(const PayMentPage &page)
{
    int shown = 0;
    for (const auto &thumbnail : page.thumbnails) shown += thumbnail && !thumbnail->isHidden() ? 1 : 0;
    return shown;
}

TEST_F(PayMentPageTest, TheGoodsShowAtMostThreePicturesAndTheirCount)
{
    const struct {
        const char *name;
        int lines;
        int thumbnails;
        bool more;
    } rows[] = {{"one line", 1, 1, false}, {"five lines", 5, 3, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto screen =
            std::dynamic_pointer_cast<RPPayMentViewController>(open(Kind::ServerCart, row.lines));
        const PayMentPage &page = *screen->page();
        EXPECT_EQ(shownThumbnails(page), row.thumbnails);
        EXPECT_EQ(!page.moreMark->isHidden(), row.more);
        EXPECT_EQ(page.countLbl->text(), QStringLiteral("共%1件商品").arg(row.lines));
        // Popping to the root and settling before the next row keeps the screens from stacking, so
        // each row's open starts from the same place.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(PayMentPageTest, ThePageGrowsWithTheAddressAndTheOffer)
{
    const struct {
        const char *name;
        bool address;
        qint64 plusType;
        double height;
    } rows[] = {{"address, no offer", true, 0, 475.5},
                {"no address", false, 0, 430.0},
                {"address and offer", true, 1, 518.5}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.address) routeAddresses({});
        routePricing("19.9", "0", row.plusType);
        const auto screen = std::dynamic_pointer_cast<RPPayMentViewController>(open(Kind::ServerCart, 2));
        const PayMentPage &page = *screen->page();
        EXPECT_EQ(page.frame().height(), row.height);
        // The hint label may never have been created; a null label counts as hidden here, the same
        // as one that is hidden.
        EXPECT_EQ(page.hintLbl && !page.hintLbl->isHidden(), !row.address);
        // Only a nonzero plusType from the pricing route makes the offer text visible; with 1 the
        // offer text and its -￥5.00 discount come from that route.
        EXPECT_EQ(!page.activityText->isHidden(), row.plusType != 0);
        if (row.plusType) {
            EXPECT_EQ(page.activityText->text(), "满百减五");
            EXPECT_EQ(page.activityDiscount->text(), "-￥5.00");
        }
        navigation->popToRootViewController(false);
        settle();
        routeAddresses({address("7", "0"), address("8", "1")});
    }
}

TEST_F(PayMentPageTest, TheLastChannelTappedAndTheNoteAreTaken)
{
    const auto screen = std::dynamic_pointer_cast<RPPayMentViewController>(open(Kind::ServerCart));
    EXPECT_EQ(screen->page()->notePreview->text(), "给如梵君留言");
    ASSERT_TRUE(tap(screen->page()->weChatRow.get()));
    ASSERT_TRUE(tap(screen->page()->alipayRow.get()));
    // Only the last channel tapped counts: WeChat then Alipay leaves whichBtn at 1.
    EXPECT_EQ(screen->whichBtn(), 1) << "WeChat Pay, then Alipay again";
    screen->setRemarkStr("请周末送");
    EXPECT_EQ(screen->page()->notePreview->text(), "请周末送");
}

// A note saved empty is a note: the preview shows nothing rather than the hint that asks for one, and
// the editor opens on it again without the hint.
TEST_F(PayMentPageTest, AnEmptyNoteSavedShowsNothingWhereNoNoteShowsTheHint)
{
    const auto screen = std::dynamic_pointer_cast<RPPayMentViewController>(open(Kind::ServerCart));
    // A fatal ASSERT inside this lambda leaves only the lambda, so the test carries on after a
    // failed edit and fails on the checks that follow.
    const auto editNote = [&](const QString &text) {
        ASSERT_TRUE(tap(screen->page()->noteBtn.get()));
        settle();
        const auto editor =
            std::dynamic_pointer_cast<RPLeaveMessageViewController>(navigation->topViewController());
        ASSERT_TRUE(editor);
        editor->textView->setText(text);
        ASSERT_TRUE(tap(editor->rightItem.get()));
        settle();
        ASSERT_EQ(navigation->topViewController(), screen);
    };
    EXPECT_EQ(screen->page()->notePreview->text(), "给如梵君留言");
    editNote("请周末送");
    EXPECT_EQ(screen->page()->notePreview->text(), "请周末送");
    editNote("");
    EXPECT_EQ(screen->page()->notePreview->text(), "") << "an empty note, not none";

    // Reopening the editor after the empty save shows empty text with the background hint hidden,
    // because a note, though empty, is now set.
    ASSERT_TRUE(tap(screen->page()->noteBtn.get()));
    settle();
    const auto editor =
        std::dynamic_pointer_cast<RPLeaveMessageViewController>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->textView->text(), "");
    EXPECT_TRUE(editor->backgroundTextView->isHidden()) << "the note saved, though empty";
    navigation->popViewController(false);
    settle();

    pay(*screen);
    // The order request carries the note as an empty description rather than leaving the field
    // out.
    EXPECT_EQ(store.lastRequest("/order/add/v3").json->at(0)["description"], Value(""));
}

// The totals shown are the cart's until the store prices the lines; then the goods are counted from the
// amount to pay: the amount, less the freight, plus the discount, whatever the lines' own totals add
// up to.
TEST_F(PayMentPageTest, TheTotalsAreTheCartsUntilTheStorePricesThem)
{
    // The store prices two lines at 10 each with 2 postage each. Freight shows 2 + 2 = 4.00, and
    // goods show 50 - 4 + 5 = 51.00, not the lines' 20.
    const Value priced =
        reply(0, {{"result", Value::Array{Value::Object{{"allPrice", "10"}, {"postPrice", "2"}},
                                          Value::Object{{"allPrice", "10"}, {"postPrice", "2"}}}},
                  {"orderAllprice", "50"},
                  {"orderPlusPrice", 5},
                  {"plusDesc", "满百减五"},
                  {"plusType", 1}});
    const struct {
        const char *name;
        Value pricing;
        QStringList shown;  // goods, freight, discount, amount to pay
    } rows[] = {
        {"priced by the store", priced, {"￥51.00", "￥4.00", "-￥5.00", "￥50.00"}},
        {"pricing refused", refusal(1, "稍后再试"), {"￥139.70", "￥10.00", "-￥20.00", "￥129.70"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store.route(QStringLiteral("/order/postprice"), row.pricing);
        auto cart = std::make_shared<RPNetWorkShopCarEntity>();
        cart->orderAllMarketPrice = platform::Money::ofFen(13970);
        cart->orderPostprice = platform::Money::ofFen(1000);
        cart->orderPlusPrice = platform::Money::ofFen(2000);
        cart->orderAllprice = platform::Money::ofFen(12970);
        cart->plusDesc = QStringLiteral("满100减20");
        cart->plusType = 1;
        SceneOpener::push(*navigation->topViewController(),
                          PayMentScene{{cartLine("1001", "商品1", 1), cartLine("1002", "商品2", 1)},
                                       cart,
                                       navigation->topViewController()});
        settle();
        const auto screen =
            std::dynamic_pointer_cast<RPPayMentViewController>(navigation->topViewController());
        ASSERT_TRUE(screen);
        const PayMentPage &page = *screen->page();
        EXPECT_EQ((QStringList{page.goodsTotal->text(), page.freight->text(), page.activityDiscount->text(),
                               page.amount->text()}),
                  row.shown);
        // The result of tapping 确认 is not asserted, so this step passes whether or not the row
        // raised an alert.
        tapAlertButton("确认");
        navigation->popToRootViewController(false);
        settle();
    }
}

}  // namespace
