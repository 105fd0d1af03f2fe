/*
 * Checks that `CartCalls::changeLines` posts each kind of cart change to its path, with one record
 * per line in the lines' order. A second test checks that a refusal's `errorInfo` comes back as
 * the envelope's result. `CallsFixture` supplies log-in, the request store and `send`, which runs
 * a call against a routed reply.
 */
#include "cart/CartCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

using platform::Value;
using Request = CartCalls::Request;

namespace {

using Done = CartCalls::Done;

class CartCallsTest : public CallsFixture {
protected:
    // Every line has the same `skuProps` and a count of 2, so the lines differ only by product id.
    static PurchaseLine line(const QString &productId)
    {
        PurchaseLine made;
        made.productId = productId;
        made.skuProps = QStringLiteral("颜色:红");
        made.count = 2;
        return made;
    }
};

// Each change goes to its path with one record per line, in the lines' order, as the change writes it.
TEST_F(CartCallsTest, EachChangeGoesToItsPathWithItsLines)
{
    logIn();
    const std::vector<PurchaseLine> lines{line("1002"), line("1003")};
    const struct {
        const char *name;
        Request request;
        const char *path;
    } cases[] = {
        {"increase", Request::Increase, "/cart/order/update"},
        {"decrease", Request::Decrease, "/cart/order/update"},
        {"select one", Request::SelectOne, "/cart/order/enable"},
        {"select all", Request::SelectAll, "/cart/order/enable"},
        {"delete marked", Request::DeleteMarked, "/cart/order/delete"},
        {"swipe delete", Request::SwipeDelete, "/cart/order/delete"},
        {"clear invalid", Request::ClearInvalid, "/cart/order/delete"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Several requests share a path, so the count is taken per case to prove each case adds
        // exactly one request.
        const int before = requestCount(c.path);
        send(c.path, [&](Done done) { CartCalls::changeLines(c.request, lines, std::move(done)); });
        ASSERT_EQ(requestCount(c.path), before + 1);
        EXPECT_EQ(store.lastRequest(c.path).method, "POST");
        const Value sent = lastBody(c.path);
        // The expected body is built with `lineRecord` for the same request, pinning the array's
        // length and order rather than each record's fields. The next check pins the order by
        // product id.
        EXPECT_EQ(sent, (Value::Array{CartCalls::lineRecord(lines[0], c.request),
                                      CartCalls::lineRecord(lines[1], c.request)}));
        EXPECT_EQ(sent.at(1)["productId"], Value("1003"));
    }
}

TEST_F(CartCallsTest, ARefusalHandsBackTheHostsMessage)
{
    logIn();
    // A status of -3 makes the envelope unsuccessful, and its result text is the host's message.
    const ResponseEnvelope envelope =
        send(
            "/cart/order/update",
            [](Done done) { CartCalls::changeLines(Request::Increase, {line("1002")}, std::move(done)); },
            Value::Object{{QStringLiteral("status"), -3},
                          {QStringLiteral("errorInfo"), QStringLiteral("库存不足")}})
            .envelope;
    EXPECT_FALSE(envelope.isSuccess());
    EXPECT_EQ(envelope.result().text(), "库存不足");
}

}  // namespace
