#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "platform/foundation/Money.h"
#include "platform/foundation/UserDefaults.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/PurchaseKey.h"
#include "ui/shared/records/OrderLineParameters.h"

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "local-store/StoreClient.h"

using platform::UserDefaults;
using platform::Value;

namespace {

// What the shared order types build is what the local store takes: a buy-now purchase priced,
// made twice with one key, and paid with the amount the store charges.
TEST(OrderParametersStoreTest, ABuyNowPurchaseGoesThroughTheStoreOnceAndIsChargedWhatItCosts)
{
    QString error;
    const std::unique_ptr<LocalStore> store = LocalStore::create(LocalStore::shippedDataFolder(), &error);
    ASSERT_TRUE(store) << error.toStdString();
    ASSERT_NE(store->listen(0), 0);
    StoreClient client(*store);
    const QJsonObject login =
        client.post("/login", {{"mobilephone", Accounts::kDemoPhone}, {"passwd", Accounts::kDemoPassword}});
    UserDefaults::standard().set(QStringLiteral("token"), login["result"].toString());
    UserDefaults::standard().set(QStringLiteral("userId"), QString::number(login["userId"].toInteger()));
    const QJsonObject sku =
        client.post("/order/sku", {{"productId", 1002}})["skuList"].toArray().at(0).toObject();

    OrderLineParameters line;
    line.token = login["result"].toString();
    line.userId = QString::number(login["userId"].toInteger());
    line.productId = "1002";
    line.title = "青禾 法式碎花连衣裙";
    line.skuProps = sku["skuProps"].toString();
    line.count = "2";
    line.postPrice = "0";
    line.allPrice = OrderLineParameters::lineTotal(sku["marketPrice"].toString(), 2, "0");
    line.vendorId = "3";
    line.isFlash = "0";
    line.addressId = "";
    const auto json = [](const Value &value) { return QJsonDocument::fromJson(value.toJson()).array(); };
    Value lines = Value::Array{};
    lines.append(line.toValue(OrderLineParameters::Variant::BuyNow));
    const QJsonObject priced = client.postLines("/order/postprice", json(lines));
    ASSERT_EQ(priced["status"].toInt(), 0);
    EXPECT_EQ(priced["result"].toArray().at(0).toObject()["allPrice"].toString(), line.allPrice);

    PurchaseKey key;
    const Value made = OrderLineParameters::forCreation(lines, "1", "", "iPhone9,1", key.keyFor(lines), true);
    const QJsonObject first = client.postLines("/order/add", json(made));
    ASSERT_EQ(first["status"].toInt(), 0) << first["errorInfo"].toString().toStdString();
    const Value again =
        OrderLineParameters::forCreation(lines, "1", "", "iPhone9,1", key.keyFor(lines), true);
    EXPECT_EQ(client.postLines("/order/add", json(again))["orderId"], first["orderId"]) << "a second tap";

    PayPreParameters pay;
    pay.lines = {
        {line.productId, line.skuProps, line.count, line.isFlash, line.allPrice, line.postPrice, line.title}};
    pay.amount = priced["orderAllprice"].toString();
    pay.orderPlusPrice = priced["orderPlusPrice"].toString();
    pay.channel = "alipay";
    pay.orderId = QString::number(first["orderId"].toInteger());
    pay.orderSn = first["orderSn"].toString();
    const QJsonObject prepared =
        client.postLines("/order/paypre", json(pay.toValue(PayPreParameters::Variant::Checkout)));
    ASSERT_EQ(prepared["status"].toInt(), 0) << prepared["errorInfo"].toString().toStdString();
    EXPECT_EQ(prepared["charge"].toObject()["amount"].toInteger(),
              platform::Money::ofYuanText(pay.amount)->fen());
    EXPECT_EQ(prepared["charge"].toObject()["order_no"].toString(), PayPreParameters::orderNo(pay.orderSn));

    for (const char *key : {"token", "userId"}) UserDefaults::standard().remove(QLatin1String(key));
}

}  // namespace
