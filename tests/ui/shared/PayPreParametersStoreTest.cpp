/*
 * Runs the shared order types against a real LocalStore built from its shipped data folder. It
 * logs in with the demo account and stores token and userId in UserDefaults, which the
 * PurchaseCalls builders read. It then prices a buy-now line at /order/postprice and creates the
 * order twice at /order/add with one PurchaseKey. Last, it prepares payment at /order/paypre and
 * checks that the store charges the priced amount in fen. The session keys are removed only at the
 * end, so they stay set if an assertion stops the test earlier.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "platform/foundation/Money.h"
#include "platform/foundation/UserDefaults.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/PurchaseKey.h"
#include "ui/shared/records/PurchaseLine.h"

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
    // listen(0) lets the store pick a free port; a return of 0 is treated as failure.
    ASSERT_NE(store->listen(0), 0);
    StoreClient client(*store);
    const QJsonObject login =
        client.post("/login", {{"mobilephone", Accounts::kDemoPhone}, {"passwd", Accounts::kDemoPassword}});
    // The builders read the session from UserDefaults, so the login's token and userId must be
    // stored before any body is built.
    UserDefaults::standard().set(QStringLiteral("token"), login["result"].toString());
    UserDefaults::standard().set(QStringLiteral("userId"), QString::number(login["userId"].toInteger()));
    // The first SKU the store lists for product 1002 supplies the line's skuProps and price.
    const QJsonObject sku =
        client.post("/order/sku", {{"productId", 1002}})["skuList"].toArray().at(0).toObject();

    PurchaseLine line;
    line.productId = "1002";
    line.title = "青禾 法式碎花连衣裙";
    line.skuProps = sku["skuProps"].toString();
    line.count = 2;
    line.postPrice = "0";
    // The price is parsed from the store's own marketPrice text, so the total computed locally can
    // match the store's total.
    line.price = PurchaseLine::priceOf(sku["marketPrice"].toString());
    line.vendorId = "3";
    line.isFlash = false;
    // postLines takes a JSON array, so each Value body is turned into one.
    const auto json = [](const Value &value) { return QJsonDocument::fromJson(value.toJson()).array(); };
    const Value lines = PurchaseCalls::orderLines({line}, PurchaseCalls::OrderForm::BuyNow, QString());
    const QJsonObject priced = client.postLines("/order/postprice", json(lines));
    ASSERT_EQ(priced["status"].toInt(), 0);
    // The store's allPrice for the line is the same text as the locally computed price × 2 +
    // postage "0".
    EXPECT_EQ(priced["result"].toArray().at(0).toObject()["allPrice"].toString(), line.amountText());

    PurchaseKey key;
    // Address "1", an empty note, a device name, the purchase key, and firstOnly true as for buy
    // now.
    const Value made = PurchaseCalls::forCreation(lines, "1", "", "iPhone9,1", key.keyFor(lines), true);
    const QJsonObject first = client.postLines("/order/add", json(made));
    ASSERT_EQ(first["status"].toInt(), 0) << first["errorInfo"].toString().toStdString();
    const Value again = PurchaseCalls::forCreation(lines, "1", "", "iPhone9,1", key.keyFor(lines), true);
    // The same lines give the same key, and the store answers the repeated call with the order it
    // already made.
    EXPECT_EQ(client.postLines("/order/add", json(again))["orderId"], first["orderId"]) << "a second tap";

    PayPreParameters pay;
    pay.lines = {PurchaseCalls::paymentLine(line, PurchaseCalls::OrderForm::BuyNow)};
    // ofYuanText returns an optional; it is dereferenced here on the assumption that the store's
    // total parses.
    pay.amount = *platform::Money::ofYuanText(priced["orderAllprice"].toString());
    pay.orderPlusPrice = platform::Money::ofYuanText(priced["orderPlusPrice"].toString());
    pay.channel = "alipay";
    pay.orderId = QString::number(first["orderId"].toInteger());
    pay.orderSn = first["orderSn"].toString();
    const QJsonObject prepared = client.postLines(
        "/order/paypre", json(PurchaseCalls::paymentBody(pay, PayPreParameters::Variant::Checkout)));
    ASSERT_EQ(prepared["status"].toInt(), 0) << prepared["errorInfo"].toString().toStdString();
    EXPECT_EQ(prepared["charge"].toObject()["amount"].toInteger(), pay.amount.fen());
    // order_no is derived from orderSn by PayPreParameters::orderNo, the same way as in the
    // request.
    EXPECT_EQ(prepared["charge"].toObject()["order_no"].toString(), PayPreParameters::orderNo(pay.orderSn));

    // UserDefaults is process-wide, so the session stored above is removed here.
    for (const char *key : {"token", "userId"}) UserDefaults::standard().remove(QLatin1String(key));
}

}  // namespace
