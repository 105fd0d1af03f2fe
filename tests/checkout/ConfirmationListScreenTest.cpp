/*
 * Checks the rows a confirmation screen shows before any payment: the address row and its prompt,
 * product and price rows with and without a flash sale or an offer, buy now's own price counts,
 * the note row and the product list. Screens are opened through CheckoutFixture. Their table cells
 * are read by index and cast to the cell class each row is expected to use.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "checkout/CheckoutFixture.h"
#include "checkout/RPOrderSureAddressTableViewCell.h"
#include "checkout/RPOrderSureProTableViewCell.h"
#include "checkout/RPOrderSureProductDesriTableViewCell.h"
#include "checkout/RPOrderSureRemarkTableViewCell.h"
#include "checkout/RPOrderSureViewController.h"
#include "checkout/RPPayMentViewController.h"
#include "checkout/RPProductListViewController.h"
#include "checkout/RPShopSureViewController.h"

namespace {

using ConfirmationRowsTest = CheckoutFixture;

// dynamic_pointer_cast yields an empty pointer when the cell at that index is of another class.
template <class Cell>
std::shared_ptr<Cell> cellAt(ConfirmationListScreen &screen, int section, int row)
{
    return std::dynamic_pointer_cast<Cell>(screen.tableView->cellForRow({section, row}));
}

TEST_F(ConfirmationRowsTest, TheAddressRowShowsTheAddressOrThePromptToAddOne)
{
    const auto screen = std::dynamic_pointer_cast<ConfirmationListScreen>(open(Kind::BuyNow));
    auto row = cellAt<RPOrderSureAddressTableViewCell>(*screen, 0, 0);
    EXPECT_EQ(row->userNameLbl->text(), "收货人:张三  13800000000");
    EXPECT_EQ(row->addressLbl->text(), "浙江省杭州市西湖区文三路1号");
    EXPECT_TRUE(row->addLbl->isHidden());

    // Deleting the shown address, id "8", switches the row to the add prompt, and tapping the row
    // opens address creation.
    screen->addressDeleted("8");
    window().layoutIfNeeded();
    row = cellAt<RPOrderSureAddressTableViewCell>(*screen, 0, 0);
    EXPECT_FALSE(row->addLbl->isHidden());
    EXPECT_EQ(row->addLbl->text(), "添加地址");
    EXPECT_TRUE(row->userNameLbl->isHidden());
    ASSERT_TRUE(tap(row.get()));
    advance(1);
    EXPECT_TRUE(opened<AddressAddTableScene>());
}

TEST_F(ConfirmationRowsTest, AFlashProductIsShownAtItsFlashPrice)
{
    for (const bool flash : {true, false}) {
        SCOPED_TRACE(flash ? "flash" : "ordinary");
        const auto screen = std::dynamic_pointer_cast<ConfirmationListScreen>(open(Kind::BuyNow, 1, flash));
        // Row 1 shows 9.90元 for a flash product and the market price 19.90元 otherwise; row 2's
        // value is "蓝" either way.
        EXPECT_EQ(cellAt<RPOrderSureProductDesriTableViewCell>(*screen, 0, 1)->priceLbl->text(),
                  flash ? "9.90元" : "19.90元");
        EXPECT_EQ(cellAt<RPOrderSureProTableViewCell>(*screen, 0, 2)->proValueLbl->text(), "蓝");
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(ConfirmationRowsTest, AnOfferAddsADiscountRowBetweenFreightAndTheAmountToPay)
{
    routePricing("19.9", "0", /*plusType=*/1);
    const auto screen = std::dynamic_pointer_cast<ConfirmationListScreen>(open(Kind::DeviceCart, 2));
    // An offer with plusType 1 adds a fourth price row, making eight rows in section 0.
    ASSERT_EQ(screen->tableView->numberOfRows(0), 8) << "address, four prices, note, two channels";
    QStringList names, values;
    for (int row = 1; row <= 4; ++row) {
        const auto cell = cellAt<RPOrderSureProTableViewCell>(*screen, 0, row);
        names << cell->proNameLbl->text();
        values << cell->proValueLbl->text();
    }
    EXPECT_EQ(names, (QStringList{"商品价格", "运费", "满百减五", "需支付"}));
    // Two lines at 19.9 give 39.80元, the offer takes 5.00元 off, and 39.80 - 5.00 leaves 34.80元 to
    // pay.
    EXPECT_EQ(values, (QStringList{"39.80元", "0.00元", "-5.00元", "34.80元"}));

    routePricing("19.9", "0", /*plusType=*/0);
    // Pricing again without the offer drops its row, so "需支付" moves up to row 3.
    screen->requestPostPrice();
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 7);
    EXPECT_EQ(cellAt<RPOrderSureProTableViewCell>(*screen, 0, 3)->proNameLbl->text(), "需支付");
}

