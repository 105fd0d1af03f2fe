/*
 * Checks that fetchAddresses posts the stored token and user id as text and passes the reply to
 * its callback. Each case sets UserDefaults, calls it and pumps until the callback fires. It then
 * compares the recorded request body and the result handed back.
 */
#include "ui/shared/AddressCalls.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "support/ScreenTestBase.h"

namespace {

using platform::Value;

class AddressCallsTest : public ScreenTestBase {};

TEST_F(AddressCallsTest, TheListGoesWithTheSessionAsTextAndHandsBackTheReply)
{
    struct Case {
        const char *name;
        Value token;
        Value userId;
        Value body;
    };
    const auto session = [](const QString &token, const QString &userId) {
        return Value(Value::Object{{QStringLiteral("token"), token}, {QStringLiteral("userId"), userId}});
    };
    const Value addresses = Value::Array{Value::Object{{QStringLiteral("addressId"), 31}}};
    store.route(QStringLiteral("/order/address/list"),
                Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), addresses}});
    // Missing values go out as empty texts, and the number 9 goes out as "9".
    for (const Case &c : {Case{"no login: empty texts", Value(), Value(), session(QString(), QString())},
                          Case{"a number user id as text", Value("tk"), Value(9),
                               session(QStringLiteral("tk"), QStringLiteral("9"))}}) {
        SCOPED_TRACE(c.name);
        platform::UserDefaults::standard().set(QStringLiteral("token"), c.token);
        platform::UserDefaults::standard().set(QStringLiteral("userId"), c.userId);
        std::optional<ResponseEnvelope> answered;
        AddressCalls::fetchAddresses([&answered](const ResponseEnvelope &envelope) { answered = envelope; });
        // pumpUntil returns false if the answer never comes, and the ASSERT ends the test there.
        ASSERT_TRUE(pumpUntil([&answered] { return answered.has_value(); }));
        const RecordedRequest request = store.lastRequest(QStringLiteral("/order/address/list"));
        EXPECT_EQ(request.method, "POST");
        ASSERT_TRUE(request.json.has_value());
        EXPECT_EQ(*request.json, c.body);
        // The callback receives the envelope whose result is the routed address list.
        EXPECT_EQ(answered->result(), addresses);
    }
}

}  // namespace
