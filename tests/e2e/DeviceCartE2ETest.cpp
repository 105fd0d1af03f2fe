#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

#include <map>
#include <optional>
#include <vector>

#include "platform/foundation/Money.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include "ui/shared/CartFile.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/scenes/PayScene.h"

#include "cart/RPShopBottomView.h"
#include "cart/RPShopTableViewCell.h"
#include "cart/RPShopViewController.h"
#include "checkout/RPLeaveMessageViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "checkout/RPPayViewController.h"
#include "checkout/RPShopSureViewController.h"
#include "orders/RPMyIndentDetailsViewController.h"

#include "ShopperE2EFixture.h"

using platform::IndexPath;
using platform::Money;

namespace {

// A line of the on-device cart: a SKU of a product of the store's catalogue, as the cart file keeps it.
struct CartLine {
    std::shared_ptr<RPProductDetailEntity> line;
    qint64 priceFen = 0;
};

// The on-device cart as a shopper finds it: lines of the store's products in the cart file, the cart
// screen opened on the shown tab (nothing in the client opens it), and from then on the shopper's
// hands alone: counts changed, 结算, an ended flash sale repriced, a note typed at the order
// confirmation and the order paid on the payment sheet; and an order left unpaid there, paid later
// on the payment screen of an existing order.
class DeviceCartE2ETest : public ShopperE2EFixture {
protected:
    void SetUp() override
    {
        ShopperE2EFixture::SetUp();
        QString error;
        catalog = Catalog::load(LocalStore::shippedDataFolder() + QStringLiteral("/catalog.json"), &error);
        ASSERT_TRUE(catalog) << error.toStdString();
    }

    // Two products of one vendor, without the add-on offer, so that one order holds them both.
    std::vector<ProductFacts> twoProductsOfOneVendor() const
    {
        std::map<qint64, std::vector<ProductFacts>> byVendor;
        for (const Catalog::Product &product : catalog->products()) {
            ProductFacts facts(product);
            if (facts.addOn() || firstSkuInStock(facts) == nullptr) continue;
            auto &same = byVendor[facts.vendorId()];
            same.push_back(facts);
            if (same.size() == 2) return same;
        }
        return {};
    }

    static const ProductFacts::Sku *firstSkuInStock(const ProductFacts &facts)
    {
        for (const ProductFacts::Sku &sku : facts.skus()) {
            if (sku.stock >= 5) return &sku;
        }
        return nullptr;
    }

    // The first SKU in stock of `facts`, `count` of it, with the names of its chosen values.
    CartLine cartLine(const ProductFacts &facts, int count) const
    {
        const ProductFacts::Sku &sku = *firstSkuInStock(facts);
        const QJsonObject item = Catalog::listItem(facts.product(), localStore->origin());
        auto line = std::make_shared<RPProductDetailEntity>();
        line->productId = QString::number(facts.product().productId);
        line->title = facts.product().title;
        line->imageUrl = item["imageUrl"].toString();
        line->skuProps = sku.skuProps;
        line->marketPrice = Money::ofFen(sku.priceFen).yuan();
        line->buyNum = QString::number(count);
        line->buyMax = QString::number(sku.stock);
        line->vendorId = QString::number(facts.vendorId());
        line->isFlashStr = QStringLiteral("0");
        line->flashPrice = QStringLiteral("0");
        line->postPrice = facts.postPrice();
        const QStringList pairs = sku.skuProps.split(QLatin1Char(';'));
        for (std::size_t p = 0; p < facts.properties().size(); ++p) {
            const ProductFacts::Property &property = facts.properties()[p];
            const qint64 valueId = pairs.value(qsizetype(p)).section(QLatin1Char(':'), 1).toLongLong();
            for (const auto &value : property.values) {
                if (value.valueId != valueId) continue;
                auto chosen = std::make_shared<RPProductDetailSkuEntity>();
                chosen->proName = property.proName;
                chosen->selectdValueName = value.name;
                line->pros.push_back(chosen);
            }
        }
        return {line, sku.priceFen};
    }

