#include "ui/shared/PurchaseCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

using platform::Value;

namespace {

using Done = PurchaseCalls::Done;

Value oneLine()
{
    return Value::Array{Value::Object{{QStringLiteral("productId"), QStringLiteral("1002")},
                                      {QStringLiteral("count"), QStringLiteral("1")}}};
}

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

using PurchaseCallsTest = CallsTable;

TEST_P(PurchaseCallsTest, SendsTheCall) { expectRequest(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Purchase, PurchaseCallsTest,
    ::testing::Values(CallCase{"address_list", true,
                               [](Done done) { PurchaseCalls::addressList(std::move(done)); }, "POST",
                               "/order/address/list", CallsFixture::sessionWith({})},
                      CallCase{"address_list_logged_out", false,
                               [](Done done) { PurchaseCalls::addressList(std::move(done)); }, "POST",
                               "/order/address/list",
                               Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                                             {QStringLiteral("userId"), QStringLiteral("")}}},
                      CallCase{"order_detail", true,
                               [](Done done) { PurchaseCalls::orderDetail("7", "5", std::move(done)); },
                               "POST", "/order/detail",
                               CallsFixture::sessionWith({{"orderId", "7"}, {"addressId", "5"}})},
                      CallCase{"store_clock_is_a_bare_get", true,
                               [](Done done) { PurchaseCalls::storeClock(std::move(done)); }, "GET",
                               "/user/cutime", Value()},
                      CallCase{"postage_sends_the_lines_as_given", true,
                               [](Done done) { PurchaseCalls::pricePostage(oneLine(), std::move(done)); },
                               "POST", "/order/postprice", oneLine()},
                      CallCase{"cart_add_sends_the_lines_as_given", true,
                               [](Done done) { PurchaseCalls::addToCart(oneLine(), std::move(done)); },
                               "POST", "/cart/order/add", oneLine()}),
    NameFromField());

// The payment goes in the form of its variant: the checkout names every line in the subject, a payment
// again the first line only.
TEST_F(PurchaseCallsTest, APaymentIsPreparedInTheFormOfItsVariant)
{
    logIn();
    for (const auto variant : {PayPreParameters::Variant::Checkout, PayPreParameters::Variant::PayAgain}) {
        SCOPED_TRACE(variant == PayPreParameters::Variant::Checkout ? "checkout" : "pay again");
        const int before = requestCount("/order/paypre");
        send("/order/paypre",
             [variant](Done done) { PurchaseCalls::preparePayment(payment(), variant, std::move(done)); });
        ASSERT_EQ(requestCount("/order/paypre"), before + 1);
        EXPECT_EQ(lastBody("/order/paypre"), payment().toValue(variant));
    }
}

TEST_F(PurchaseCallsTest, TheClockAnswerCarriesTheStoresTime)
{
    logIn();
    const ResponseEnvelope envelope =
        send(
            "/user/cutime", [](Done done) { PurchaseCalls::storeClock(std::move(done)); },
            Value::Object{{QStringLiteral("status"), 0},
                          {QStringLiteral("currentTime"), qint64(1772413200000)}})
            .envelope;
    EXPECT_TRUE(envelope.isSuccess());
    EXPECT_EQ(envelope[QStringLiteral("currentTime")], Value(qint64(1772413200000)));
}

}  // namespace