// Until the store prices the line, buy now's rows count the quantity themselves: the goods, the
// postage as the product has it, and their sum, each to the fen, and nothing wrapped around when the
// quantity is past what whole fen hold.
TEST_F(ConfirmationRowsTest, BuyNowsOwnPriceRowsCountTheQuantityToTheFen)
{
    // Refusing the pricing leaves the screen on its own counts; each row confirms the refusal's
    // alert at the end.
    store.route(QStringLiteral("/order/postprice"), refusal(1, QStringLiteral("稍后再试")));
    const struct {
        const char *name;
        qint64 buyNum;
        QStringList values;
    } rows[] = {
        {"three pieces", 3, {"59.70元", "10", "69.70元"}},
        {"past whole fen", std::numeric_limits<qint64>::max() / 1000, {"0.00元", "10", "0.00元"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto product = CheckoutFixture::product();
        // The postage row shows "10" as the product has it, while three pieces give 3 × 19.90 =
        // 59.70元 and the sum 59.70 + 10 = 69.70元.
        product->postPrice = QStringLiteral("10");
        SceneOpener::push(
            *navigation->topViewController(),
            OrderSureScene{
                product, {}, QStringLiteral("12:102"), row.buyNum, 5, navigation->topViewController()});
        settle();
        const auto screen =
            std::dynamic_pointer_cast<RPOrderSureViewController>(navigation->topViewController());
        ASSERT_TRUE(screen);
        QStringList names, values;
        for (const auto &price : screen->productPriceSkuArray) {
            names << price->proName;
            values << price->selectdValueName;
        }
        EXPECT_EQ(names, (QStringList{"商品价格", "运费", "需支付"}));
        EXPECT_EQ(values, row.values);
        ASSERT_TRUE(tapAlertButton("确认"));
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(ConfirmationRowsTest, TheNoteRowShowsTheNoteOrItsPlaceholder)
{
    const auto screen = std::dynamic_pointer_cast<ConfirmationListScreen>(open(Kind::DeviceCart));
    const auto note = [&] { return cellAt<RPOrderSureRemarkTableViewCell>(*screen, 0, 4)->textfield; };
    EXPECT_EQ(note()->text(), "");
    EXPECT_EQ(note()->placeholder(), "选填，可填写您和卖家达成一致的要求");
    screen->setRemarkStr("请周末送");
    window().layoutIfNeeded();
    EXPECT_EQ(note()->text(), "请周末送");
    screen->setRemarkStr("");
    window().layoutIfNeeded();
    // Setting an empty note after a filled one must clear the reused row's text field.
    EXPECT_EQ(note()->text(), "") << "a reused row never shows a note that will not be sent";
}

TEST_F(ConfirmationRowsTest, TheProductListShowsEveryLineAndKeepsThePickedAddress)
{
    const auto screen = std::dynamic_pointer_cast<RPPayMentViewController>(open(Kind::ServerCart, 5));
    ASSERT_TRUE(screen);
    // isRequset starts false and is set by opening the product list; coming back then does not
    // request the address list again.
    EXPECT_FALSE(screen->isRequset);
    screen->pushProductList();
    settle();
    const auto list = std::dynamic_pointer_cast<RPProductListViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tableView->numberOfRows(0), 5);
    // Five server-cart lines give five rows and the title "共5件".
    EXPECT_EQ(list->rightItem->currentTitle(), "共5件");
    EXPECT_TRUE(screen->isRequset);
    const auto asked = store.requests("/order/address/list").size();
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(store.requests("/order/address/list").size(), asked);
}

}  // namespace
