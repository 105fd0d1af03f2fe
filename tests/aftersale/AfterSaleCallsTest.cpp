/*
 * Checks the exact requests the after-sale calls send, using CallsFixture. Each call is started
 * with a completion, and its recorded method, path and body are compared with what is expected.
 * The case calls send JSON carrying the session, the device keys and their own keys, with each
 * value's type kept as passed in. apply and requestRefund send multipart forms, with amounts
 * turned from fen into text with two decimals. A refusal comes back through the envelope with the
 * store's errorInfo as its result text.
 */
#include "aftersale/AfterSaleCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

using platform::Value;

namespace {

using Done = AfterSaleCalls::Done;
using AfterSaleCallsTest = CallsFixture;

// What every case call starts from, logged in.
Value caseWith(std::initializer_list<std::pair<const char *, Value>> more)
{
    // The session comes from sessionWith and the device keys from withDevice, so each case lists
    // only its own keys.
    return withDevice(CallsFixture::sessionWith(more));
}

// Each case call: its path and its exact body. The case's id goes as the list gave it, a number or a
// text; the page as text and the page size as a number.
TEST_F(AfterSaleCallsTest, EachCaseCallSendsTheSessionTheDeviceAndItsKeys)
{
    // Each CallCase lists a name, whether to log in first, the call, the method, the path and the
    // expected body.
    const CallCase calls[] = {
        {"page", true, [](Done done) { AfterSaleCalls::casePage(2, 10, std::move(done)); }, "POST",
         "/payback/list", caseWith({{"currentPage", "2"}, {"number", 10}})},
        {"reasons with a number type", true,
         [](Done done) { AfterSaleCalls::reasons(1, 1, std::move(done)); }, "POST", "/payback/reasonList",
         caseWith({{"applyStatus", 1}, {"applyType", 1}})},
        {"steps", true, [](Done done) { AfterSaleCalls::caseSteps(31, std::move(done)); }, "POST",
         "/payback/stepList", caseWith({{"id", 31}})},
        {"detail", true, [](Done done) { AfterSaleCalls::caseDetail("31", std::move(done)); }, "POST",
         "/payback/detail", caseWith({{"id", "31"}})},
        {"cancel", true, [](Done done) { AfterSaleCalls::cancelCase(31, "7", std::move(done)); }, "POST",
         "/payback/cancel", caseWith({{"id", 31}, {"orderId", "7"}})},
        {"message", true, [](Done done) { AfterSaleCalls::sendMessage(31, "何时退款", std::move(done)); },
         "POST", "/payback/sendMsg", caseWith({{"payUserId", 31}, {"userStepContent", "何时退款"}})},
    };
    for (const CallCase &call : calls) {
        SCOPED_TRACE(call.name);
        expectRequest(call);
    }
}

TEST_F(AfterSaleCallsTest, LoggedOutTheSessionGoesAsEmptyTexts)
{
    // Logged out, token and userId are sent as empty strings rather than left out, and applyType
    // keeps its text form "2".
    expectRequest({"reasons as text", false,
                   [](Done done) { AfterSaleCalls::reasons(0, "2", std::move(done)); }, "POST",
                   "/payback/reasonList",
                   withDevice(Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                                            {QStringLiteral("userId"), QStringLiteral("")},
                                            {QStringLiteral("applyStatus"), 0},
                                            {QStringLiteral("applyType"), QStringLiteral("2")}})});
}

