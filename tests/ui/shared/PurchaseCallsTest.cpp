/*
 * Checks what each PurchaseCalls function sends and what it hands back, all through the shared
 * calls fixture. A parameterised table (CallsTable) pairs each call with its HTTP method, path and
 * expected body. The fixture tests log in, send one call with an optional canned answer, then read
 * either the recorded request or the parsed envelope. Small helpers build a past order's line, a
 * SKU sheet line and a payment, so every test starts from the same data. logIn and setMachineName
 * run before send, so the session and device fields they set are there when the call builds its
 * body.
 */
#include "ui/shared/PurchaseCalls.h"

#include <gtest/gtest.h>

#include "ui/base/MyTool.h"

#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "support/CallsFixture.h"

using platform::Value;

namespace {

using Done = PurchaseCalls::Done;

// A line of an order made before, as /order/detail gives it.
RPIndentDetailsEntity orderLine()
{
    // Amounts arrive as yuan text and ids as numbers. The postage case below expects them back as
    // two-decimal text and ids as text: 0.5 goes as "0.50", 118 as "118.00", vendorId 3 as "3",
    // and the absent skuProps as "".
    return RPIndentDetailsEntity::indentDetailsModelWithDic(
        Value::Object{{QStringLiteral("productId"), 1002},
                      {QStringLiteral("count"), QStringLiteral("2")},
                      {QStringLiteral("marketPrice"), QStringLiteral("59")},
                      {QStringLiteral("allPrice"), QStringLiteral("118")},
                      {QStringLiteral("postPrice"), QStringLiteral("0.5")},
                      {QStringLiteral("vendorId"), 3}});
}

// The SKU sheet's line: a shirt, two pieces.
PurchaseLine shirt()
{
    // Every field is filled so the cart test can check each key. The price of 5900 fen travels as
    // "59.00", and isFlash true travels as "1".
    PurchaseLine line;
    line.productId = QStringLiteral("501");
    line.imageUrl = QStringLiteral("http://img/501.jpg");
    line.title = QStringLiteral("纯棉T恤");
    line.price = platform::Money::ofFen(5900);
    line.skuDesc = QStringLiteral("颜色:白 尺码:M");
    line.skuProps = QStringLiteral("3:7;4:9");
    line.count = 2;
    line.postPrice = QStringLiteral("0");
    line.vendorId = QStringLiteral("12");
    line.isBackapp = QStringLiteral("1");
    line.isFlash = true;
    return line;
}

// One line, an amount of 5900 fen and an empty plus price. The payment test compares the sent body
// with paymentBody for this same input, so none of these values has to match fixed text.
PayPreParameters payment()
{
    PayPreParameters pay;
    pay.lines = {{"1002", "颜色:红", "1", "0", platform::Money::ofFen(5900), platform::Money(), "连衣裙"}};
    pay.amount = platform::Money::ofFen(5900);
    pay.orderPlusPrice = platform::Money();
    pay.channel = "alipay";
    pay.orderId = "7";
    pay.orderSn = "SN20260302000007";
    return pay;
}

using PurchaseCallsTest = CallsTable;

// expectRequest runs the case's call and compares the recorded request with the case's method,
// path and expected body.
TEST_P(PurchaseCallsTest, SendsTheCall) { expectRequest(GetParam()); }

// NameFromField names each case from its first field, so every name must be unique and valid as a
// test name. Logged out, the address list still sends token and userId, as empty texts; the cart
// body below drops them instead. The store clock is a GET whose expected body is an empty Value.
// Postage goes as an array of line objects.
INSTANTIATE_TEST_SUITE_P(
    Purchase, PurchaseCallsTest,
    ::testing::Values(
        CallCase{"address_list", true, [](Done done) { PurchaseCalls::addressList(std::move(done)); }, "POST",
                 "/order/address/list", CallsFixture::sessionWith({})},
        CallCase{"address_list_logged_out", false,
                 [](Done done) { PurchaseCalls::addressList(std::move(done)); }, "POST",
                 "/order/address/list",
                 Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                               {QStringLiteral("userId"), QStringLiteral("")}}},
        CallCase{"order_detail", true,
                 [](Done done) { PurchaseCalls::orderDetail("7", "5", std::move(done)); }, "POST",
                 "/order/detail", CallsFixture::sessionWith({{"orderId", "7"}, {"addressId", "5"}})},
        CallCase{"store_clock_is_a_bare_get", true,
                 [](Done done) { PurchaseCalls::storeClock(std::move(done)); }, "GET", "/user/cutime",
                 Value()},
        CallCase{"postage_of_an_order_made_sends_its_amounts", true,
                 [](Done done) { PurchaseCalls::priceOrderPostage({orderLine()}, std::move(done)); }, "POST",
                 "/order/postprice",
                 Value::Array{Value::Object{{QStringLiteral("productId"), QStringLiteral("1002")},
                                            {QStringLiteral("count"), QStringLiteral("2")},
                                            {QStringLiteral("postPrice"), QStringLiteral("0.50")},
                                            {QStringLiteral("allPrice"), QStringLiteral("118.00")},
                                            {QStringLiteral("vendorId"), QStringLiteral("3")},
                                            {QStringLiteral("skuProps"), QStringLiteral("")}}}}),
    NameFromField());

