/*
 * Checks the requests SearchCalls sends for hot words, keyword search and both catalog levels,
 * logged out and logged in, and what a reply hands back. Each CallsTable row goes through
 * expectRequest, which compares method, path and the whole JSON body, with the device identifier
 * that withDevice marks filled in. The reply tests route a JSON answer through CallsFixture::send
 * and read the envelope the callback received.
 */
#include "search/SearchCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using SearchCallsTest = CallsTable;

// A row logs in first only when its loggedIn flag is set, so its expected token and userId are the
// fixture's "tk-31" and "7".
TEST_P(SearchCallsTest, SendsItsRequest) { expectRequest(GetParam()); }

// Logged out, each call sends the session differently. Hot words send userId "0" and an empty
// token; keyword search sends userId "0" and no token key at all; catalog children send both as
// null. The page number travels as text ("2"), and the page size is always "20".
INSTANTIATE_TEST_SUITE_P(
    Calls, SearchCallsTest,
    ::testing::Values(
        CallCase{"hot_words_logged_out_as_user_0", false, [](auto done) { SearchCalls::hotWords(done); },
                 QStringLiteral("POST"), QStringLiteral("/product/search/tag"),
                 withDevice(Value::Object{{"token", ""}, {"userId", "0"}})},
        CallCase{"hot_words_logged_in", true, [](auto done) { SearchCalls::hotWords(done); },
                 QStringLiteral("POST"), QStringLiteral("/product/search/tag"),
                 withDevice(Value::Object{{"token", "tk-31"}, {"userId", "7"}})},
        CallCase{"keyword_logged_out_leaves_the_token_out", false,
                 [](auto done) { SearchCalls::searchProducts(QStringLiteral("T恤"), 2, done); },
                 QStringLiteral("POST"), QStringLiteral("/product/search"),
                 withDevice(Value::Object{
                     {"currentPage", "2"}, {"number", "20"}, {"userId", "0"}, {"title", "T恤"}})},
        CallCase{"keyword_logged_in", true,
                 [](auto done) { SearchCalls::searchProducts(QStringLiteral("T恤"), 1, done); },
                 QStringLiteral("POST"), QStringLiteral("/product/search"),
                 withDevice(Value::Object{{"currentPage", "1"},
                                          {"number", "20"},
                                          {"token", "tk-31"},
                                          {"userId", "7"},
                                          {"title", "T恤"}})},
        CallCase{"first_level_catalogs", false, [](auto done) { SearchCalls::catalogs(done); },
                 QStringLiteral("GET"), QStringLiteral("/catalog1")},
        CallCase{
            "catalog_children_logged_out_send_a_null_session", false,
            [](auto done) { SearchCalls::catalogChildren(QStringLiteral("4"), done); },
            QStringLiteral("POST"), QStringLiteral("/catalog2"),
            withDevice(Value::Object{{"pid", "4"}, {"token", Value::null()}, {"userId", Value::null()}})},
        CallCase{"catalog_children_logged_in", true,
                 [](auto done) { SearchCalls::catalogChildren(QStringLiteral("4"), done); },
                 QStringLiteral("POST"), QStringLiteral("/catalog2"),
                 withDevice(Value::Object{{"pid", "4"}, {"token", "tk-31"}, {"userId", "7"}})}),
    NameFromField());

using SearchCallsReplyTest = CallsFixture;

// A user id stored as a number travels as it is stored where the session is sent as stored.
TEST_F(SearchCallsReplyTest, StoredSessionTravelsInItsStoredForm)
{
    // The id is stored as the number 7, not the text "7", so the body must carry Value(7); the
    // token was never set and stays null.
    platform::UserDefaults::standard().set(QStringLiteral("userId"), 7);
    const Sent sent = send(QStringLiteral("/catalog2"),
                           [](auto done) { SearchCalls::catalogChildren(QStringLiteral("4"), done); });
    EXPECT_EQ((*sent.request.json)[QStringLiteral("userId")], Value(7));
    EXPECT_TRUE((*sent.request.json)[QStringLiteral("token")].isNull());
}

TEST_F(SearchCallsReplyTest, HandsBackTheFoundProductsOrTheRefusal)
{
    const Sent found = send(
        QStringLiteral("/product/search"),
        [](auto done) { SearchCalls::searchProducts(QStringLiteral("裙"), 1, done); },
        Value::Object{{"status", 0}, {"result", Value::Array{Value::Object{{"productId", 9}}}}});
    EXPECT_TRUE(found.envelope.isSuccess());
    EXPECT_EQ(found.envelope.result().at(0)[QStringLiteral("productId")], Value(9));
    const Sent refused = send(
        QStringLiteral("/catalog1"), [](auto done) { SearchCalls::catalogs(done); },
        Value::Object{{"status", 5}, {"errorInfo", "分类暂不可用"}});
    // The numeric status 5 is read back as the text "5", and result() then holds the errorInfo
    // text.
    EXPECT_EQ(refused.envelope.status(), QStringLiteral("5"));
    EXPECT_EQ(refused.envelope.result().text(), QStringLiteral("分类暂不可用"));
}

}  // namespace