    // Writes `lines` to the client's cart file and opens the cart screen on the tab shown.
    std::shared_ptr<RPShopViewController> openDeviceCart(const std::vector<CartLine> &lines)
    {
        CartFile::Lines saved;
        QSet<QString> pictures;
        for (const CartLine &line : lines) {
            saved.push_back(line.line);
            pictures.insert(line.line->imageUrl);
        }
        EXPECT_TRUE(CartFile::save(dataFolder(), saved));
        const auto cart = std::dynamic_pointer_cast<RPShopViewController>(platform::Storyboard::instantiate(
            QStringLiteral("Home"), QStringLiteral("RPShopViewController")));
        EXPECT_TRUE(cart);
        if (!cart) return nullptr;
        shownNavigation(*tabFrame())->pushViewController(cart, true);
        settle();
        waitForPictures(pictures);
        return cart;
    }

    static std::shared_ptr<RPShopTableViewCell> row(const RPShopViewController &cart, int index)
    {
        return std::dynamic_pointer_cast<RPShopTableViewCell>(
            cart.tableView()->cellForRow(IndexPath::forRow(index, 0)));
    }

    // 结算 on the cart, and the order confirmation it opens once the store has priced the lines.
    std::shared_ptr<RPShopSureViewController> checkOut(const RPShopViewController &cart)
    {
        EXPECT_TRUE(hands().click(cart.buyButton().get()));
        const auto confirmation = settled<RPShopSureViewController>();
        EXPECT_TRUE(confirmation) << alertMessages().join(QLatin1Char(' ')).toStdString();
        if (!confirmation) return nullptr;
        EXPECT_TRUE(confirmation->tableView) << "priced: " << alertMessages().join(' ').toStdString();
        EXPECT_TRUE(confirmation->entity) << "the demo shopper's default address";
        return confirmation;
    }

    // The value of the confirmation's price row labelled `label`.
    static QString priceRow(const RPShopSureViewController &confirmation, const QString &label)
    {
        for (const auto &row : confirmation.productPriceSkuArray) {
            if (row->proName == label) return row->selectdValueName;
        }
        return QStringLiteral("no row ") + label;
    }

    static QString yuan(qint64 fen) { return Money::ofFen(fen).yuan() + QStringLiteral("元"); }

    std::optional<Catalog> catalog;
};

TEST_F(DeviceCartE2ETest, AnEndedFlashSaleIsRepricedAndTheCartIsPaidWithANote)
{
    logInFromThePersonalCentre();
    const std::vector<ProductFacts> products = twoProductsOfOneVendor();
    ASSERT_EQ(products.size(), 2u);
    // The first line was put in during a flash sale that ended yesterday.
    CartLine flash = cartLine(products[0], 1);
    const qint64 flashFen = flash.priceFen / 2;
    flash.line->isFlashStr = QStringLiteral("1");
    flash.line->flashPrice = Money::ofFen(flashFen).yuan();
    flash.line->flashEndTime = quint64(QDateTime::currentSecsSinceEpoch() - 24 * 3600);
    const CartLine plain = cartLine(products[1], 1);
    const auto cart = openDeviceCart({flash, plain});
    ASSERT_TRUE(cart);
    ASSERT_TRUE(cart->tableView());
    ASSERT_EQ(cart->tableView()->numberOfRows(0), 2);
    EXPECT_EQ(cart->priceView()->priceLbl->text(), yuan(flashFen + plain.priceFen));

    // The second line's count up by one: the total follows, the flash line still at its flash price.
    ASSERT_TRUE(hands().click(row(*cart, 1)->addBtn.get()));
    EXPECT_EQ(row(*cart, 1)->buyNum->text(), "2");
    EXPECT_EQ(cart->priceView()->priceLbl->text(), yuan(flashFen + 2 * plain.priceFen));
    expectPicture(QStringLiteral("RPShopViewController"));

    // 结算: the store's clock says the sale is over; 确认 reprices the line and the cart stays.
    ASSERT_TRUE(hands().click(cart->buyButton().get()));
    settle();
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("已过时,是否刷新?")});
    expectPicture(QStringLiteral("RPShopViewController-expired"));
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    settle();
    ASSERT_EQ(top(), cart);
    EXPECT_EQ(cart->priceView()->priceLbl->text(), yuan(flash.priceFen + 2 * plain.priceFen));

    // 结算 again goes through to the confirmation, priced by the store at the ordinary prices.
    const auto confirmation = checkOut(*cart);
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(priceRow(*confirmation, QStringLiteral("商品价格")), yuan(flash.priceFen + 2 * plain.priceFen));

    // A note typed in the note editor, which hands it back to the confirmation.
    const auto rows = confirmation->tableView;
    const int noteRow = rows->numberOfRows(0) - 3;
    ASSERT_TRUE(hands().wheelUntilShown(rows.get(), [&] {
        return std::static_pointer_cast<platform::View>(rows->cellForRow(IndexPath{0, noteRow}));
    }));
    ASSERT_TRUE(hands().click(rows->cellForRow(IndexPath{0, noteRow}).get()));
    const auto editor = settled<RPLeaveMessageViewController>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(hands().click(editor->textView.get()));
    ASSERT_TRUE(hands().type(QStringLiteral("请周末送货")));
    ASSERT_TRUE(hands().click(editor->rightItem.get()));
    settle();
    ASSERT_EQ(top(), confirmation);
    EXPECT_EQ(confirmation->remarkStr, QStringLiteral("请周末送货"));
    expectPicture(QStringLiteral("RPShopSureViewController"));

    ASSERT_TRUE(hands().click(confirmation->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"), QStringLiteral("RPShopSureViewController-PaymentSheet"));
    ASSERT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(top()))
        << alertMessages().join(' ').toStdString();
    const QString orderId = confirmation->orderId();
    ASSERT_FALSE(orderId.contains(QLatin1Char(':'))) << "one vendor, one order";
    const QJsonObject order = storedOrder(orderId);
    EXPECT_EQ(order["payType"].toString(), QStringLiteral("alipay"));
    EXPECT_EQ(priceRow(*confirmation, QStringLiteral("需支付")),
              order["orderAllprice"].toString() + QStringLiteral("元"));
    EXPECT_TRUE(CartFile::read(dataFolder()).empty()) << "the order emptied the on-device cart";
}