// The payment goes in the form of its variant: the checkout names every line in the subject, a payment
// again the first line only.
TEST_F(PurchaseCallsTest, APaymentIsPreparedInTheFormOfItsVariant)
{
    logIn();
    // Each variant is checked against paymentBody for the same input, not against literal text.
    // The test therefore pins that preparePayment sends exactly what paymentBody builds for the
    // variant it was given.
    for (const auto variant : {PayPreParameters::Variant::Checkout, PayPreParameters::Variant::PayAgain}) {
        SCOPED_TRACE(variant == PayPreParameters::Variant::Checkout ? "checkout" : "pay again");
        // Counting before and after proves this pass sent exactly one request, so lastBody reads
        // this variant's body and not the previous one's.
        const int before = requestCount("/order/paypre");
        send("/order/paypre",
             [variant](Done done) { PurchaseCalls::preparePayment(payment(), variant, std::move(done)); });
        ASSERT_EQ(requestCount("/order/paypre"), before + 1);
        EXPECT_EQ(lastBody("/order/paypre"), PurchaseCalls::paymentBody(payment(), variant));
    }
}

TEST_F(PurchaseCallsTest, TheClockAnswerCarriesTheStoresTime)
{
    logIn();
    // The canned currentTime is past the 32-bit range. It must come back through the envelope as
    // the same qint64 Value, not narrowed.
    const ResponseEnvelope envelope =
        send(
            "/user/cutime", [](Done done) { PurchaseCalls::storeClock(std::move(done)); },
            Value::Object{{QStringLiteral("status"), 0},
                          {QStringLiteral("currentTime"), qint64(1772413200000)}})
            .envelope;
    EXPECT_TRUE(envelope.isSuccess());
    EXPECT_EQ(envelope[QStringLiteral("currentTime")], Value(qint64(1772413200000)));
}

using PurchaseCartLineTest = CallsFixture;

// The line goes to the cart host as a list of one, with the session, the device and its model code.
TEST_F(PurchaseCartLineTest, TheLineTravelsAsAListOfOneWithTheSession)
{
    // The machine name has to be set before send. The expected deviceId "11" is what addToCart
    // sends for this model code.
    setMachineName(QStringLiteral("iPhone4,1"));
    logIn();
    const Sent sent =
        send(QStringLiteral("/cart/order/add"), [](auto done) { PurchaseCalls::addToCart({shirt()}, done); });
    EXPECT_EQ(sent.request.method, QStringLiteral("POST"));
    // logIn's session supplies token "tk-31" and userId "7", and tokenContent comes from
    // MyTool::UDID(). Every value goes as text: price 5900 fen as "59.00", count 2 as "2", isFlash
    // true as "1".
    EXPECT_EQ(*sent.request.json, Value(Value::Array{Value::Object{{"token", "tk-31"},
                                                                   {"userId", "7"},
                                                                   {"tokenContent", MyTool::UDID()},
                                                                   {"productId", "501"},
                                                                   {"imageUrl", "http://img/501.jpg"},
                                                                   {"title", "纯棉T恤"},
                                                                   {"marketPrice", "59.00"},
                                                                   {"skuDesc", "颜色:白 尺码:M"},
                                                                   {"skuProps", "3:7;4:9"},
                                                                   {"count", "2"},
                                                                   {"postPrice", "0"},
                                                                   {"vendorId", "12"},
                                                                   {"isFlash", "1"},
                                                                   {"deviceId", "11"},
                                                                   {"isBackapp", "1"}}}));
}

