#include "aftersale/AfterSaleCalls.h"

#include <gtest/gtest.h>

#include "ui/base/MyTool.h"

#include "support/StoreCallsTest.h"

using platform::Value;

namespace {

using Done = StoreCall::Done;

class AfterSaleCallsTest : public StoreCallsTest {
protected:
    // What every case call starts from, logged in.
    static Value caseWith(std::initializer_list<std::pair<const char *, Value>> more)
    {
        Value body = Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                   {QStringLiteral("userId"), QStringLiteral("9")},
                                   {QStringLiteral("tokenContent"), MyTool::UDID()}};
        for (const auto &[key, value] : more) body.insert(QLatin1String(key), value);
        return body;
    }

    // The text form fields of the newest upload to /payback/apply, and its file parts.
    QMap<QString, QString> fields() const
    {
        QMap<QString, QString> texts;
        for (const RecordedRequest::Part &part : store.lastRequest(QStringLiteral("/payback/apply")).parts)
            if (part.fileName.isEmpty()) texts.insert(part.name, QString::fromUtf8(part.data));
        return texts;
    }
};

// Each case call: its path and its exact body. The case's id goes as the list gave it, a number or a
// text; the page as text and the page size as a number.
TEST_F(AfterSaleCallsTest, EachCaseCallSendsTheSessionTheDeviceAndItsKeys)
{
    logIn();
    const StoreCall calls[] = {
        {"page", [](Done done) { AfterSaleCalls::casePage(2, 10, std::move(done)); }, "POST", "/payback/list",
         caseWith({{"currentPage", "2"}, {"number", 10}})},
        {"reasons with a number type", [](Done done) { AfterSaleCalls::reasons(1, 1, std::move(done)); },
         "POST", "/payback/reasonList", caseWith({{"applyStatus", 1}, {"applyType", 1}})},
        {"steps", [](Done done) { AfterSaleCalls::caseSteps(31, std::move(done)); }, "POST",
         "/payback/stepList", caseWith({{"id", 31}})},
        {"detail", [](Done done) { AfterSaleCalls::caseDetail("31", std::move(done)); }, "POST",
         "/payback/detail", caseWith({{"id", "31"}})},
        {"cancel", [](Done done) { AfterSaleCalls::cancelCase(31, "7", std::move(done)); }, "POST",
         "/payback/cancel", caseWith({{"id", 31}, {"orderId", "7"}})},
        {"message", [](Done done) { AfterSaleCalls::sendMessage(31, "何时退款", std::move(done)); }, "POST",
         "/payback/sendMsg", caseWith({{"payUserId", 31}, {"userStepContent", "何时退款"}})},
    };
    for (const StoreCall &call : calls) {
        SCOPED_TRACE(call.name);
        expectSent(call);
    }
}

TEST_F(AfterSaleCallsTest, LoggedOutTheSessionGoesAsEmptyTexts)
{
    expectSent({"reasons as text", [](Done done) { AfterSaleCalls::reasons(0, "2", std::move(done)); },
                "POST", "/payback/reasonList",
                Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                              {QStringLiteral("userId"), QStringLiteral("")},
                              {QStringLiteral("tokenContent"), MyTool::UDID()},
                              {QStringLiteral("applyStatus"), 0},
                              {QStringLiteral("applyType"), QStringLiteral("2")}},
                false});
}

// An application from the forms: every key, the price with two decimals, the photos as JPEG parts
// under "files".
TEST_F(AfterSaleCallsTest, AnApplicationSendsEveryFieldAndItsPhotos)
{
    logIn();
    const AfterSaleCalls::Application application{"7",        "1002",        "h1", "2", 118.5,
                                                  "质量问题", "13800000000", 1,    2,   "拉链坏了"};
    answer({"apply",
            [&application](Done done) {
                AfterSaleCalls::apply(application, {"jpeg1", "jpeg2"}, std::move(done));
            },
            "POST", "/payback/apply", Value()});
    const QMap<QString, QString> expected{
        {"token", "tk"},        {"userId", "9"},        {"orderId", "7"},
        {"productId", "1002"},  {"skuHash", "h1"},      {"count", "2"},
        {"allPrice", "118.50"}, {"reason", "质量问题"}, {"mobilephone", "13800000000"},
        {"applyStatus", "1"},   {"applyType", "2"},     {"description", "拉链坏了"}};
    EXPECT_EQ(fields(), expected);
    QStringList files;
    for (const RecordedRequest::Part &part : store.lastRequest("/payback/apply").parts) {
        if (part.fileName.isEmpty()) continue;
        EXPECT_EQ(part.name, "files");
        EXPECT_EQ(part.contentType, "image/jpeg");
        files.append(part.fileName + "=" + QString::fromLatin1(part.data));
    }
    EXPECT_EQ(files, (QStringList{"1.png=jpeg1", "2.png=jpeg2"}));
}

// A refund request: goods received, a refund only, the reason also as the description; a null text
// leaves its key out, logged out the session's too; the changed photos are flagged.
TEST_F(AfterSaleCallsTest, ARefundRequestLeavesOutWhatItDoesNotHave)
{
    AfterSaleCalls::RefundRequest request{"7", "1002", QString(), "1", 59, "不想要了", QString(), true};
    answer({"refund",
            [&request](Done done) { AfterSaleCalls::requestRefund(request, {"jpeg"}, std::move(done)); },
            "POST", "/payback/apply", Value(), false});
    const QMap<QString, QString> expected{
        {"orderId", "7"},       {"productId", "1002"}, {"count", "1"},
        {"reason", "不想要了"}, {"allPrice", "59.00"}, {"picUpdateFlag", "1"},
        {"applyStatus", "0"},   {"applyType", "1"},    {"description", "不想要了"}};
    EXPECT_EQ(fields(), expected);
}

TEST_F(AfterSaleCallsTest, ARefusalHandsBackTheStoresMessage)
{
    const ResponseEnvelope envelope =
        answer({"detail", [](Done done) { AfterSaleCalls::caseDetail(31, std::move(done)); }, "POST",
                "/payback/detail", Value()},
               Value::Object{{QStringLiteral("status"), -1},
                             {QStringLiteral("errorInfo"), QStringLiteral("售后单不存在")}});
    EXPECT_FALSE(envelope.isSuccess());
    EXPECT_EQ(envelope.result().text(), "售后单不存在");
}

}  // namespace