TEST_F(DeviceCartE2ETest, AnOrderLeftUnpaidAtTheCartsCheckoutIsPaidOnThePaymentScreen)
{
    logInFromThePersonalCentre();
    const std::vector<ProductFacts> products = twoProductsOfOneVendor();
    ASSERT_FALSE(products.empty());
    const auto cart = openDeviceCart({cartLine(products[0], 1)});
    ASSERT_TRUE(cart);
    const auto confirmation = checkOut(*cart);
    ASSERT_TRUE(confirmation);

    // The payment given up: 支付失败, then the order's detail, whose back button leads to the cart.
    ASSERT_TRUE(hands().click(confirmation->payBtn.get()));
    answerPaymentSheet(QStringLiteral("取消"));
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("支付失败")});
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    ASSERT_TRUE(settled<RPMyIndentDetailsViewController>());
    const QString orderId = confirmation->orderId();
    QJsonObject order = storedOrder(orderId);
    EXPECT_EQ(order["payType"].toString(), QString()) << "the order stays unpaid";
    ASSERT_TRUE(clickBack());
    settle();
    ASSERT_EQ(top(), cart) << "back at the cart, not at the confirmation";
    EXPECT_FALSE(cart->tableView()) << "the order emptied the cart";

    // The payment screen of that order: its amount shown, WeChat Pay chosen, paid on the sheet.
    SceneOpener::push(*cart, PayScene{orderId, confirmation->addressId(), confirmation->orderSnStr(),
                                      order["orderAllprice"].toString()});
    const auto payment = settled<RPPayViewController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->priceLbl->text(), QStringLiteral("￥") + order["orderAllprice"].toString());
    ASSERT_TRUE(hands().click(payment->clickWxBtn.get()));
    EXPECT_TRUE(payment->clickWxBtn->isSelected());
    EXPECT_FALSE(payment->clickAliBtn->isSelected());
    expectPicture(QStringLiteral("RPPayViewController"));
    ASSERT_TRUE(hands().click(payment->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"), QStringLiteral("RPPayViewController-PaymentSheet"));
    ASSERT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(top()))
        << alertMessages().join(' ').toStdString();
    order = storedOrder(orderId);
    EXPECT_EQ(order["payType"].toString(), QStringLiteral("wx"));
}

}  // namespace
