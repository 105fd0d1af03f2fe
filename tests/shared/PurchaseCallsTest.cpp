/*
 * Checks the requests PurchaseCalls sends, through StoreCallsTest's expectSent and answer helpers.
 * A table covers address list, order detail, store clock, postage and cart add; then payment
 * preparation is checked in both variants, along with the clock's reply. Postage and cart add post
 * the given lines as the whole body, while address list and order detail carry the session.
 */
#include "ui/shared/PurchaseCalls.h"

#include <gtest/gtest.h>

#include "support/StoreCallsTest.h"

using platform::Value;

namespace {

using Done = StoreCall::Done;

// One cart line as sent: product id and count, both as texts.
Value oneLine()
{
    return Value::Array{Value::Object{{QStringLiteral("productId"), QStringLiteral("1002")},
                                      {QStringLiteral("count"), QStringLiteral("1")}}};
}

// Each call builds the same fields anew, so the payment sent and the one its expected body comes
// from are equal.
PayPreParameters payment()
{
    PayPreParameters pay;
    pay.lines = {{"1002", "颜色:红", "1", "0", "59.00", "0.00", "连衣裙"}};
    pay.amount = "59.00";
    pay.orderPlusPrice = "0.00";
    pay.channel = "alipay";
    pay.orderId = "7";
    pay.orderSn = "SN20260302000007";
    return pay;
}

class PurchaseCallsTest : public StoreCallsTest {};

TEST_P(PurchaseCallsTest, SendsTheCall) { expectSent(GetParam()); }

// Logged out, the address list still sends token and userId, as two empty texts. The store clock
// row expects an empty Value because a GET has no body.
INSTANTIATE_TEST_SUITE_P(
    Purchase, PurchaseCallsTest,
    ::testing::Values(
        StoreCall{"address_list", [](Done done) { PurchaseCalls::addressList(std::move(done)); }, "POST",
                  "/order/address/list", StoreCall::sessionWith({})},
        StoreCall{"address_list_logged_out", [](Done done) { PurchaseCalls::addressList(std::move(done)); },
                  "POST", "/order/address/list",
                  Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                                {QStringLiteral("userId"), QStringLiteral("")}},
                  false},
        StoreCall{"order_detail", [](Done done) { PurchaseCalls::orderDetail("7", "5", std::move(done)); },
                  "POST", "/order/detail", StoreCall::sessionWith({{"orderId", "7"}, {"addressId", "5"}})},
        StoreCall{"store_clock_is_a_bare_get", [](Done done) { PurchaseCalls::storeClock(std::move(done)); },
                  "GET", "/user/cutime", Value()},
        StoreCall{"postage_sends_the_lines_as_given",
                  [](Done done) { PurchaseCalls::pricePostage(oneLine(), std::move(done)); }, "POST",
                  "/order/postprice", oneLine()},
        StoreCall{"cart_add_sends_the_lines_as_given",
                  [](Done done) { PurchaseCalls::addToCart(oneLine(), std::move(done)); }, "POST",
                  "/cart/order/add", oneLine()}),
    NameFromField());

// The payment goes in the form of its variant: the checkout names every line in the subject, a payment
// again the first line only.
TEST_F(PurchaseCallsTest, APaymentIsPreparedInTheFormOfItsVariant)
{
    logIn();
    // Both variants go to the same path, and the expected body is whatever
    // payment().toValue(variant) gives, so this test ties the request to that conversion rather
    // than to fixed fields.
    for (const auto variant : {PayPreParameters::Variant::Checkout, PayPreParameters::Variant::PayAgain}) {
        SCOPED_TRACE(variant == PayPreParameters::Variant::Checkout ? "checkout" : "pay again");
        // The count taken first makes each pass check that exactly one more request arrived, since
        // the first pass already sent one to the same path.
        const int before = requestCount("/order/paypre");
        answer({"pay",
                [variant](Done done) { PurchaseCalls::preparePayment(payment(), variant, std::move(done)); },
                "POST", "/order/paypre", Value()});
        ASSERT_EQ(requestCount("/order/paypre"), before + 1);
        EXPECT_EQ(lastBody("/order/paypre"), payment().toValue(variant));
    }
}

TEST_F(PurchaseCallsTest, TheClockAnswerCarriesTheStoresTime)
{
    const ResponseEnvelope envelope = answer(
        {"clock", [](Done done) { PurchaseCalls::storeClock(std::move(done)); }, "GET", "/user/cutime",
         Value()},
        Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("currentTime"), qint64(1772413200000)}});
    EXPECT_TRUE(envelope.isSuccess());
    // currentTime is read from the envelope by key and stays a 64-bit number.
    EXPECT_EQ(envelope[QStringLiteral("currentTime")], Value(qint64(1772413200000)));
}

}  // namespace
