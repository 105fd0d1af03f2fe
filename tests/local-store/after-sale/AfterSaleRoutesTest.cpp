/*
 * Drives the store's after-sale routes over HTTP through OrderStoreFixture. Shoppers apply for
 * cases on order lines, with photos; the cases are then listed, messaged and cancelled, and staff
 * calls advance them to a refund or an exchange while the order's type follows. Helpers build the
 * form fields from a line of the order's detail, so each test changes only the field it probes.
 * The amount tests trace in fen how the add-on offer and postage are split across lines and
 * orders. PictureLaneHold occupies the shared picture lane from threads of its own and must be
 * released before anything queued behind it can finish.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

#include "platform/foundation/Money.h"

#include "local-store/Crowd.h"
#include "local-store/OrderStoreFixture.h"
#include "server/FairMutex.h"
#include "server/SlowWork.h"
#include "support/PictureBytes.h"

namespace {

// The store's pictures' lane, shared by every store of the process, kept busy by calls of the test's
// own from addresses of their own, each with one picture that holds its worker until released.
class PictureLaneHold {
public:
    // Starts one thread per worker. Each calls from its own address, 127.0.9.(i+1), so the held
    // calls are counted against callers other than the test's client.
    explicit PictureLaneHold(int workers)
    {
        for (int i = 0; i < workers; ++i)
            m_calls.emplace_back([this, i] {
                // Each thread has a FairMutex of its own, so no two held calls share one.
                FairMutex state;
                const SlowWork::Caller caller{QString(), QStringLiteral("127.0.9.%1").arg(i + 1)};
                SlowWork::perform<bool>(state, [&] {
                    // The single picture job counts itself as holding, then blocks on the latch.
                    // The thread's result is discarded.
                    return SlowWork::pictures(caller, {{QStringLiteral("held"),
                                                        [this] {
                                                            ++m_holding;
                                                            m_released.wait();
                                                            return QVariant();
                                                        }}})
                        .has_value();
                });
            });
    }

    // Releasing here means no thread is still joinable when the vector is destroyed, since a
    // joinable std::thread terminates the program on destruction.
    ~PictureLaneHold() { release(); }

    // Waits with pumpUntil until every thread's job has started, so each worker of the lane is
    // occupied. It is false if the wait gives up first.
    bool holdsAll()
    {
        return pumpUntil([this] { return m_holding == int(m_calls.size()); });
    }

    // Calling this twice is harmless: once the threads are joined they are no longer joinable, so
    // a second call, such as from the destructor, returns early. An empty vector also returns
    // early.
    void release()
    {
        if (m_calls.empty() || !m_calls.front().joinable()) return;
        m_released.count_down();
        for (std::thread &call : m_calls) call.join();
    }

private:
    // Atomic because worker threads increment it while the test thread reads it.
    std::atomic<int> m_holding = 0;
    // A count of one: the single count_down in release frees every waiting job at once.
    std::latch m_released{1};
    std::vector<std::thread> m_calls;
};

class AfterSaleStoreTest : public OrderStoreFixture {
protected:
    // The twelve fields of an application for the order's first line, as the forms send them.
    QJsonObject application(const QString &orderId, int status = 0, int type = 0)
    {
        // The line's count arrives as text. Converting it claims every piece of the line.
        const QJsonObject line = detail(orderId)["result"].toArray().at(0).toObject();
        return application(orderId, line, line["count"].toString().toInt(), status, type);
    }

    // The same for `count` pieces of the order's `line`, as its detail lists it.
    QJsonObject application(const QString &orderId, const QJsonObject &line, int count, int status, int type)
    {
        // Status 0 picks a quality reason and any other status a not-delivered reason, which suits
        // the reason lists of those kinds. Numbers go as text, as the forms send them.
        return {{"userId", QString::number(demo.userId)},
                {"token", demo.token},
                {"orderId", orderId},
                {"productId", line["productId"]},
                {"skuHash", line["skuHash"]},
                {"count", QString::number(count)},
                {"allPrice", line["allPrice"]},
                {"reason", status == 0 ? "商品质量问题" : "快递一直未送到"},
                {"mobilephone", "13800138000"},
                {"applyStatus", QString::number(status)},
                {"applyType", QString::number(type)},
                {"description", "鞋底开胶了"}};
    }

    QJsonObject apply(const QJsonObject &fields, const QList<QByteArray> &photos = {})
    {
        // A multipart upload with each photo as a part named "files".
        return client->upload("/payback/apply", fields, "files", photos);
    }

    // The id of a new case on the order's first line.
    QString claim(const QString &orderId, int status = 0, int type = 0)
    {
        const QJsonObject made = apply(application(orderId, status, type));
        // EXPECT rather than ASSERT, so the helper still returns an id text, possibly empty, when
        // the store refuses.
        EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        return idText(made["id"]);
    }

    QJsonObject caseCall(const QString &path, const QString &caseId, QJsonObject extra = {})
    {
        // sendMsg takes the case id under payUserId; the other case routes take it under id.
        extra.insert(path == "/payback/sendMsg" ? "payUserId" : "id", caseId);
        extra.insert("tokenContent", "device");
        return call(path, extra);
    }

    QJsonArray cases(int page = 1)
    {
        // Pages of 20 cases, the size the paging test relies on.
        return call("/payback/list",
                    {{"currentPage", QString::number(page)}, {"number", 20}, {"tokenContent", "d"}})["result"]
            .toArray();
    }

    void advanceCase(const QString &caseId, const QString &action)
    {
        staff("/_store/payback/advance", {{"id", caseId}, {"action", action}});
    }

    // A refund only of goods never received, for the whole of each line of the paid order.
    QStringList claimEveryLine(const QString &orderId)
    {
        QStringList made;
        for (const QJsonValue &line : detail(orderId)["result"].toArray()) {
            // Status 1, type 1 is a refund only of goods not received, which every line of a paid,
            // unshipped order accepts.
            const QJsonObject fields =
                application(orderId, line.toObject(), line.toObject()["count"].toString().toInt(), 1, 1);
            const QJsonObject answer = apply(fields);
            EXPECT_EQ(answer["status"].toInt(), 0) << answer["errorInfo"].toString().toStdString();
            made.append(idText(answer["id"]));
        }
        return made;
    }

    // What the case says was paid (实付金额) and what comes back, in fen.
    std::pair<qint64, qint64> amounts(const QString &caseId)
    {
        // The head of stepList carries both amounts as yuan text; fen converts them for exact
        // comparison.
        const QJsonObject head = caseCall("/payback/stepList", caseId)["result"].toObject();
        return {fen(head["price"].toString()), fen(head["paybackPrice"].toString())};
    }

    // The price of one piece of the SKU the orders of `count` pieces of the product take, in fen.
    qint64 unitFen(qint64 productId, int count = 1) { return fen(sku(productId, count).price); }

    static qint64 fen(const QString &yuan) { return platform::Money::ofYuanText(yuan).value().fen(); }
};

TEST_F(AfterSaleStoreTest, AClaimGoesFromApplicationToRefundAndTheOrderShowsIt)
{
    const QString orderId = receivedOrder(1021);
    // A picture that carries a page after its end, as a file made to be both.
    const QByteArray photo = pictureBytes(Qt::green) + "<script>alert(1)</script>";
    const QJsonObject made = apply(application(orderId), {photo});
    ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
    const QString caseId = idText(made["id"]);
    // Type 4 marks an order with a case under way; 5 (below) marks one refunded on every line; 2
    // is the received order left after a cancel.
    EXPECT_EQ(orderType(orderId), 4);

    start();  // what follows comes from the state
    const QJsonObject listed = cases().at(0).toObject();
    EXPECT_EQ(idText(listed["id"]), caseId);
    EXPECT_EQ(idText(listed["orderId"]), orderId);
    EXPECT_EQ(listed["stepName"].toString(), "等待审核");
    EXPECT_EQ(listed["isFinish"].toInt(), 0);
    EXPECT_TRUE(listed["applySn"].toString().startsWith("SH"));

    QJsonObject progress = caseCall("/payback/stepList", caseId);
    const QJsonObject head = progress["result"].toObject();
    EXPECT_EQ(head["applyType"].toInt(), 0);
    EXPECT_EQ(head["applyStatus"].toInt(), 0);
    EXPECT_EQ(head["source"].toInt(), 0);
    EXPECT_EQ(head["reason"].toString(), "商品质量问题");
    EXPECT_EQ(head["description"].toString(), "鞋底开胶了");
    const QByteArray served =
        client->call("GET", QUrl(head["imageUrls"].toArray().at(0).toString()).path()).body;
    EXPECT_TRUE(samePicture(served, photo));
    EXPECT_FALSE(served.contains("<script>")) << "the picture alone, drawn afresh";
    const QJsonArray opened = progress["stepList"].toArray();
    // An opened case starts with two steps, the shopper's and the store's.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0).toObject()["source"].toInt(), 1) << "the shopper's step";
    EXPECT_EQ(opened.at(1).toObject()["source"].toInt(), 0) << "the store's step";

    ASSERT_EQ(caseCall("/payback/sendMsg", caseId, {{"userStepContent", "什么时候处理？"}})["status"].toInt(),
              0);
    advanceCase(caseId, "approve");
    advanceCase(caseId, "refund");
    const QJsonArray steps = caseCall("/payback/stepList", caseId)["stepList"].toArray();
    // Five steps: the two opening ones, the shopper's message, the approval and the refund.
    ASSERT_EQ(steps.size(), 5);
    EXPECT_EQ(steps.at(2).toObject()["userStepContent"].toString(), "什么时候处理？");
    EXPECT_EQ(steps.at(4).toObject()["userStepName"].toString(), "退款成功");

    const QJsonObject result = caseCall("/payback/detail", caseId)["result"].toObject();
    EXPECT_EQ(result["isFinish"].toInt(), 1);
    // A return of received goods refunds the line's allPrice, which leaves out the order's
    // freight.
    EXPECT_EQ(result["paybackPrice"].toString(),
              detail(orderId)["result"].toArray().at(0).toObject()["allPrice"].toString())
        << "the goods come back without their freight";
    // Comparing against createTime − 1 accepts a finish in the same second as the creation.
    EXPECT_GT(result["finishTime"].toInteger(), result["createTime"].toInteger() - 1);
    EXPECT_EQ(cases().at(0).toObject()["isFinish"].toInt(), 1);
    EXPECT_EQ(orderType(orderId), 5) << "every line refunded";
}

TEST_F(AfterSaleStoreTest, ALineHasOneCaseUnderWayAndMayClaimAgainOnceItEnds)
{
    const QString orderId = receivedOrder(1002);
    const QString first = claim(orderId);
    // A second application on a line with a case under way is refused.
    EXPECT_EQ(apply(application(orderId))["errorInfo"].toString(), "该商品已有处理中的售后申请");

    // Cancelling returns the order to type 2. A cancelled case then counts as ended for both
    // cancel and sendMsg.
    ASSERT_EQ(caseCall("/payback/cancel", first, {{"orderId", orderId}})["status"].toInt(), 0);
    EXPECT_EQ(orderType(orderId), 2) << "back to where it was";
    EXPECT_EQ(caseCall("/payback/cancel", first)["errorInfo"].toString(), "售后已结束");
    EXPECT_EQ(caseCall("/payback/sendMsg", first, {{"userStepContent", "还在吗"}})["errorInfo"].toString(),
              "售后已结束");

    // Type 2 is an exchange, allowed now that the first case has ended.
    const QString second = claim(orderId, 0, 2);
    advanceCase(second, "approve");
    // Posted directly rather than through advanceCase because the store is expected to refuse this
    // one, answering status 1.
    EXPECT_EQ(
        client->post("/_store/payback/advance", {{"id", second}, {"action", "refund"}})["status"].toInt(), 1)
        << "an exchange is not refunded";
    advanceCase(second, "exchange");
    EXPECT_EQ(cases().at(0).toObject()["stepName"].toString(), "换货完成");
    EXPECT_EQ(orderType(orderId), 2);
    // Once the exchange is complete, the same line may be claimed again, this time for a refund
    // only.
    claim(orderId, 0, 1);
}

TEST_F(AfterSaleStoreTest, ARefundInTheShoppersOwnWordsTakesEightPhotos)
{
    const QString orderId = receivedOrder(1021);
    // Type 1 with received goods accepts a reason written by the shopper rather than one from the
    // list, with the full eight photos.
    QJsonObject fields = application(orderId, 0, 1);
    fields["reason"] = "袜子洗了一次就破洞";
    const QJsonObject made = apply(fields, QList<QByteArray>(8, pictureBytes(Qt::red)));
    ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
    const QJsonObject head = caseCall("/payback/stepList", idText(made["id"]))["result"].toObject();
    EXPECT_EQ(head["reason"].toString(), "袜子洗了一次就破洞");
    EXPECT_EQ(head["imageUrls"].toArray().size(), 8);
}

TEST_F(AfterSaleStoreTest, ClaimsAreRefusedByKindOrderStateAndFields)
{
    const QString received = receivedOrder(1021);
    const QString food = receivedOrder(1091);
    // A paid order that was never shipped, next to one received and one left unpaid.
    const QString paid = order(1002);
    ASSERT_EQ(pay(paid), "success");
    const QString unpaid = order(1021);
    const QByteArray photo = pictureBytes(Qt::gray);
    // Builds a valid application for the order, then overrides one field, so each case fails on
    // that field alone.
    const auto with = [&](const QString &orderId, const char *key, const QJsonValue &value, int status = 0) {
        QJsonObject fields = application(orderId, status);
        fields[key] = value;
        return fields;
    };
    // Each case holds a lambda, so its fields are read from the order's detail when the case runs.
    const struct {
        const char *name;
        std::function<QJsonObject()> fields;
        QList<QByteArray> photos;
        QString refusal;
    } cases[] = {
        {"goods not received, but the order was",
         [&] { return application(received, 1, 1); },
         {},
         "订单已签收，请选择“已收到货”"},
        {"goods received, but never shipped",
         [&] { return application(paid, 0, 0); },
         {},
         "订单还未发货，请选择“未收到货”"},
        {"an order not paid", [&] { return application(unpaid, 1, 1); }, {}, "订单当前不能申请售后"},
        {"food", [&] { return application(food); }, {}, "此商品不支持售后"},
        {"an exchange of goods never received",
         [&] { return with(paid, "applyType", "2", 1); },
         {},
         "售后类型不正确"},
        {"a reason of no list", [&] { return with(received, "reason", "就是不想要"); }, {}, "请选择原因"},
        {"no description",
         [&] { return with(received, "description", ""); },
         {},
         "申请描述应在1到200个字之间"},
        {"201 characters",
         [&] { return with(received, "description", QString(201, QChar(u'坏'))); },
         {},
         "申请描述应在1到200个字之间"},
        {"more than was bought", [&] { return with(received, "count", "9"); }, {}, "申请数量不正确"},
        {"another product", [&] { return with(received, "productId", 1002); }, {}, "订单中没有这件商品"},
        {"nine photos", [&] { return application(received); }, QList<QByteArray>(9, photo),
         "最多上传8张图片"},
        {"a refund's own reason of 41 characters",
         [&] {
             // A free reason for a refund only is accepted up to 40 characters, as this
             // 41-character one shows.
             QJsonObject fields = with(received, "reason", QString(41, QChar(u'坏')));
             fields["applyType"] = "1";
             return fields;
         },
         {},
         "请选择原因"},
        {"a refund with the picker's empty row",
         [&] {
             // The picker's placeholder row is refused even as a refund only's own reason.
             QJsonObject fields = with(received, "reason", "请选择原因");
             fields["applyType"] = "1";
             return fields;
         },
         {},
         "请选择原因"},
        {"no session", [&] { return with(received, "token", "stale"); }, {}, "登录已失效，请重新登录"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(apply(c.fields(), c.photos)["errorInfo"].toString(), c.refusal);
    }
    // No refusal may leave a case behind, nor move the received order away from type 2.
    EXPECT_TRUE(this->cases().isEmpty());
    EXPECT_EQ(orderType(received), 2);

    // Seven days after receipt the goods are the shopper's.
    advance(7 * 24 * 3600 + 1);
    // Seven days and one second after receipt, a claim on received goods is refused.
    EXPECT_EQ(apply(application(received))["errorInfo"].toString(), "已超过七天售后期限");
    // Goods that never came may still be claimed.
    claim(paid, 1, 1);

    const Shopper other = signUp("13912345678");
    // Another shopper asking for this case by its id is told it does not exist, as for an unknown
    // id.
    const QString mine = this->cases().at(0).toObject()["id"].toVariant().toString();
    QJsonObject theirs{{"id", mine}, {"token", other.token}, {"userId", QString::number(other.userId)}};
    EXPECT_EQ(client->post("/payback/stepList", theirs)["errorInfo"].toString(), "售后申请不存在");
    EXPECT_EQ(client->post("/payback/cancel", theirs)["errorInfo"].toString(), "售后申请不存在");
}

TEST_F(AfterSaleStoreTest, PhotosAreCountedAndSizedFromTheirHeadersBeforeAnyIsDecoded)
{
    const QString orderId = receivedOrder(1021);
    // Only the head of a PNG of the given size. The store can read its dimensions from it but
    // cannot decode it.
    const auto headerOnly = [](QSize pixels) { return pngHead(pictureBytes(Qt::red, pixels)); };
    const struct {
        const char *name;
        QList<QByteArray> photos;
        QString refusal;
    } cases[] = {
        {"nine parts that are no pictures at all", QList<QByteArray>(9, "no picture"), "最多上传8张图片"},
        {"a picture wider than the store takes", {headerOnly({4097, 1})}, "图片不能超过4096×4096像素"},
        {"a picture taller than the store takes",
         {pictureBytes(Qt::red), headerOnly({1, 4097})},
         "图片不能超过4096×4096像素"},
        {"a picture of the largest size that is not there",
         {headerOnly({4096, 1})},
         "请上传JPG、PNG或GIF图片"},
        {"more than two megabytes", {QByteArray(2 * 1024 * 1024 + 1, 'x')}, "图片不能超过2MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(apply(application(orderId), c.photos)["errorInfo"].toString(), c.refusal);
    }
    EXPECT_TRUE(this->cases().isEmpty());
}

// One account sends more avatars at once than it may have waiting while both of the lane's workers are
// busy: those past its bound are answered at once, and another shopper's claim from the same address
// still takes its turn.
TEST_F(AfterSaleStoreTest, PicturesPastAnAccountsBoundAreRefusedAtOnceAndOthersKeepTheirTurn)
{
    const QString orderId = receivedOrder(1021);
    const Shopper flooder = signUp("13912345678");
    // Both workers of the lane are held, so every picture sent next can only wait or be refused.
    PictureLaneHold hold(2);
    ASSERT_TRUE(hold.holdsAll());

    // Sends two more avatars than the bound, all from one account.
    const int bound = int(SlowWork::kPicturesPerCaller);
    Crowd avatars;
    for (int i = 0; i < bound + 2; ++i)
        avatars.upload(store->origin() + "/uploadImg",
                       {{"token", flooder.token}, {"userId", QString::number(flooder.userId)}}, "mFile",
                       {pictureBytes(Qt::blue, {64, 64})});
    // With the lane held, only the refused uploads can finish, so exactly two answers are
    // expected.
    ASSERT_TRUE(pumpUntil([&] { return avatars.finished() == 2; }));
    int busy = 0;
    for (const QJsonObject &answer : avatars.answers()) {
        // An empty answer is an upload still waiting; only the finished ones are checked here.
        if (answer.isEmpty()) continue;
        EXPECT_EQ(answer["status"].toInt(), 1);
        EXPECT_EQ(answer["errorInfo"].toString(), "图片处理繁忙，请稍后再试");
        ++busy;
    }
    EXPECT_EQ(busy, 2);

    // A claim from another shopper at the same address, queued while the lane is still held.
    Crowd claim;
    claim.upload(store->origin() + "/payback/apply", application(orderId), "files",
                 {pictureBytes(Qt::red, {16, 16})});
    // Released only after the claim is queued, so the claim must get its turn among the waiting
    // avatars.
    hold.release();
    ASSERT_TRUE(claim.waitForAll(10'000));
    const QJsonObject made = claim.answers().front();
    EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
    ASSERT_TRUE(avatars.waitForAll(10'000));
    int kept = 0;
    for (const QJsonObject &answer : avatars.answers()) kept += answer["status"] == 0 ? 1 : 0;
    // Every avatar within the bound is eventually processed and accepted.
    EXPECT_EQ(kept, bound);
}

TEST_F(AfterSaleStoreTest, EachKindHasItsOwnReasons)
{
    QSet<QString> seen;
    // The four valid pairs of applyStatus and applyType. Each must list at least three reasons,
    // and no two pairs may list the same ones.
    for (const auto &[status, type] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 1}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(status).arg(type).toStdString());
        // The forms send applyStatus as a number and applyType as a text or a number.
        const QJsonArray reasons =
            call("/payback/reasonList",
                 {{"applyStatus", status}, {"applyType", QString::number(type)}})["result"]
                .toArray();
        ASSERT_GE(reasons.size(), 3);
        const QString listed = QJsonDocument(reasons).toJson();
        EXPECT_FALSE(seen.contains(listed));
        seen.insert(listed);
    }
    // Goods not received with a return and refund is no valid kind, and a missing applyType is
    // refused too.
    EXPECT_EQ(call("/payback/reasonList", {{"applyStatus", 1}, {"applyType", 0}})["status"].toInt(), 1);
    EXPECT_EQ(call("/payback/reasonList", {{"applyStatus", 0}})["status"].toInt(), 1);
}

TEST_F(AfterSaleStoreTest, TheCaseListIsPagedNewestFirst)
{
    QStringList made;
    for (int i = 0; i < 21; ++i) {
        const QString orderId = order(1002);
        // Staff mark each order received, so it can be claimed with status 0.
        staff("/_store/order/state", {{"orderId", orderId}, {"state", "received"}});
        // Prepending keeps made newest first. The 60 seconds advanced between claims give each
        // case a later time than the one before.
        made.prepend(claim(orderId));
        advance(60);
    }
    QStringList listed;
    for (const QJsonValue &shown : cases(1)) listed.append(idText(shown.toObject()["id"]));
    // Page one holds the 20 newest; page two holds only the oldest, the first one made; page three
    // is empty.
    EXPECT_EQ(listed, made.mid(0, 20));
    ASSERT_EQ(cases(2).size(), 1);
    EXPECT_EQ(idText(cases(2).at(0).toObject()["id"]), made.last());
    EXPECT_TRUE(cases(3).isEmpty());
}

TEST_F(AfterSaleStoreTest, TheStoreMayRefundOfItsOwnAccord)
{
    const QString orderId = order(1051);
    ASSERT_EQ(pay(orderId), "success");
    // The store opens a refund on a paid order with no application from the shopper.
    const QJsonObject started =
        client->post("/_store/payback/start", {{"orderId", orderId}, {"reason", "商品缺货"}});
    ASSERT_EQ(started["status"].toInt(), 0);
    const QString caseId = idText(started["id"]);

    const QJsonObject head = caseCall("/payback/stepList", caseId)["result"].toObject();
    EXPECT_EQ(head["source"].toInt(), 1);
    EXPECT_EQ(head["reason"].toString(), "商品缺货");
    EXPECT_EQ(head["paybackPrice"].toString(), head["price"].toString()) << "all that was paid";
    // Source 1 marks a case the store started, which the shopper's cancel refuses with status 1.
    EXPECT_EQ(caseCall("/payback/cancel", caseId)["status"].toInt(), 1) << "the shopper cannot withdraw it";
    EXPECT_EQ(orderType(orderId), 4);
    advanceCase(caseId, "refund");
    EXPECT_EQ(orderType(orderId), 5);
}

// What a claim was paid is what its order was charged for the claimed goods: their price and postage
// less their share of the add-on offer (满100减20); goods the shopper has come back without postage.
TEST_F(AfterSaleStoreTest, AClaimIsPaidAndRefundedWhatItsOrderWasChargedForTheGoods)
{
    constexpr qint64 kOff = 2000;
    // In fen: kOff is the 20 yuan taken off at 100, kPostage the 10 yuan of postage.
    constexpr qint64 kPostage = 1000;  // of 1032 and 1021; 1128 has none
    using Amount = std::function<qint64(qint64 unit)>;
    const struct {
        const char *name;
        qint64 productId;
        int bought;
        int claimed;
        int status;  // 0 goods received, 1 not
        int type;    // 0 return and refund, 1 refund only
        Amount paid;
        Amount refund;
    } cases[] = {
        {"the offer on one line without postage", 1128, 1, 1, 0, 0, [](qint64 u) { return u - kOff; },
         [](qint64 u) { return u - kOff; }},
        {"the offer on goods with postage, never received", 1032, 2, 2, 1, 1,
         [](qint64 u) { return 2 * u + kPostage - kOff; }, [](qint64 u) { return 2 * u + kPostage - kOff; }},
        {"the offer on goods with postage, received: the postage stays", 1032, 2, 2, 0, 0,
         [](qint64 u) { return 2 * u + kPostage - kOff; }, [](qint64 u) { return 2 * u - kOff; }},
        {"one piece of two: half the goods after the offer, no postage", 1032, 2, 1, 0, 0,
         [](qint64 u) { return u - kOff / 2; }, [](qint64 u) { return u - kOff / 2; }},
        {"no offer, postage, never received", 1021, 1, 1, 1, 1, [](qint64 u) { return u + kPostage; },
         [](qint64 u) { return u + kPostage; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString orderId =
            c.status == 0 ? receivedOrder(c.productId, c.bought) : order(c.productId, c.bought);
        if (c.status == 1) {
            ASSERT_EQ(pay(orderId), "success");
        }
        const QJsonObject line = detail(orderId)["result"].toArray().at(0).toObject();
        const QJsonObject made = apply(application(orderId, line, c.claimed, c.status, c.type));
        ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        // The SKU depends on the count bought, so the unit price is looked up for the same count.
        const qint64 unit = unitFen(c.productId, c.bought);
        EXPECT_EQ(amounts(idText(made["id"])), std::pair(c.paid(unit), c.refund(unit)));
    }

    // The store's own refund gives back all that was paid for the line.
    const QString orderId = order(1128);
    ASSERT_EQ(pay(orderId), "success");
    const QJsonObject started = client->post("/_store/payback/start", {{"orderId", orderId}});
    ASSERT_EQ(started["status"].toInt(), 0);
    // 1128 has no postage, so the store's refund is the unit price less the whole offer.
    const qint64 paid = unitFen(1128) - kOff;
    EXPECT_EQ(amounts(idText(started["id"])), std::pair(paid, paid));
}

// The offer of an order of two lines is shared between them pro rata to their goods, in whole fen, the
// rest of the rounding on the last line: together they come back to what the order was charged.
TEST_F(AfterSaleStoreTest, TheLinesOfAnOrderComeBackTogetherToWhatItWasCharged)
{
    // Both of one vendor, both with the offer; only 1032 has postage.
    const QJsonObject made = create({line(1032, sku(1032)), line(1132, sku(1132))});
    ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
    const QString orderId = idText(made["orderId"]);
    ASSERT_EQ(pay(orderId), "success");
    const qint64 first = unitFen(1032);
    const qint64 second = unitFen(1132);
    // The first line's share of the offer, floored by integer division. For example, first 6000
    // and second 4000 give 1200, which leaves 800 for the second line.
    const qint64 firstShare = 2000 * first / (first + second);

    const QStringList claims = claimEveryLine(orderId);
    ASSERT_EQ(claims.size(), 2);
    // Both lines are claimed as not received, so the postage comes back on the first line, the one
    // with postage. The example gives 6000 + 1000 − 1200 = 5800 and 4000 − 800 = 3200.
    EXPECT_EQ(amounts(claims[0]).second, first + 1000 - firstShare);
    EXPECT_EQ(amounts(claims[1]).second, second - (2000 - firstShare));
    // Whatever the rounding, the two refunds add up to the goods plus postage less the whole
    // offer, 9000 in the example.
    EXPECT_EQ(amounts(claims[0]).second + amounts(claims[1]).second, first + second + 1000 - 2000);
    EXPECT_EQ(platform::Money::ofFen(amounts(claims[0]).second + amounts(claims[1]).second).yuan(),
              detail(orderId)["orderAllprice"].toString());
}

// Orders of several vendors paid in one charge: each claim gets its own order's part of the charge, and
// together no more than the charge.
TEST_F(AfterSaleStoreTest, OrdersPaidInOneChargeComeBackToTheirOwnPartOfIt)
{
    const QJsonObject made = create({line(1032, sku(1032)), line(1128, sku(1128))});
    // The create call answers with one id per vendor's order, joined with ':'.
    const QStringList orderIds = idText(made["orderId"]).split(':');
    ASSERT_EQ(orderIds.size(), 2) << "one order per vendor";
    const QJsonObject charge = prepare(orderIds.join(':'))["charge"].toObject();
    // The single charge covers both orders: the goods, 1032's postage, and one offer of 2000.
    EXPECT_EQ(charge["amount"].toInteger(), unitFen(1032) + 1000 + unitFen(1128) - 2000);
    ASSERT_EQ(report(charge, "success")["result"].toString(), "success");

    qint64 refunded = 0;
    for (const QString &orderId : orderIds) {
        SCOPED_TRACE(orderId.toStdString());
        const QStringList claims = claimEveryLine(orderId);
        ASSERT_EQ(claims.size(), 1);
        const auto [paid, refund] = amounts(claims[0]);
        EXPECT_EQ(platform::Money::ofFen(paid).yuan(), detail(orderId)["orderAllprice"].toString());
        // Refund-only claims on goods not received give back all that their order was paid, so the
        // refunds add up to the charge.
        EXPECT_EQ(refund, paid);
        refunded += refund;
    }
    EXPECT_EQ(refunded, charge["amount"].toInteger());
}

TEST_F(AfterSaleStoreTest, TheHelpPagesHostServesTheRules)
{
    // The help pages are served from the store's own host under this path.
    const HttpAnswer page = client->call("GET", "/pro/BBWebLive/index.html");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
    EXPECT_TRUE(QString::fromUtf8(page.body).contains("售后规则"));
    EXPECT_TRUE(page.body.contains("href=\"#/refund\"")) << "sections to walk through and back";
}

}  // namespace