// An application from the forms: every key, the price with two decimals, the photos as JPEG parts
// under "files".
TEST_F(AfterSaleCallsTest, AnApplicationSendsEveryFieldAndItsPhotos)
{
    logIn();
    // Field order is orderId, productId, skuHash, count, amount, reason, phone, applyStatus,
    // applyType and description; 11850 fen becomes "118.50".
    const AfterSaleCalls::Application application{
        "7", "1002", "h1", "2", platform::Money::ofFen(11850), "质量问题", "13800000000", 1, 2, "拉链坏了"};
    const RecordedRequest request =
        send("/payback/apply", [&application](Done done) {
            AfterSaleCalls::apply(application, {"jpeg1", "jpeg2"}, std::move(done));
        }).request;
    // "tk-31" and "7" are the session that CallsFixture's logIn sets.
    const QMap<QString, QString> expected{
        {"token", "tk-31"},     {"userId", "7"},        {"orderId", "7"},
        {"productId", "1002"},  {"skuHash", "h1"},      {"count", "2"},
        {"allPrice", "118.50"}, {"reason", "质量问题"}, {"mobilephone", "13800000000"},
        {"applyStatus", "1"},   {"applyType", "2"},     {"description", "拉链坏了"}};
    EXPECT_EQ(textFields(request), expected);
    QStringList files;
    for (const RecordedRequest::Part &part : fileParts(request)) {
        EXPECT_EQ(part.name, "files");
        EXPECT_EQ(part.contentType, "image/jpeg");
        files.append(part.fileName + "=" + QString::fromLatin1(part.data));
    }
    // Photos are named 1.png, 2.png in the order given, even though they are sent as image/jpeg.
    EXPECT_EQ(files, (QStringList{"1.png=jpeg1", "2.png=jpeg2"}));
}

// A refund request: goods received, a refund only, the reason also as the description; a null text
// leaves its key out, logged out the session's too; the changed photos are flagged.
TEST_F(AfterSaleCallsTest, ARefundRequestLeavesOutWhatItDoesNotHave)
{
    // Not logged in, with a null skuHash and a null phone: all four keys are left out. applyStatus
    // "0" and applyType "1" are fixed, description repeats the reason, true becomes picUpdateFlag
    // "1", and 5900 fen becomes "59.00".
    AfterSaleCalls::RefundRequest request{"7",        "1002",    QString(), "1", platform::Money::ofFen(5900),
                                          "不想要了", QString(), true};
    const RecordedRequest sent = send("/payback/apply", [&request](Done done) {
                                     AfterSaleCalls::requestRefund(request, {"jpeg"}, std::move(done));
                                 }).request;
    const QMap<QString, QString> expected{
        {"orderId", "7"},       {"productId", "1002"}, {"count", "1"},
        {"reason", "不想要了"}, {"allPrice", "59.00"}, {"picUpdateFlag", "1"},
        {"applyStatus", "0"},   {"applyType", "1"},    {"description", "不想要了"}};
    EXPECT_EQ(textFields(sent), expected);
}

// The amount claimed reaches the store to the fen, also where a single-precision float no longer holds
// every fen.
TEST_F(AfterSaleCallsTest, LargeAmountsGoToTheFen)
{
    logIn();
    const struct {
        qint64 fen;
        const char *sent;
    } amounts[] = {{16777217, "167772.17"}, {16777218, "167772.18"}, {9999999999, "99999999.99"}};
    for (const auto &a : amounts) {
        SCOPED_TRACE(a.sent);
        const platform::Money amount = platform::Money::ofFen(a.fen);
        const AfterSaleCalls::Application application{"7",        "1002",        "h1", "1", amount,
                                                      "质量问题", "13800000000", 0,    0,   "拉链坏了"};
        const RecordedRequest applied = send("/payback/apply", [&application](Done done) {
                                            AfterSaleCalls::apply(application, {}, std::move(done));
                                        }).request;
        EXPECT_EQ(textFields(applied).value("allPrice"), a.sent);
        const AfterSaleCalls::RefundRequest refund{"7",    "1002",     "h1",          "1",
                                                   amount, "不想要了", "13800000000", false};
        const RecordedRequest refunded = send("/payback/apply", [&refund](Done done) {
                                             AfterSaleCalls::requestRefund(refund, {"jpeg"}, std::move(done));
                                         }).request;
        EXPECT_EQ(textFields(refunded).value("allPrice"), a.sent);
    }
}

TEST_F(AfterSaleCallsTest, ARefusalHandsBackTheStoresMessage)
{
    logIn();
    // The third argument replaces the store's reply; a status of -1 makes the envelope a failure,
    // and its result text is the errorInfo.
    const ResponseEnvelope envelope =
        send(
            "/payback/detail", [](Done done) { AfterSaleCalls::caseDetail(31, std::move(done)); },
            Value::Object{{QStringLiteral("status"), -1},
                          {QStringLiteral("errorInfo"), QStringLiteral("售后单不存在")}})
            .envelope;
    EXPECT_FALSE(envelope.isSuccess());
    EXPECT_EQ(envelope.result().text(), "售后单不存在");
}

}  // namespace
