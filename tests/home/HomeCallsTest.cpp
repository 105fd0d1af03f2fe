/*
 * Checks the home network calls in two ways. A parameterised table of CallCase rows names each
 * call, a flag and the method, path and JSON body it must send, and expectRequest runs each row.
 * Per the case names, the flag marks a logged-in user, whose id 7 and token tk-31 then appear in
 * the bodies. Reply tests use send with a canned answer to check what the callback receives. The
 * stored tag choice under SELECTE_TAGS is what the interest-product bodies carry as tagIdList.
 */
#include "home/HomeCalls.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using HomeCallsTest = CallsTable;
using HomeCallsReplyTest = CallsFixture;

TEST_P(HomeCallsTest, SendsItsRequest)
{
    // Stored before every row, so the interest cases can expect ids 3 and 5 in tagIdList.
    platform::UserDefaults::standard().set(QStringLiteral("SELECTE_TAGS"), Value::Array{Value(3), Value(5)});
    expectRequest(GetParam());
}

// A theme's id becomes themeId. The flag set here goes to /theme/detail with no prices. The unset
// one goes to /themeprice/detail, where the third field is sent as plusPrice "99" and the fourth
// as plusAddPrice "9.9".
const HomeCalls::Theme kHeadTheme{QStringLiteral("41"), true, QString(), QString()};
const HomeCalls::Theme kPriceZone{QStringLiteral("42"), false, QStringLiteral("99"), QStringLiteral("9.9")};

// Logged-out recommended products send userId as an empty string, but interest products send it as
// null. Theme bodies carry number as the string "20", where the other calls send the number 20.
INSTANTIATE_TEST_SUITE_P(
    Calls, HomeCallsTest,
    ::testing::Values(
        CallCase{"home_feed_logged_out", false, [](auto done) { HomeCalls::homeInfo(done); },
                 QStringLiteral("POST"), QStringLiteral("/home/v4"),
                 withDevice(Value::Object{{"userId", ""}, {"token", ""}})},
        CallCase{"home_feed_logged_in", true, [](auto done) { HomeCalls::homeInfo(done); },
                 QStringLiteral("POST"), QStringLiteral("/home/v4"),
                 withDevice(Value::Object{{"userId", "7"}, {"token", "tk-31"}})},
        CallCase{"recommended_page_is_a_number", true,
                 [](auto done) { HomeCalls::recommendedProducts(2, done); }, QStringLiteral("POST"),
                 QStringLiteral("/recom/product"),
                 Value::Object{{"currentPage", 2}, {"number", 20}, {"userId", "7"}}},
        CallCase{"recommended_logged_out_sends_an_empty_user", false,
                 [](auto done) { HomeCalls::recommendedProducts(1, done); }, QStringLiteral("POST"),
                 QStringLiteral("/recom/product"),
                 Value::Object{{"currentPage", 1}, {"number", 20}, {"userId", ""}}},
        CallCase{"flash_sale_of_the_feed", false, [](auto done) { HomeCalls::flashProducts(done); },
                 QStringLiteral("GET"), QStringLiteral("/fresh/product")},
        CallCase{"flash_sale_page", false, [](auto done) { HomeCalls::freshSale(done); },
                 QStringLiteral("GET"), QStringLiteral("/fresh/product/v4")},
        CallCase{"interest_products_with_the_chosen_tags", true,
                 [](auto done) { HomeCalls::interestProducts(3, done); }, QStringLiteral("POST"),
                 QStringLiteral("/index/product/p"),
                 Value::Object{{"currentPage", 3},
                               {"number", 20},
                               {"userId", "7"},
                               {"tagIdList", Value::Array{Value(3), Value(5)}}}},
        CallCase{"interest_products_logged_out_send_a_null_user", false,
                 [](auto done) { HomeCalls::interestProducts(1, done); }, QStringLiteral("POST"),
                 QStringLiteral("/index/product/p"),
                 Value::Object{{"currentPage", 1},
                               {"number", 20},
                               {"userId", Value::null()},
                               {"tagIdList", Value::Array{Value(3), Value(5)}}}},
        CallCase{"all_tags", false, [](auto done) { HomeCalls::tags(done); }, QStringLiteral("GET"),
                 QStringLiteral("/tag/list")},
        CallCase{"theme_with_its_header", false,
                 [](auto done) { HomeCalls::themeProducts(kHeadTheme, 1, done); }, QStringLiteral("POST"),
                 QStringLiteral("/theme/detail"),
                 Value::Object{
                     {"token", ""}, {"userId", ""}, {"themeId", "41"}, {"currentPage", 1}, {"number", "20"}}},
        CallCase{"price_zone_with_its_prices", true,
                 [](auto done) { HomeCalls::themeProducts(kPriceZone, 2, done); }, QStringLiteral("POST"),
                 QStringLiteral("/themeprice/detail"),
                 Value::Object{{"token", "tk-31"},
                               {"userId", "7"},
                               {"themeId", "42"},
                               {"currentPage", 2},
                               {"number", "20"},
                               {"plusAddPrice", "9.9"},
                               {"plusPrice", "99"}}}),
    NameFromField());

// A stored choice that is not a list of ids asks for no tags.
TEST_F(HomeCallsReplyTest, InterestProductsWithAStrayTagChoiceAskForNone)
{
    // A stored string such as "3,5" is not a list of ids, so tagIdList goes out as an empty array.
    platform::UserDefaults::standard().set(QStringLiteral("SELECTE_TAGS"), QStringLiteral("3,5"));
    const Sent sent =
        send(QStringLiteral("/index/product/p"), [](auto done) { HomeCalls::interestProducts(1, done); });
    EXPECT_EQ((*sent.request.json)[QStringLiteral("tagIdList")], Value(Value::Array{}));
}

// The reply reaches the caller as the store sent it; a refusal as its status and message.
TEST_F(HomeCallsReplyTest, HomeCallsHandBackTheReplyOrTheRefusal)
{
    // Status 0 counts as success, and result hands back the reply's result array unchanged.
    const Sent reply = send(
        QStringLiteral("/tag/list"), [](auto done) { HomeCalls::tags(done); },
        Value::Object{{"status", 0}, {"result", Value::Array{Value::Object{{"tagId", "3"}}}}});
    EXPECT_TRUE(reply.envelope.isSuccess());
    EXPECT_EQ(reply.envelope.result().at(0)[QStringLiteral("tagId")], Value("3"));
    // A non-zero status is a refusal. status() gives the number 3 as the text "3", and the
    // errorInfo message comes back as the result's text.
    const Sent refusal = send(
        QStringLiteral("/home/v4"), [](auto done) { HomeCalls::homeInfo(done); },
        Value::Object{{"status", 3}, {"errorInfo", "服务器繁忙"}});
    EXPECT_FALSE(refusal.envelope.isSuccess());
    EXPECT_EQ(refusal.envelope.status(), QStringLiteral("3"));
    EXPECT_EQ(refusal.envelope.result().text(), QStringLiteral("服务器繁忙"));
}

}  // namespace
