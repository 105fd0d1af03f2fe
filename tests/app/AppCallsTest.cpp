/*
 * Checks the requests that the app-wide calls build and how their replies come back.
 * CallsFixture's send runs a call against a routed path and returns both the recorded request and
 * the parsed envelope. The start home call is a POST with a JSON page body, and the version and
 * promotion calls are GETs.
 */
#include "app/AppCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"
#include "platform/services/DeviceIdentifier.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using AppCallsTest = CallsFixture;

TEST_F(AppCallsTest, TheStartHomeAsksForTwentyAsNumbersWithTheStoredUserId)
{
    struct Case {
        const char *name;
        Value storedUserId;  // missing: no login
        Value body;
    };
    // The fixed part of the body: page 1, 20 items, and the device's UDID.
    const Value::Object page{{QStringLiteral("currentPage"), 1},
                             {QStringLiteral("number"), 20},
                             {QStringLiteral("tokenContent"), MyTool::UDID()}};
    const auto withUserId = [&page](const Value &userId) {
        Value body(page);
        body.insert(QStringLiteral("userId"), userId);
        return body;
    };
    // The stored userId goes into the body with its JSON type kept. A missing one is sent as an
    // explicit null, not left out.
    for (const Case &c : {Case{"no login: a null userId", Value(), withUserId(Value::null())},
                          Case{"a number stays a number", Value(9), withUserId(Value(9))},
                          Case{"a text stays a text", Value("9"), withUserId(Value("9"))}}) {
        SCOPED_TRACE(c.name);
        platform::UserDefaults::standard().set(QStringLiteral("userId"), c.storedUserId);
        const RecordedRequest request = send(QStringLiteral("/home"), AppCalls::fetchStartHome).request;
        EXPECT_EQ(request.method, "POST");
        ASSERT_TRUE(request.json.has_value());
        EXPECT_EQ(*request.json, c.body);
    }

    const Value banners = Value::Array{Value::Object{{QStringLiteral("bannerId"), 1}}};
    const ResponseEnvelope home =
        send(QStringLiteral("/home"), AppCalls::fetchStartHome,
             Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("bannerList"), banners}})
            .envelope;
    // Reply fields other than status are read through the envelope's subscript.
    EXPECT_EQ(home[QStringLiteral("bannerList")], banners);
}

TEST_F(AppCallsTest, TheVersionAndPromotionCallsAreGets)
{
    const Sent version = send(QStringLiteral("/ios/version"), AppCalls::fetchVersionVerdict,
                              Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), 2}});
    EXPECT_EQ(version.request.method, "GET");
    EXPECT_TRUE(version.request.queryItems.isEmpty());
    EXPECT_EQ(version.envelope.result().intValue(), 2);

    // Only two query items: the advertising identifier and the UDID.
    const RecordedRequest promotion = send(QStringLiteral("/ad2"), AppCalls::reportInstall).request;
    EXPECT_EQ(promotion.method, "GET");
    EXPECT_EQ(promotion.queryItems.size(), 2);
    EXPECT_EQ(promotion.query(QStringLiteral("idfa")),
              platform::DeviceIdentifier::standard().advertisingIdentifier());
    EXPECT_EQ(promotion.query(QStringLiteral("tokenContent")), MyTool::UDID());
}

}  // namespace
