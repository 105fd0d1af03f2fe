#include "product/ProductCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using ProductCallsTest = CallsTable;

TEST_P(ProductCallsTest, SendsItsRequest) { expectRequest(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Calls, ProductCallsTest,
    ::testing::Values(
        CallCase{"detail_logged_out_with_an_empty_session", false,
                 [](auto done) { ProductCalls::detail(QStringLiteral("501"), done); }, QStringLiteral("POST"),
                 QStringLiteral("/product/detail/v3"),
                 withDevice(Value::Object{{"token", ""}, {"userId", ""}, {"productId", "501"}})},
        CallCase{"detail_logged_in", true,
                 [](auto done) { ProductCalls::detail(QStringLiteral("501"), done); }, QStringLiteral("POST"),
                 QStringLiteral("/product/detail/v3"),
                 withDevice(Value::Object{{"token", "tk-31"}, {"userId", "7"}, {"productId", "501"}})},
        CallCase{"sku_choices", true,
                 [](auto done) { ProductCalls::skus(QStringLiteral("501"), QStringLiteral("1"), done); },
                 QStringLiteral("POST"), QStringLiteral("/order/sku"),
                 Value::Object{{"userId", "7"}, {"productId", "501"}, {"isSku", "1"}}},
        CallCase{
            "sku_stock", false,
            [](auto done) { ProductCalls::skuStock(QStringLiteral("501"), QStringLiteral("3:7;4:9"), done); },
            QStringLiteral("POST"), QStringLiteral("/order/sku/detail"),
            Value::Object{{"userId", ""}, {"productId", "501"}, {"skuProps", "3:7;4:9"}}},
        CallCase{"praise", true, [](auto done) { ProductCalls::praise(QStringLiteral("501"), false, done); },
                 QStringLiteral("POST"), QStringLiteral("/product/praise"),
                 withDevice(Value::Object{{"productId", "501"}, {"userId", "7"}, {"token", "tk-31"}})},
        CallCase{"praise_withdrawn_logged_out", false,
                 [](auto done) { ProductCalls::praise(QStringLiteral("501"), true, done); },
                 QStringLiteral("POST"), QStringLiteral("/product/praise/cancel"),
                 withDevice(Value::Object{{"productId", "501"}, {"userId", ""}, {"token", ""}})},
        CallCase{"reviews_page_and_size_as_text", true,
                 [](auto done) { ProductCalls::reviews(QStringLiteral("501"), 2, done); },
                 QStringLiteral("POST"), QStringLiteral("/product/comment/v3"),
                 Value::Object{{"token", "tk-31"},
                               {"userId", "7"},
                               {"productId", "501"},
                               {"currentPage", "2"},
                               {"number", "20"}}}),
    NameFromField());

using ProductCartLineTest = CallsFixture;

ProductCalls::CartLine shirt()
{
    ProductCalls::CartLine line;
    line.productId = QStringLiteral("501");
    line.imageUrl = QStringLiteral("http://img/501.jpg");
    line.title = QStringLiteral("纯棉T恤");
    line.marketPrice = QStringLiteral("59.00");
    line.skuDesc = QStringLiteral("颜色:白 尺码:M");
    line.skuProps = QStringLiteral("3:7;4:9");
    line.count = QStringLiteral("2");
    line.postPrice = QStringLiteral("0");
    line.vendorId = QStringLiteral("12");
    line.isBackapp = QStringLiteral("1");
    line.isFlash = true;
    return line;
}

// The line goes to the cart host as a list of one, with the session, the device and its model code.
TEST_F(ProductCartLineTest, TheLineTravelsAsAListOfOneWithTheSession)
{
    setMachineName(QStringLiteral("iPhone4,1"));
    logIn();
    const Sent sent =
        send(QStringLiteral("/cart/order/add"), [](auto done) { ProductCalls::addToCart(shirt(), done); });
    EXPECT_EQ(sent.request.method, QStringLiteral("POST"));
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
TEST_F(ProductCartLineTest, WhatIsNotThereIsLeftOut)
{
    ProductCalls::CartLine line;
    line.productId = QStringLiteral("501");
    line.count = QStringLiteral("1");
    const Sent sent =
        send(QStringLiteral("/cart/order/add"), [line](auto done) { ProductCalls::addToCart(line, done); });
    const Value sentLine = (*sent.request.json).at(0);
    for (const char *key : {"token", "userId", "imageUrl", "title", "marketPrice", "skuProps", "postPrice",
                            "vendorId", "isBackapp"})
        EXPECT_TRUE(sentLine[QString::fromLatin1(key)].isMissing()) << key;
    EXPECT_EQ(sentLine[QStringLiteral("skuDesc")], Value(""));
    EXPECT_EQ(sentLine[QStringLiteral("isFlash")], Value("0"));
    EXPECT_EQ(sentLine[QStringLiteral("productId")], Value("501"));
}

TEST_F(ProductCartLineTest, HandsBackTheCartCountOrTheRefusal)
{
    const Sent added = send(
        QStringLiteral("/cart/order/add"), [](auto done) { ProductCalls::addToCart(shirt(), done); },
        Value::Object{{"status", 0}, {"productCounts", 3}, {"cartStatus", 4}});
    EXPECT_EQ(added.envelope[QStringLiteral("productCounts")], Value(3));
    EXPECT_EQ(added.envelope[QStringLiteral("cartStatus")], Value(4));
    const Sent refused = send(
        QStringLiteral("/product/detail/v3"),
        [](auto done) { ProductCalls::detail(QStringLiteral("9"), done); },
        Value::Object{{"status", 3}, {"errorInfo", "商品已下架"}});
    EXPECT_EQ(refused.envelope.status(), QStringLiteral("3"));
    EXPECT_EQ(refused.envelope.result().text(), QStringLiteral("商品已下架"));
}

}  // namespace
