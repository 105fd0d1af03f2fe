/*
 * Table-driven tests of the requests ProductCalls builds. Each CallCase gives a test name, whether
 * a user is stored as logged in, a lambda that calls one ProductCalls function with a completion,
 * and the expected method, path and JSON body. CallsTable's expectRequest checks each case.
 * Logged-out cases expect empty token and userId, while logged-in ones expect "tk-31" and "7". A
 * separate CallsFixture test checks that a refusal's status and message reach the caller.
 */
#include "product/ProductCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using ProductCallsTest = CallsTable;

// One test per CallCase, named by NameFromField.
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

using ProductCallsReplyTest = CallsFixture;

TEST_F(ProductCallsReplyTest, HandsBackTheRefusal)
{
    // send answers the call at the given path with this body and returns what the completion
    // received.
    const Sent refused = send(
        QStringLiteral("/product/detail/v3"),
        [](auto done) { ProductCalls::detail(QStringLiteral("9"), done); },
        Value::Object{{"status", 3}, {"errorInfo", "商品已下架"}});
    // A numeric status 3 is read back as the text "3", and errorInfo becomes the result's text.
    EXPECT_EQ(refused.envelope.status(), QStringLiteral("3"));
    EXPECT_EQ(refused.envelope.result().text(), QStringLiteral("商品已下架"));
}

}  // namespace
