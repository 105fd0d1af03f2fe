#include "checkout/CheckoutCalls.h"

#include <gtest/gtest.h>

#include "ui/base/MyTool.h"

#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/PurchaseKey.h"
#include "ui/shared/records/PurchaseLine.h"

#include "support/CallsFixture.h"

using platform::Value;

namespace {

using Form = CheckoutCalls::OrderForm;
using Done = CheckoutCalls::Done;

class CheckoutCallsTest : public CallsFixture {
protected:
    static std::vector<PurchaseLine> lines()
    {
        PurchaseLine first;
        first.productId = QStringLiteral("1002");
        first.count = 1;
        PurchaseLine second;
        second.productId = QStringLiteral("1003");
        second.count = 2;
        return {first, second};
    }

    // Makes the order and hands back the lines the store received.
    Value create(Form form, const QString &path, const QString &note)
    {
        logIn();
        send(path,
             [&](Done done) { CheckoutCalls::createOrder(form, lines(), "5", note, key, std::move(done)); });
        return lastBody(path);
    }

    PurchaseKey key;
};

// Buy now: /order/add, the address and the note on its first line only; the carts: /order/add/v3, on
// every line. The first line carries the purchase's key; the lines stay as they were given.
TEST_F(CheckoutCallsTest, EachCreationSendsItsLinesToItsPath)
{
    logIn();
    const struct {
        const char *name;
        Form form;
        const char *path;
        bool secondLineAddressed;
    } cases[] = {
        {"buy now", Form::BuyNow, "/order/add", false},
        {"from a cart", Form::DeviceCart, "/order/add/v3", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Value sent = create(c.form, c.path, "放门口");
        ASSERT_EQ(sent.size(), 2);
        const Value first = sent.at(0);
        EXPECT_EQ(first["productId"], Value("1002"));
        EXPECT_EQ(first["count"], Value("1"));
        EXPECT_EQ(first["addressId"], Value("5"));
        EXPECT_EQ(first["description"], Value("放门口"));
        EXPECT_EQ(first["deviceId"], Value(MyTool::deviceVersion()));
        EXPECT_FALSE(first["requestId"].text().isEmpty());
        const Value second = sent.at(1);
        EXPECT_EQ(second["productId"], Value("1003"));
        EXPECT_FALSE(second.contains("requestId"));
        EXPECT_EQ(second["addressId"] == Value("5"), c.secondLineAddressed);
        EXPECT_EQ(second["description"] == Value("放门口"), c.secondLineAddressed);
    }
}

// The same lines, address and note are the same purchase: a second creation carries the same key; a
// changed note makes a new purchase.
TEST_F(CheckoutCallsTest, TheSamePurchaseKeepsItsKeyAndAChangedOneGetsANewKey)
{
    logIn();
    const QString first = create(Form::DeviceCart, "/order/add/v3", "放门口").at(0)["requestId"].text();
    const QString again = create(Form::DeviceCart, "/order/add/v3", "放门口").at(0)["requestId"].text();
    const QString changed = create(Form::DeviceCart, "/order/add/v3", "请电话联系").at(0)["requestId"].text();
    EXPECT_EQ(again, first);
    EXPECT_NE(changed, first);
}

}  // namespace
