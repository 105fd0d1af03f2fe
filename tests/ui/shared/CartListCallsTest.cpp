/*
 * Checks the request body the cart list calls send to /cart/order/list. The first part is a table
 * of CallCase entries, each checked by the shared CallsTable fixture's expectRequest. The second
 * part is a loop that, before each send, stores or removes token and userId in UserDefaults and
 * then compares the body last sent to that path. In the table, cartLines logged out sends token
 * and userId as empty strings, while cartList below leaves out any key that is not stored.
 */
#include "ui/shared/CartListCalls.h"

#include <gtest/gtest.h>

#include <optional>

#include "ui/base/MyTool.h"

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using CartListCallsTest = CallsTable;

// Each case's method, path and body are compared by the fixture's expectRequest.
TEST_P(CartListCallsTest, SendsItsRequest) { expectRequest(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Calls, CartListCallsTest,
    ::testing::Values(CallCase{"logged_out_with_an_empty_session", false,
                               [](auto done) { CartListCalls::cartLines(done); }, QStringLiteral("POST"),
                               QStringLiteral("/cart/order/list"),
                               withDevice(Value::Object{{"token", ""}, {"userId", ""}})},
                      CallCase{"logged_in", true, [](auto done) { CartListCalls::cartLines(done); },
                               QStringLiteral("POST"), QStringLiteral("/cart/order/list"),
                               withDevice(Value::Object{{"token", "tk-31"}, {"userId", "7"}})}),
    NameFromField());

using CartListTest = CallsFixture;

// The cart: the session and the device, each key left out when not stored and sent when stored empty.
TEST_F(CartListTest, TheCartSendsWhatIsStored)
{
    // An empty optional means the key is removed from UserDefaults; a present but empty value is
    // stored as "", and the body then carries it as "".
    const struct {
        const char *name;
        std::optional<QString> token;
        std::optional<QString> userId;
        Value body;
    } cases[] = {
        {"logged in", kToken, kUserId,
         Value::Object{{QStringLiteral("token"), kToken},
                       {QStringLiteral("userId"), kUserId},
                       {QStringLiteral("tokenContent"), MyTool::UDID()}}},
        {"nothing stored", std::nullopt, std::nullopt,
         Value::Object{{QStringLiteral("tokenContent"), MyTool::UDID()}}},
        {"stored empty", QStringLiteral(""), std::nullopt,
         Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                       {QStringLiteral("tokenContent"), MyTool::UDID()}}},
    };
    platform::UserDefaults &defaults = platform::UserDefaults::standard();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are cleared first so values set in one case do not leak into the next.
        defaults.remove(QStringLiteral("token"));
        defaults.remove(QStringLiteral("userId"));
        if (c.token) defaults.set(QStringLiteral("token"), *c.token);
        if (c.userId) defaults.set(QStringLiteral("userId"), *c.userId);
        // The body is read back by path through lastBody. With nothing stored, only tokenContent
        // is sent.
        send("/cart/order/list", [](auto done) { CartListCalls::cartList(std::move(done)); });
        EXPECT_EQ(lastBody("/cart/order/list"), c.body);
    }
}

}  // namespace
