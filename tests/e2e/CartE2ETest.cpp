#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"

#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/records/RPAddressListEntity.h"

#include "account/RPAddressAddTableViewController.h"
#include "account/RPAddressListFootView.h"
#include "account/RPAdressAddAddressTableViewCell.h"
#include "account/RPAdressAddBaseTableViewCell.h"
#include "account/RPAdressListViewController.h"
#include "cart/RPNetworkShopCarViewController.h"
#include "cart/RPShopCarBottomView.h"
#include "cart/RPShopCarTableViewCell.h"
#include "checkout/PayMentPage.h"
#include "checkout/RPPayMentViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "home/RPHomeViewController.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailViewController.h"

#include "ShopperE2EFixture.h"

using platform::IndexPath;

namespace {

// The shopper's road into the cart and through checkout: from the home feed into a product, SKUs
// into the cart, the cart opened from the product page, a count changed and a line deleted, the
// product page's and the home feed's cart badges following the store's count; and a guest's cart
// checked out through the login, a new address and the payment sheet.
class CartE2ETest : public ShopperE2EFixture {
protected:
    // On the new-address form on top: the receiver and the number typed, the area picked by clicking the
    // province below the first and turning the district column with the wheel, the street typed, and
    // "完成". `*district` is the district picked.
    void typeNewAddress(QString *district)
    {
        const auto form = std::dynamic_pointer_cast<RPAddressAddTableViewController>(top());
        ASSERT_TRUE(form);
        const auto field = [&](int row) {
            return std::static_pointer_cast<RPAdressAddBaseTableViewCell>(
                       form->tableView->cellForRow(IndexPath{0, row}))
                ->textField;
        };
        ASSERT_TRUE(hands().click(field(0).get()));
        ASSERT_TRUE(hands().type(QStringLiteral("王小二")));
        ASSERT_TRUE(hands().click(field(1).get()));
        ASSERT_TRUE(hands().type(QStringLiteral("13912345678")));
        ASSERT_TRUE(hands().click(field(2).get()));
        advance(platform::Keyboard::kAnimationDuration);
        const auto area = std::static_pointer_cast<RPAdressAddAddressTableViewCell>(
            form->tableView->cellForRow(IndexPath{0, 2}));
        platform::PickerView &picker = *area->pickView;
        ASSERT_TRUE(hands().click(picker.viewForRow(1, 0).get())) << "the province below the first";
        advance(1);
        ASSERT_EQ(picker.selectedRow(0), 1);
        for (int turn = 0; turn < 5 && picker.selectedRow(2) < 2; ++turn) {
            ASSERT_TRUE(hands().wheel(picker.viewForRow(picker.selectedRow(2), 2).get(), 1));
            advance(1);
        }
        ASSERT_GE(picker.selectedRow(2), 2) << "the wheel turns the district column";
        *district = area->titleForRow(picker, picker.selectedRow(2), 2);
        EXPECT_EQ(field(2)->text(), QStringLiteral("天津市 %1 %2").arg(area->city, *district));
        ASSERT_TRUE(hands().click(field(3).get()));
        ASSERT_TRUE(hands().type(QStringLiteral("南京路100号")));
        expectPicture(QStringLiteral("RPAddressAddTableViewController"));
        ASSERT_TRUE(hands().click(form->rightItem.get()));
    }
};

TEST_F(CartE2ETest, TwoSkusIntoTheCartACountChangedALineDeletedAndTheBadgesFollow)
{
    openFirstProduct();
    addToCart(0);
    addToCart(1);
    EXPECT_EQ(productPageBadge(), "2");

    ASSERT_TRUE(hands().click(detail->bottomView()->shopBtn().get()));
    settle();
    const auto cart =
        std::dynamic_pointer_cast<RPNetworkShopCarViewController>(navigation->topViewController());
    ASSERT_TRUE(cart);
    platform::TableView &table = *cart->shopCarTableView();
    ASSERT_EQ(table.numberOfRows(RPNetworkShopCarViewController::General), 2);
    QStringList pictures;
    for (const auto &line : cart->model().shopCarArr) pictures << line->imageUrl;
    waitForPictures({pictures.begin(), pictures.end()});
    expectPicture(QStringLiteral("RPNetworkShopCarViewController"));

    const auto row = [&](int index) {
        return std::dynamic_pointer_cast<RPShopCarTableViewCell>(
            table.cellForRow(IndexPath::forRow(index, RPNetworkShopCarViewController::General)));
    };
    ASSERT_TRUE(hands().click(row(0)->addView.get()));
    settle();
    EXPECT_EQ(row(0)->countLabel->text(), "2");
    EXPECT_EQ(cart->shopCarBottomView()->strikeBtn->currentTitle(), "去结算(3)");

    ASSERT_TRUE(hands().click(cart->editBtn().get()));
    ASSERT_TRUE(hands().click(row(1)->deleteBtn.get()));
    expectPicture(QStringLiteral("RPNetworkShopCarViewController-edit"));
    ASSERT_TRUE(hands().click(cart->shopCarBottomView()->cancelBtn.get()));
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("删除")));
    settle();
    EXPECT_EQ(table.numberOfRows(RPNetworkShopCarViewController::General), 1);
    EXPECT_EQ(cart->shopCarBottomView()->strikeBtn->currentTitle(), "去结算(2)");

    ASSERT_TRUE(clickBack());
    settle();
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_EQ(productPageBadge(), "2");
    ASSERT_TRUE(clickBack());
    settle();
    EXPECT_EQ(feed->btn()->countLabel()->text(), "2");
    EXPECT_FALSE(feed->btn()->countLabel()->isHidden());
}