// Logged out, the session keys are left out; so is a field the product did not have, but the sku
// text always goes.
TEST_F(PurchaseCartLineTest, WhatIsNotThereIsLeftOut)
{
    // Only productId and count are set. Every other text stays empty, isFlash keeps its default,
    // and there is no logIn.
    PurchaseLine line;
    line.productId = QStringLiteral("501");
    line.count = 1;
    const Sent sent = send(QStringLiteral("/cart/order/add"),
                           [line](auto done) { PurchaseCalls::addToCart({line}, done); });
    const Value sentLine = (*sent.request.json).at(0);
    // Empty optional texts are dropped from the line, and without a session token and userId are
    // dropped too.
    for (const char *key : {"token", "userId", "imageUrl", "title", "marketPrice", "skuProps", "postPrice",
                            "vendorId", "isBackapp"})
        EXPECT_TRUE(sentLine[QString::fromLatin1(key)].isMissing()) << key;
    // skuDesc is the exception and goes even when empty; a false isFlash goes as "0".
    EXPECT_EQ(sentLine[QStringLiteral("skuDesc")], Value(""));
    EXPECT_EQ(sentLine[QStringLiteral("isFlash")], Value("0"));
    EXPECT_EQ(sentLine[QStringLiteral("productId")], Value("501"));
}

TEST_F(PurchaseCartLineTest, HandsBackTheCartCountOrTheRefusal)
{
    // No logIn is needed, since only the answer is read. With status 0, productCounts and
    // cartStatus reach the caller unchanged through the envelope.
    const Sent added = send(
        QStringLiteral("/cart/order/add"), [](auto done) { PurchaseCalls::addToCart({shirt()}, done); },
        Value::Object{{"status", 0}, {"productCounts", 3}, {"cartStatus", 4}});
    EXPECT_EQ(added.envelope[QStringLiteral("productCounts")], Value(3));
    EXPECT_EQ(added.envelope[QStringLiteral("cartStatus")], Value(4));
    // A non-zero status comes back as the text "3", and errorInfo becomes the result's text.
    const Sent refused = send(
        QStringLiteral("/cart/order/add"), [](auto done) { PurchaseCalls::addToCart({shirt()}, done); },
        Value::Object{{"status", 3}, {"errorInfo", "商品已下架"}});
    EXPECT_EQ(refused.envelope.status(), QStringLiteral("3"));
    EXPECT_EQ(refused.envelope.result().text(), QStringLiteral("商品已下架"));
}

// "Buy again": an order's lines at the price of one piece and their postage, to the fen, each text the
// store left out sent empty.
TEST_F(PurchaseCartLineTest, AnOrdersLinesGoBackAtThePriceOfOnePiece)
{
    logIn();
    // ofOrderLine takes the unit price from market, in fen. 16777218 fen must come out as exactly
    // "167772.18", with no rounding to a neighbouring fen.
    RPIndentDetailsEntity bare = orderLine();
    bare.market = 16777218;  // past what a single-precision float holds to the fen
    const Sent sent = send(QStringLiteral("/cart/order/add"), [&bare](auto done) {
        PurchaseCalls::addToCart({PurchaseLine::ofOrderLine(bare)}, done);
    });
    const Value line = (*sent.request.json).at(0);
    EXPECT_EQ(line[QStringLiteral("marketPrice")], Value("167772.18"));
    EXPECT_EQ(line[QStringLiteral("postPrice")], Value("0.50"));
    EXPECT_EQ(line[QStringLiteral("count")], Value("2"));
    // Unlike the bare cart line above, texts an order line lacks are sent as empty strings, not
    // dropped.
    for (const char *key : {"skuProps", "skuDesc", "title", "imageUrl", "isBackapp"})
        EXPECT_EQ(line[QString::fromLatin1(key)], Value("")) << key;
    EXPECT_EQ(line[QStringLiteral("token")], Value("tk-31"));
}

}  // namespace
