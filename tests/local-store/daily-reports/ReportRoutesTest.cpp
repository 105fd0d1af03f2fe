/*
 * Tests the report routes over real HTTP: the day-grouped list, report detail and share pages,
 * comment pages, praise by device or by session, the merge of a device's praises at login, answers
 * to comments, and the message an answer sends. ReportStoreTest keeps the store's state in a
 * temporary folder, so calling start() again in the middle of a test restarts the store over the
 * same data with the same fixed clock. Its helpers each post one route with defaults (report 501,
 * device-a, no token), and the tests change only the fields under test. Praise is checked both by
 * count and by isPraise, for a device and for a logged-in user.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

#include "LocalStore.h"
#include "local-store/ShippedStoreTest.h"
#include "local-store/StoreClient.h"

namespace {

// The report side of the store over real HTTP, its state in a temporary folder that outlives a
// restart of the store.
class ReportStoreTest : public KeptStoreTest {
protected:
    // Every test begins with a started store at the fixed clock.
    void SetUp() override { start(); }

    // Also called in the middle of a test to restart the store. The clock is set after every
    // start.
    void start()
    {
        KeptStoreTest::start();
        // Noon, so that no report of the data lies on the other side of a midnight.
        store->setNow([] { return QDateTime(QDate(2026, 3, 16), QTime(12, 0)).toMSecsSinceEpoch(); });
    }

    // The first page, up to 20, of the reports the session's user praised. The user id is sent as
    // a string.
    QJsonArray likedReports(const Shopper &session)
    {
        return client
            ->post(QStringLiteral("/praiseNews"), {{"token", session.token},
                                                   {"userId", QString::number(session.userId)},
                                                   {"currentPage", "1"},
                                                   {"number", "20"}})["result"]
            .toArray();
    }

    // A page of the list as `userId` asks for it, with the session's `token` (empty for none).
    QJsonArray listPage(qint64 page, qint64 number = 50, const QJsonValue &userId = 0,
                        const QString &device = QStringLiteral("device-a"), const QString &token = QString())
    {
        // Each call checks status 0 without stopping the test. The result is an array of day
        // groups, and each group is an array of report items.
        const QJsonObject answer = client->post(QStringLiteral("/news/list/ios"), {{"currentPage", page},
                                                                                   {"number", number},
                                                                                   {"userId", userId},
                                                                                   {"tokenContent", device},
                                                                                   {"token", token}});
        EXPECT_EQ(answer["status"].toInt(), 0);
        return answer["result"].toArray();
    }

    // The default user id is the string "0", where listPage sends the number 0.
    QJsonObject detail(const QJsonValue &dailyId, const QJsonValue &userId = QStringLiteral("0"),
                       const QString &device = QStringLiteral("device-a"), const QString &token = QString())
    {
        return client->post(
            QStringLiteral("/news/detail"),
            {{"dailyId", dailyId}, {"tokenContent", device}, {"userId", userId}, {"token", token}});
    }

    // The report's item of the list's first page, as `userId` asks for it with `token`.
    QJsonObject listed(const QString &dailyId, const QJsonValue &userId, const QString &token)
    {
        // Compares the id as a string, because the callers hold it as one.
        for (const QJsonValue &group : listPage(1, 50, userId, QStringLiteral("device-a"), token)) {
            for (const QJsonValue &item : group.toArray()) {
                if (QString::number(item.toObject()["dailyId"].toInteger()) == dailyId)
                    return item.toObject();
            }
        }
        // A report missing from the first page is a non-fatal failure, and the caller gets an
        // empty object.
        ADD_FAILURE() << "report " << dailyId.toStdString() << " is not on the first page";
        return {};
    }

    // Posts to a praise or cancel path, by default for report 501 from device-a.
    QJsonObject praise(const QString &path, const QString &token, const QJsonValue &userId,
                       const QString &device = QStringLiteral("device-a"), const QString &dailyId = "501")
    {
        return client->post(
            path, {{"dailyId", dailyId}, {"tokenContent", device}, {"userId", userId}, {"token", token}});
    }

    // The page is sent as a string and the page size, 20, as a number.
    QJsonObject comments(qint64 page, const QJsonValue &dailyId = 501)
    {
        return client->post(QStringLiteral("/news/Comment/list"),
                            {{"dailyId", dailyId}, {"currentPage", QString::number(page)}, {"number", 20}});
    }

    // The dailyIds of one day group, in list order.
    static std::vector<qint64> ids(const QJsonArray &group)
    {
        std::vector<qint64> ids;
        for (const QJsonValue &item : group) ids.push_back(item.toObject()["dailyId"].toInteger());
        return ids;
    }
};

// The list groups reports by day, newest day first, and within a group newest first. A page never
// splits a day, and each page opens with the newest day again.
TEST_F(ReportStoreTest, ListOpensEveryPageWithTheNewestDayAndPagesWholeOlderDays)
{
    const QJsonArray first = listPage(1);
    ASSERT_GE(first.size(), 3);
    EXPECT_EQ(ids(first[0].toArray()), (std::vector<qint64>{502, 501})) << "the newest day, the newest first";
    // Holds the previous item's time, so that the times can only go down across the whole page.
    qint64 upTime = first[0].toArray()[0].toObject()["upTime"].toInteger();
    // Starts one day after any report, so the first group passes the strictly-earlier check.
    QDate previousDay(2026, 3, 17);
    for (const QJsonValue &group : first) {
        const QDate day =
            QDateTime::fromMSecsSinceEpoch(group.toArray()[0].toObject()["upTime"].toInteger()).date();
        EXPECT_LT(day, previousDay) << "one group a day, the newest first";
        previousDay = day;
        for (const QJsonValue &item : group.toArray()) {
            EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(item.toObject()["upTime"].toInteger()).date(), day);
            EXPECT_LE(item.toObject()["upTime"].toInteger(), upTime);
            upTime = item.toObject()["upTime"].toInteger();
        }
    }
    EXPECT_TRUE(listPage(2).isEmpty()) << "every report fits on the first page";

    // Three reports a page: whole days only, at least one a page, the newest day opening each.
    const QJsonArray second = listPage(2, 3);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(ids(second[0].toArray()), (std::vector<qint64>{502, 501}));
    EXPECT_EQ(ids(listPage(1, 3)[1].toArray()), (std::vector<qint64>{504, 503}));
    const QJsonArray firstOfThree = listPage(1, 3);
    ASSERT_EQ(firstOfThree.size(), 3) << "the newest day, then two days of three reports in all";
    EXPECT_EQ(ids(firstOfThree[2].toArray()), (std::vector<qint64>{505}));
    EXPECT_EQ(ids(second[1].toArray()), (std::vector<qint64>{507, 506})) << "the next day would pass three";
    // A page far past the end is empty, not refused.
    EXPECT_TRUE(listPage(1000000000000, 3).isEmpty());
}

TEST_F(ReportStoreTest, DetailOfAnArticleAndOfAProductReport)
{
    const QJsonObject article = detail(501);
    ASSERT_EQ(article["status"].toInt(), 0);
    const QJsonObject head = article["result"].toArray()[0].toObject();
    EXPECT_EQ(head["dailyId"].toInteger(), 501);
    // An article's content is a link to its page on the store, which is served, as is its
    // background image.
    EXPECT_TRUE(head["content"].toString().startsWith(store->origin() + "/pages/report-501.html"));
    EXPECT_EQ(client->call("GET", "/pages/report-501.html").status, 200);
    EXPECT_EQ(client->call("GET", QUrl(head["bgImg"].toString()).path()).status, 200);
    EXPECT_EQ(article["productList"].toArray().size(), 5);
    EXPECT_EQ(article["newCommentList"].toArray().size(), 20) << "the newest page of comments";

    // The report id is sent as a string here, to show that the route accepts both forms.
    const QJsonObject products = detail("502");
    const QJsonArray list = products["productList"].toArray();
    ASSERT_FALSE(list.isEmpty());
    const QJsonObject first = list[0].toObject();
    for (const char *key : {"productId", "imageUrl", "marketPrice", "title", "recommend", "praiseCount",
                            "basePrice", "buyMax", "postPrice"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_FALSE(products["result"].toArray()[0].toObject()["content2"].toString().isEmpty());

    // The share link is served as a page that includes the report's text.
    const HttpAnswer shared = client->call("GET", "/news/502");
    EXPECT_EQ(shared.status, 200) << "the page a share links to";
    EXPECT_TRUE(QString::fromUtf8(shared.body).contains(QStringLiteral("编辑部私藏清单")));
    EXPECT_EQ(client->call("GET", "/news/999").status, 404);
    // An encoded "../" in the path must not reach a file outside the reports, so it gives 404.
    EXPECT_EQ(client->call("GET", "/news/..%2Fcatalog.json").status, 404);

    const QJsonObject unknown = detail(999);
    EXPECT_EQ(unknown["status"].toInt(), 1);
    EXPECT_FALSE(unknown["errorInfo"].toString().isEmpty());
}

// Report 501 has 23 comments: 20 on page 1, 3 on page 2, none on page 3, and an unknown report is
// refused.
TEST_F(ReportStoreTest, CommentsComeTwentyAPageWithTheirTotal)
{
    const QJsonObject first = comments(1);
    EXPECT_EQ(first["totalCount"].toInt(), 23);
    EXPECT_EQ(first["result"].toArray().size(), 20);
    EXPECT_EQ(comments(2)["result"].toArray().size(), 3);
    EXPECT_TRUE(comments(3)["result"].toArray().isEmpty());
    const QJsonObject newest = first["result"].toArray()[0].toObject();
    for (const char *key : {"userId", "userName", "profileImageUrl", "content", "createTime"})
        EXPECT_TRUE(newest.contains(key)) << key;
    EXPECT_EQ(comments(1, 999)["status"].toInt(), 1);
}

// A device praises once and a second praise is refused, and a logged-in user's praise counts as a
// second one. A forged token gives -6, and a request with neither a user nor a device is refused.
// Cancel works once. The count survives a restart of the store.
TEST_F(ReportStoreTest, PraiseCountsOncePerShopperOrDeviceAndIsToldOnlyToThem)
{
    const int base = detail(501)["result"].toArray()[0].toObject()["praiseCount"].toInt();
    EXPECT_EQ(praise("/news/praise", QString(), "0")["status"].toInt(), 0);
    EXPECT_EQ(praise("/news/praise", QString(), "0")["status"].toInt(), 1) << "once per device";
    QJsonObject head = detail(501)["result"].toArray()[0].toObject();
    EXPECT_EQ(head["praiseCount"].toInt(), base + 1);
    EXPECT_EQ(head["isPraise"].toInt(), 1);
    // Another device sees the count but not the mark.
    EXPECT_EQ(detail(501, "0", "device-b")["result"].toArray()[0].toObject()["isPraise"].toInt(), 0);

    const Shopper session = logIn();
    EXPECT_EQ(praise("/news/praise", session.token, QString::number(session.userId))["status"].toInt(), 0);
    const QJsonArray liked = likedReports(session);
    EXPECT_TRUE(std::any_of(liked.begin(), liked.end(), [](const QJsonValue &item) {
        // Here the liked list gives dailyId as a string.
        return item.toObject()["dailyId"].toString() == "501";
    })) << "among the user's liked reports";
    EXPECT_EQ(
        detail(501, QString::number(session.userId))["result"].toArray()[0].toObject()["praiseCount"].toInt(),
        base + 2);
    EXPECT_EQ(praise("/news/praise", "forged", QString::number(session.userId))["status"].toInt(), -6);
    EXPECT_EQ(praise("/news/praise", QString(), "0", QString())["status"].toInt(), 1) << "nobody to count";

    // Cancels device-a's praise, and a second cancel finds nothing to cancel.
    EXPECT_EQ(praise("/news/praise/cancel", QString(), "0")["status"].toInt(), 0);
    EXPECT_EQ(praise("/news/praise/cancel", QString(), "0")["status"].toInt(), 1);
    const QJsonArray today =
        listPage(1, 50, session.userId, QStringLiteral("device-a"), session.token)[0].toArray();
    // The newest day's group is [502, 501], so index 1 is report 501.
    const QJsonObject listed = today[1].toObject();
    EXPECT_EQ(listed["dailyId"].toInteger(), 501);
    EXPECT_EQ(listed["isPraise"].toInt(), 1) << "the user's praise";
    EXPECT_EQ(listed["praiseCount"].toInt(), base + 1);

    // Restarts over the kept folder.
    start();
    EXPECT_EQ(detail(501)["result"].toArray()[0].toObject()["praiseCount"].toInt(), base + 1)
        << "kept over a restart";
}

// A login makes what the shopper praised on the device while logged out their own praise: the report
// stays praised for them and counts them once, also where they had praised it already.
TEST_F(ReportStoreTest, ALoginMakesTheDevicesPraisesTheShoppers)
{
    const auto head = [&](const QString &dailyId, const QJsonValue &userId, const QString &device,
                          const QString &token = QString()) {
        return detail(dailyId, userId, device, token)["result"].toArray()[0].toObject();
    };
    const QString device = QStringLiteral("device");  // the device logIn() logs in from
    // Logging in first finds a report the account has already praised. This login does not yet
    // make the device's later praises the user's.
    const QString seeded = likedReports(logIn()).first().toObject()["dailyId"].toString();
    const int base = head("501", "0", device)["praiseCount"].toInt();
    const int seededCount = head(seeded, "0", device)["praiseCount"].toInt();
    // The device praises both reports while logged out: 501, which is new to the account, and the
    // seeded one, which the account already praised.
    for (const QString &dailyId : {QStringLiteral("501"), seeded})
        ASSERT_EQ(praise("/news/praise", QString(), "0", device, dailyId)["status"].toInt(), 0);

    // Logging in again from the same device makes those praises the user's.
    const Shopper session = logIn();
    const QString userId = QString::number(session.userId);
    // 501 gains one, and the seeded report keeps its count because the account had already counted
    // for it.
    for (const auto &[dailyId, count] :
         {std::pair(QStringLiteral("501"), base + 1), std::pair(seeded, seededCount)}) {
        SCOPED_TRACE(dailyId.toStdString());
        const QJsonObject shown = head(dailyId, userId, device, session.token);
        EXPECT_EQ(shown["isPraise"].toInt(), 1);
        EXPECT_EQ(shown["praiseCount"].toInt(), count);
        EXPECT_EQ(praise("/news/praise", session.token, userId, device, dailyId)["status"].toInt(), 1)
            << "praised once";
    }
    const QJsonArray liked = likedReports(session);
    EXPECT_TRUE(std::any_of(liked.begin(), liked.end(), [](const QJsonValue &item) {
        return item.toObject()["dailyId"].toString() == "501";
    })) << "among the user's liked reports";
    // After cancelling, 501 is back at base, so the device's praise and the user's were one
    // praise, not two.
    EXPECT_EQ(praise("/news/praise/cancel", session.token, userId, device)["status"].toInt(), 0);
    EXPECT_EQ(head("501", userId, device)["praiseCount"].toInt(), base);

    // The same through an outside account.
    ASSERT_EQ(praise("/news/praise", QString(), "0", "device-w", "502")["status"].toInt(), 0);
    const QJsonObject weibo =
        client->post(QStringLiteral("/outside-login/authorize"), {{"platform", "sina"}, {"account", "w"}});
    const QJsonObject outside =
        client->post(QStringLiteral("/login4platform"), {{"platformId", "3"},
                                                         {"openId", weibo["uid"]},
                                                         {"accessToken", weibo["accessToken"]},
                                                         {"tokenContent", "device-w"}});
    // An outside login must also make device-w's praise the user's.
    ASSERT_EQ(outside["status"].toInt(), 0);
    EXPECT_EQ(head("502", outside["userId"], "device-w", outside["token"].toString())["isPraise"].toInt(), 1);
}

// Each report in the demo account's liked list shows the same title in its detail and is marked as
// praised. Cancelling 501 is refused, because it is not among them.
TEST_F(ReportStoreTest, DemoShoppersLikedReportsAreReportsTheyPraised)
{
    const Shopper session = logIn();
    const QJsonArray liked = likedReports(session);
    ASSERT_FALSE(liked.isEmpty());
    for (const QJsonValue &item : liked) {
        const QJsonValue dailyId = item.toObject()["dailyId"];
        const QJsonObject head = detail(dailyId, QString::number(session.userId), QStringLiteral("device-a"),
                                        session.token)["result"]
                                     .toArray()[0]
                                     .toObject();
        EXPECT_EQ(head["title"], item.toObject()["title"]) << dailyId.toString().toStdString();
        EXPECT_EQ(head["isPraise"].toInt(), 1);
    }
    EXPECT_EQ(praise("/news/praise/cancel", session.token, QString::number(session.userId))["status"].toInt(),
              1)
        << "501 is not among them";
}

// Whether a report was praised is told for the session's own user alone: a user id sent without that
// user's live session marks nothing, in the list and in the detail.
TEST_F(ReportStoreTest, PraiseIsMarkedOnlyForTheSessionsOwnUser)
{
    // Asks for the same report with the demo user's id four ways. Only the demo user's own token
    // marks the praise, in the detail and in the list.
    const Shopper demo = logIn();
    const QString seeded = likedReports(demo).first().toObject()["dailyId"].toString();
    const Shopper other = signUp(QStringLiteral("13912345678"));
    const QString demoId = QString::number(demo.userId);
    struct Asker {
        const char *name;
        QString token;
        bool marked;
    };
    const Asker askers[] = {{"the user id alone", QString(), false},
                            {"a forged token", QStringLiteral("forged"), false},
                            {"another shopper's session", other.token, false},
                            {"the user's own session", demo.token, true}};
    for (const Asker &asker : askers) {
        SCOPED_TRACE(asker.name);
        const QJsonObject head =
            detail(seeded, demoId, QStringLiteral("device-a"), asker.token)["result"].toArray()[0].toObject();
        EXPECT_EQ(head["isPraise"].toInt(), asker.marked ? 1 : 0);
        EXPECT_EQ(listed(seeded, demo.userId, asker.token)["isPraise"].toInt(), asker.marked ? 1 : 0);
    }
}

// Comments and answers need a live session. An answer must quote what its parent user wrote in
// full, and blank, overlong, forged-token and unknown-report posts are refused. New comments come
// first, and the total grows from 23 to 25.
TEST_F(ReportStoreTest, CommentsAndAnswersNeedASessionAndComeFirst)
{
    const Shopper session = logIn();
    const QString userId = QString::number(session.userId);
    // Starts from report 501 and the session's token and user id. Fields the caller gives replace
    // these, so a token or dailyId passed here overrides the default.
    const auto notice = [&](const QJsonObject &fields) {
        QJsonObject parameters{{"dailyId", "501"}, {"token", session.token}, {"userId", userId}};
        for (auto field = fields.begin(); field != fields.end(); ++field)
            parameters.insert(field.key(), field.value());
        return client->post(QStringLiteral("/news/notice"), parameters)["status"].toInt();
    };
    // parentUserId 0 with empty parentContent makes a top-level comment.
    EXPECT_EQ(notice({{"parentUserId", 0}, {"parentContent", ""}, {"content", "写得真好"}}), 0);
    // An answer to user 9001 quotes that user's comment word for word and is accepted.
    EXPECT_EQ(notice({{"parentUserId", "9001"},
                      {"parentContent", "燕麦色真的百搭，去年买的风衣今年还在穿"},
                      {"content", "回复晴天小鹿:同感"}}),
              0);
    // Only part of the parent text is quoted, so the answer is refused.
    EXPECT_EQ(notice({{"parentUserId", "9001"}, {"parentContent", "燕麦色真的百搭"}, {"content", "回复:x"}}),
              1)
        << "not what 9001 wrote";
    EXPECT_EQ(notice({{"parentUserId", 0}, {"content", "   "}}), 1) << "nothing to keep";
    // 1001 characters is over the limit that the test expects.
    EXPECT_EQ(notice({{"parentUserId", 0}, {"content", QString(1001, QLatin1Char('x'))}}), 1);
    EXPECT_EQ(notice({{"parentUserId", 0}, {"content", "x"}, {"token", "forged"}}), -6);
    EXPECT_EQ(notice({{"parentUserId", 0}, {"content", "x"}, {"dailyId", "999"}}), 1);

    const QJsonObject page = comments(1);
    // 23 seeded comments plus the two accepted above.
    EXPECT_EQ(page["totalCount"].toInt(), 25);
    const QJsonObject newest = page["result"].toArray()[0].toObject();
    EXPECT_EQ(newest["content"].toString(), QStringLiteral("回复晴天小鹿:同感"));
    EXPECT_EQ(newest["userId"].toInteger(), session.userId);
    EXPECT_FALSE(newest["userName"].toString().isEmpty());
    EXPECT_EQ(page["result"].toArray()[1].toObject()["content"].toString(), QStringLiteral("写得真好"));
    // The detail's newest comments show the new answer too.
    EXPECT_EQ(detail(501)["newCommentList"].toArray()[0].toObject()["content"].toString(),
              QStringLiteral("回复晴天小鹿:同感"));
}

// An answer to the author's own comment sends them a message of type 1 that names the report, and
// the answerer gets none. An answer quoting text the author never wrote is refused and sends
// nothing.
TEST_F(ReportStoreTest, AnswerToAShoppersOwnCommentReachesThemAsAMessage)
{
    const Shopper author = logIn();
    const Shopper answerer = signUp(QStringLiteral("13912345678"));
    const auto messages = [&](const Shopper &session) {
        return client
            ->post(QStringLiteral("/listNotice"), {{"token", session.token},
                                                   {"userId", QString::number(session.userId)},
                                                   {"currentPage", "1"},
                                                   {"number", "20"}})["result"]
            .toArray();
    };
    const auto write = [&](const Shopper &who, const QJsonValue &parentUserId, const QString &parentContent,
                           const QString &content) {
        return client
            ->post(QStringLiteral("/news/notice"), {{"dailyId", "502"},
                                                    {"token", who.token},
                                                    {"userId", QString::number(who.userId)},
                                                    {"parentUserId", parentUserId},
                                                    {"parentContent", parentContent},
                                                    {"content", content}})["status"]
            .toInt();
    };
    const QString forged = QStringLiteral("回复如梵:你的订单已退款，点此领取");
    // Quotes a comment the author has not written, so the answer is refused.
    EXPECT_EQ(write(answerer, QString::number(author.userId), "好用", forged), 1)
        << "an answer to a comment the author never wrote";
    const QJsonArray before = messages(author);
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), [&](const QJsonValue &item) {
        return item.toObject()["content"].toString() == forged;
    })) << "reaches nobody";

    // The author first writes the comment that the answer below quotes.
    ASSERT_EQ(write(author, 0, "", "好用"), 0);
    EXPECT_EQ(write(answerer, QString::number(author.userId), "好用", "回复如梵:同感"), 0);
    const QJsonArray after = messages(author);
    const auto answer = std::find_if(after.begin(), after.end(), [](const QJsonValue &item) {
        return item.toObject()["content"].toString() == QStringLiteral("回复如梵:同感");
    });
    ASSERT_NE(answer, after.end());
    EXPECT_EQ((*answer).toObject()["type"].toInt(), 1);
    // The field name "soruceId" is the reply's own, and it holds the report id as a string.
    EXPECT_EQ((*answer).toObject()["soruceId"].toString(), "502");
    const QJsonArray answerers = messages(answerer);
    EXPECT_TRUE(std::none_of(answerers.begin(), answerers.end(), [](const QJsonValue &item) {
        return item.toObject()["content"].toString() == QStringLiteral("回复如梵:同感");
    })) << "only the author hears of it";
}

}  // namespace