// The count lives in the store's state, not in the client: a store stopped and started again over the
// same state shows the same badge to the client that stayed open.
TEST_F(CartE2ETest, TheBadgesOutliveARestartOfTheLocalStore)
{
    openFirstProduct();
    addToCart(0);
    ASSERT_EQ(productPageBadge(), "1");

    restartLocalStore();
    ASSERT_TRUE(clickBack());
    settle();
    EXPECT_EQ(feed->btn()->countLabel()->text(), "1");
    openFirstProduct();
    settle();
    EXPECT_EQ(productPageBadge(), "1");
}

// A guest's cart checked out: 去结算 asks for a login, typed (a wrong password first), the cart comes
// back with its line, and the order goes to a new address typed into the form with its area picked
// from the picker, then paid on the payment sheet.
TEST_F(CartE2ETest, AGuestLogsInAtCheckoutAddsAnAddressAndPays)
{
    openFirstProduct();
    addToCart(0);
    ASSERT_TRUE(hands().click(detail->bottomView()->shopBtn().get()));
    settle();
    const auto cart =
        std::dynamic_pointer_cast<RPNetworkShopCarViewController>(navigation->topViewController());
    ASSERT_TRUE(cart);
    ASSERT_TRUE(hands().click(cart->shopCarBottomView()->strikeBtn.get()));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<RPLoginViewController>(top())) << "去结算 asks a guest to log in";

    typeLogin(QString::fromLatin1(Accounts::kDemoPhone), QStringLiteral("not-the-password"));
    settle();
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("账号或密码错误")}) << "the store's refusal";
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    ASSERT_TRUE(std::dynamic_pointer_cast<RPLoginViewController>(top()));
    logInAsTheDemoShopper();
    settle();
    ASSERT_EQ(top(), cart);
    const auto line =
        std::find_if(cart->model().shopCarArr.begin(), cart->model().shopCarArr.end(),
                     [&](const auto &l) { return l->productId == detail->productEntity()->productId; });
    ASSERT_NE(line, cart->model().shopCarArr.end()) << "the guest's line joined the account's cart";

    ASSERT_TRUE(hands().click(cart->shopCarBottomView()->strikeBtn.get()));
    settle();
    const auto confirmation =
        std::dynamic_pointer_cast<RPPayMentViewController>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation->entity) << "the demo shopper's default address";
    waitForPictures({confirmation->productArray().at(0).imageUrl});
    expectPicture(QStringLiteral("RPPayMentViewController"));

    // A new address: its fields typed, its area picked by clicking and turning the picker.
    ASSERT_TRUE(hands().click(confirmation->page()->changeBtn.get()));
    settle();
    const auto list = std::dynamic_pointer_cast<RPAdressListViewController>(top());
    ASSERT_TRUE(list);
    const std::size_t addressesBefore = list->addressContents.size();
    expectPicture(QStringLiteral("RPAdressListViewController"));
    const auto footer = std::static_pointer_cast<RPAddressListFootView>(list->tableView->tableFooterView());
    ASSERT_TRUE(hands().click(footer->addButton.get()));
    settle();
    QString district;
    typeNewAddress(&district);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("地址添加成功")});
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    settle();
    ASSERT_EQ(top(), list);
    ASSERT_EQ(list->addressContents.size(), addressesBefore + 1);
    const auto added = list->addressContents[0];
    EXPECT_EQ(added->userName, "王小二");
    EXPECT_EQ(added->isDefault, "1");
    EXPECT_EQ(added->province, "天津市");
    EXPECT_EQ(added->district, district);
    ASSERT_TRUE(hands().click(list->tableView->cellForRow(IndexPath{0, 0}).get()));
    settle();
    ASSERT_EQ(top(), confirmation);
    ASSERT_TRUE(confirmation->entity);
    EXPECT_EQ(confirmation->entity->addressId, added->addressId) << "the new address picked";

    ASSERT_TRUE(hands().click(confirmation->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"), QStringLiteral("PaymentSheet"));
    const auto success =
        std::dynamic_pointer_cast<RPPaySuccessViewController>(navigation->topViewController());
    ASSERT_TRUE(success) << alertMessages().join(" ").toStdString();
    EXPECT_EQ(success->titleLbl->text(), QStringLiteral("支付成功"));
    expectPicture(QStringLiteral("RPPaySuccessViewController"));
    const QJsonObject order = storedOrder(confirmation->orderId());
    EXPECT_EQ(order["status"].toInt(), 0);
    EXPECT_EQ(order["payType"].toString(), "alipay") << "paid in the store";
    EXPECT_EQ(order["orderAllprice"].toString(),
              QString::fromLatin1("%1").arg(confirmation->totals().pay.fen() / 100.0, 0, 'f', 2));

    ASSERT_TRUE(clickBack());
    settle();
    EXPECT_EQ(tabFrame()->selectedIndex(), 0);
    EXPECT_EQ(navigation->topViewController(), feed) << "the first tab at its root";
    EXPECT_TRUE(feed->btn()->countLabel()->isHidden()) << "the paid line left the cart";
}

}  // namespace
