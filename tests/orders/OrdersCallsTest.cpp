/*
 * Checks that OrdersCalls builds each order request as expected. A parameterised table of CallCase
 * entries gives, for each call, whether a session is logged in, the call to make, the HTTP method,
 * the path and the body it must send. Most bodies come from `sessionWith` over the call's own
 * fields. The logged-out list and the token-only trace spell out their whole bodies. Two further
 * tests use `send` to capture a request or to parse a canned reply: one covers the rated review's
 * multipart upload, the other how a trace reply is classed as no parcel, another refusal or a
 * success.
 */
#include "orders/OrdersCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

using platform::Value;

namespace {

using Done = OrdersCalls::Done;

using OrdersCallsTest = CallsTable;

// One test body serves every row of the table below; GetParam supplies the row.
TEST_P(OrdersCallsTest, SendsTheOrderCall) { expectRequest(GetParam()); }

// Page numbers and sizes go as texts except on /order/list/wait, where the size is the number 20.
// For receipts, std::nullopt leaves payType out while an empty text sends it empty. These are
// separate cases because the two bodies differ.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrdersCallsTest,
    ::testing::Values(
        CallCase{"all_orders_page_2", true,
                 [](Done done) { OrdersCalls::listPage(OrdersCalls::List::All, 2, 20, std::move(done)); },
                 "POST", "/order/list", CallsFixture::sessionWith({{"currentPage", "2"}, {"number", "20"}})},
        CallCase{"unpaid_orders", true,
                 [](Done done) { OrdersCalls::listPage(OrdersCalls::List::Unpaid, 1, 20, std::move(done)); },
                 "POST", "/order/list/wpay",
                 CallsFixture::sessionWith({{"currentPage", "1"}, {"number", "20"}})},
        CallCase{
            "unreceived_orders_send_the_number_as_a_number", true,
            [](Done done) { OrdersCalls::listPage(OrdersCalls::List::Unreceived, 1, 20, std::move(done)); },
            "POST", "/order/list/wait", CallsFixture::sessionWith({{"currentPage", "1"}, {"number", 20}})},
        CallCase{
            "unreviewed_orders", true,
            [](Done done) { OrdersCalls::listPage(OrdersCalls::List::Unreviewed, 3, 20, std::move(done)); },
            "POST", "/order/list/wcom/ios",
            CallsFixture::sessionWith({{"currentPage", "3"}, {"number", "20"}})},
        CallCase{
            "reviewed_orders", true,
            [](Done done) { OrdersCalls::listPage(OrdersCalls::List::Reviewed, 1, 20, std::move(done)); },
            "POST", "/order/list/hcom/ios",
            CallsFixture::sessionWith({{"currentPage", "1"}, {"number", "20"}})},
        CallCase{"lapsed_orders", true,
                 [](Done done) { OrdersCalls::listPage(OrdersCalls::List::Lost, 1, 20, std::move(done)); },
                 "POST", "/order/list/lose",
                 CallsFixture::sessionWith({{"currentPage", "1"}, {"number", "20"}})},
        CallCase{"logged_out_list_sends_empty_texts", false,
                 [](Done done) { OrdersCalls::listPage(OrdersCalls::List::All, 1, 20, std::move(done)); },
                 "POST", "/order/list",
                 Value::Object{{QStringLiteral("token"), QStringLiteral("")},
                               {QStringLiteral("userId"), QStringLiteral("")},
                               {QStringLiteral("currentPage"), QStringLiteral("1")},
                               {QStringLiteral("number"), QStringLiteral("20")}}},
        CallCase{"trace", true, [](Done done) { OrdersCalls::trace("7", std::move(done)); }, "POST",
                 "/order/wuliu", CallsFixture::sessionWith({{"orderId", "7"}})},
        CallCase{"trace_with_the_token_only", true,
                 [](Done done) { OrdersCalls::traceWithTokenOnly("7", std::move(done)); }, "POST",
                 "/order/wuliu",
                 Value::Object{{QStringLiteral("token"), CallsFixture::kToken},
                               {QStringLiteral("orderId"), QStringLiteral("7")}}},
        CallCase{"cancel", true, [](Done done) { OrdersCalls::cancelOrder("7", std::move(done)); }, "POST",
                 "/order/cancel", CallsFixture::sessionWith({{"orderId", "7"}})},
        CallCase{"delete", true, [](Done done) { OrdersCalls::deleteOrder("7", std::move(done)); }, "POST",
                 "/order/delete", CallsFixture::sessionWith({{"orderId", "7"}})},
        CallCase{"receipt_with_its_pay_type", true,
                 [](Done done) { OrdersCalls::confirmReceipt("7", QStringLiteral("1"), std::move(done)); },
                 "POST", "/order/receive", CallsFixture::sessionWith({{"orderId", "7"}, {"payType", "1"}})},
        CallCase{"receipt_with_an_empty_pay_type", true,
                 [](Done done) { OrdersCalls::confirmReceipt("7", QStringLiteral(""), std::move(done)); },
                 "POST", "/order/receive", CallsFixture::sessionWith({{"orderId", "7"}, {"payType", ""}})},
        CallCase{"receipt_without_a_pay_type", true,
                 [](Done done) { OrdersCalls::confirmReceipt("7", std::nullopt, std::move(done)); }, "POST",
                 "/order/receive", CallsFixture::sessionWith({{"orderId", "7"}})},
        CallCase{"text_review", true,
                 [](Done done) { OrdersCalls::addReview("7", "1002", "h1", "很好", std::move(done)); },
                 "POST", "/product/comment/add",
                 CallsFixture::sessionWith(
                     {{"orderId", "7"}, {"productId", "1002"}, {"skuHash", "h1"}, {"content", "很好"}})}),
    NameFromField());

