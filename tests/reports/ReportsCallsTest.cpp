/*
 * Checks the requests ReportsCalls builds and how it hands replies back. CallsTable runs each
 * CallCase row through expectRequest, which fixes the method, path and JSON body, logged in or
 * out. The rows show type differences among the calls. When logged out, the list call sends userId
 * as the number 0, while detail and praise send the text "0". praise moves to the cancel path when
 * withdrawing. Comment pages send currentPage as a number or as text, chosen by PageForm. Two
 * fixture tests cover a stored id without a token, and the success and refusal envelopes.
 */
#include "reports/ReportsCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using ReportsCallsTest = CallsTable;

// The bool in each row picks logged in or out. The logged-in rows expect user "7" and token
// "tk-31".
TEST_P(ReportsCallsTest, SendsItsRequest) { expectRequest(GetParam()); }

// A plain comment: report 8 and its text, with no parent.
const ReportsCalls::Comment kComment{QStringLiteral("8"), QStringLiteral("好看")};
// A reply: its own text, parent user "12" and the parent's content. Only this form fills the
// parent fields of the body.
const ReportsCalls::Comment kReply{QStringLiteral("8"), QStringLiteral("回复小林:同感"), QStringLiteral("12"),
                                   QStringLiteral("好看")};

INSTANTIATE_TEST_SUITE_P(
    Calls, ReportsCallsTest,
    ::testing::Values(
        CallCase{"reports_logged_out_as_the_number_0", false, [](auto done) { ReportsCalls::reports(1, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/list/ios"),
                 withDevice(Value::Object{{"currentPage", 1}, {"number", 50}, {"userId", 0}, {"token", ""}})},
        CallCase{"reports_logged_in", true, [](auto done) { ReportsCalls::reports(2, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/list/ios"),
                 withDevice(Value::Object{{"currentPage", 2}, {"number", 50}, {"userId", "7"}, {"token", "tk-31"}})},
        CallCase{"detail_logged_out_as_the_text_0", false,
                 [](auto done) { ReportsCalls::reportDetail(QStringLiteral("8"), done); },
                 QStringLiteral("POST"), QStringLiteral("/news/detail"),
                 withDevice(Value::Object{{"dailyId", "8"}, {"userId", "0"}, {"token", ""}})},
        CallCase{"detail_logged_in", true, [](auto done) { ReportsCalls::reportDetail(QStringLiteral("8"), done); },
                 QStringLiteral("POST"), QStringLiteral("/news/detail"),
                 withDevice(Value::Object{{"dailyId", "8"}, {"userId", "7"}, {"token", "tk-31"}})},
        CallCase{"praise_logged_out_with_an_empty_token", false,
                 [](auto done) { ReportsCalls::praise(QStringLiteral("8"), false, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/praise"),
                 withDevice(Value::Object{{"dailyId", "8"}, {"userId", "0"}, {"token", ""}})},
        CallCase{"praise_withdrawn_logged_in", true,
                 [](auto done) { ReportsCalls::praise(QStringLiteral("8"), true, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/praise/cancel"),
                 withDevice(Value::Object{{"dailyId", "8"}, {"userId", "7"}, {"token", "tk-31"}})},
        CallCase{"comments_page_as_a_number", false,
                 [](auto done) { ReportsCalls::comments(QStringLiteral("8"), 1, ReportsCalls::PageForm::Number, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/Comment/list"),
                 Value::Object{{"dailyId", "8"}, {"currentPage", 1}, {"number", 20}}},
        CallCase{"comments_page_as_text", true,
                 [](auto done) { ReportsCalls::comments(QStringLiteral("8"), 3, ReportsCalls::PageForm::Text, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/Comment/list"),
                 Value::Object{{"dailyId", "8"}, {"currentPage", "3"}, {"number", 20}}},
        CallCase{"comment_has_the_parent_0", true,
                 [](auto done) { ReportsCalls::sendComment(kComment, done); }, QStringLiteral("POST"),
                 QStringLiteral("/news/notice"),
                 Value::Object{{"dailyId", "8"},
                               {"token", "tk-31"},
                               {"parentUserId", 0},
                               {"userId", "7"},
                               {"parentContent", ""},
                               {"content", "好看"}}},
        CallCase{"reply_names_its_parent", true, [](auto done) { ReportsCalls::sendComment(kReply, done); },
                 QStringLiteral("POST"), QStringLiteral("/news/notice"),
                 Value::Object{{"dailyId", "8"},
                               {"token", "tk-31"},
                               {"parentUserId", "12"},
                               {"userId", "7"},
                               {"parentContent", "好看"},
                               {"content", "回复小林:同感"}}}),
    NameFromField());

using ReportsCallsReplyTest = CallsFixture;

// A stored user id without a token is a shopper who is not logged in: sent as user 0.
TEST_F(ReportsCallsReplyTest, AUserIdWithoutATokenIsNotLoggedIn)
{
    platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("7"));
    const Sent sent = send(QStringLiteral("/news/praise"),
                           [](auto done) { ReportsCalls::praise(QStringLiteral("8"), false, done); });
    // Compared as the text "0", the same form the praise call sends when logged out.
    EXPECT_EQ((*sent.request.json)[QStringLiteral("userId")], Value("0"));
}

TEST_F(ReportsCallsReplyTest, HandsBackTheCommentsOrTheRefusal)
{
    // The third argument is the reply the store gives. The envelope keeps top-level fields such as
    // totalCount next to result.
    const Sent page = send(
        QStringLiteral("/news/Comment/list"),
        [](auto done) { ReportsCalls::comments(QStringLiteral("8"), 1, ReportsCalls::PageForm::Text, done); },
        Value::Object{
            {"status", 0}, {"totalCount", 21}, {"result", Value::Array{Value::Object{{"content", "好看"}}}}});
    EXPECT_TRUE(page.envelope.isSuccess());
    EXPECT_EQ(page.envelope[QStringLiteral("totalCount")], Value(21));
    EXPECT_EQ(page.envelope.result().at(0)[QStringLiteral("content")], Value("好看"));
    // A non-zero status: status() reads it back as the text "4", and result() then carries the
    // errorInfo text instead of a list.
    const Sent refused = send(
        QStringLiteral("/news/notice"), [](auto done) { ReportsCalls::sendComment(kComment, done); },
        Value::Object{{"status", 4}, {"errorInfo", "评论太频繁"}});
    EXPECT_EQ(refused.envelope.status(), QStringLiteral("4"));
    EXPECT_EQ(refused.envelope.result().text(), QStringLiteral("评论太频繁"));
}

}  // namespace