// A rated review is a multipart upload: its texts as fields, the level as text, a null text left out,
// the photos as JPEG parts under "imageUrl" and one empty part when there is none.
TEST_F(OrdersCallsTest, ARatedReviewUploadsItsFieldsAndPhotos)
{
    // Two photos become two parts with the same bytes in order. No photo still sends one part,
    // with empty data.
    const struct {
        const char *name;
        QList<QByteArray> photos;
        QList<QByteArray> sentParts;
    } cases[] = {
        {"two photos", {"jpeg1", "jpeg2"}, {"jpeg1", "jpeg2"}},
        {"no photo", {}, {QByteArray()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Logs in on each pass, so that every request carries the session's token and userId.
        logIn();
        const RecordedRequest request =
            send("/product/comment/add/v3", [&c](Done done) {
                // The review has order "7", product "1002", a null skuHash, content "好" and level
                // 4. The level must arrive as the text "4".
                OrdersCalls::addRatedReview({"7", "1002", QString(), "好", 4}, c.photos, std::move(done));
            }).request;
        EXPECT_EQ(request.field("token"), "tk-31");
        EXPECT_EQ(request.field("userId"), "7");
        EXPECT_EQ(request.field("orderId"), "7");
        EXPECT_EQ(request.field("productId"), "1002");
        // A null skuHash must not appear as a field at all.
        EXPECT_TRUE(request.field("skuHash").isNull()) << "a null text is left out";
        EXPECT_EQ(request.field("content"), "好");
        EXPECT_EQ(request.field("level"), "4");
        QList<QByteArray> files;
        // Every file part must be named imageUrl with type image/jpeg. Their data, in order, must
        // equal the expected parts.
        for (const RecordedRequest::Part &part : fileParts(request)) {
            EXPECT_EQ(part.name, "imageUrl");
            EXPECT_EQ(part.contentType, "image/jpeg");
            files.append(part.data);
        }
        EXPECT_EQ(files, c.sentParts);
    }
}

// The trace's answer "no parcel yet" (-22) is told apart from other refusals and from a trace.
TEST_F(OrdersCallsTest, TheTraceAnswerTellsWhenThereIsNoParcel)
{
    // The same trace call is reused for all three replies.
    const auto trace = [](Done done) { OrdersCalls::trace("7", std::move(done)); };
    const struct {
        const char *name;
        Value reply;
        bool noParcel;
        bool success;
    } cases[] = {
        {"no parcel",
         Value::Object{{QStringLiteral("status"), -22},
                       {QStringLiteral("errorInfo"), QStringLiteral("暂无物流")}},
         true, false},
        {"another refusal", Value::Object{{QStringLiteral("status"), -1}}, false, false},
        {"a trace",
         Value::Object{{QStringLiteral("status"), 0},
                       {QStringLiteral("result"), Value::Object{{QStringLiteral("data"), Value::Array{}}}}},
         false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        // The canned reply stands in for the server's answer, and only the parsed envelope is
        // checked.
        const ResponseEnvelope envelope = send("/order/wuliu", trace, c.reply).envelope;
        EXPECT_EQ(OrdersCalls::hasNoParcel(envelope), c.noParcel);
        EXPECT_EQ(envelope.isSuccess(), c.success);
        // For the no-parcel status, the envelope's result is the errorInfo text, so the screen can
        // show the server's message.
        if (c.noParcel) {
            EXPECT_EQ(envelope.result().text(), "暂无物流") << "the message the shopper sees";
        }
    }
}

}  // namespace
