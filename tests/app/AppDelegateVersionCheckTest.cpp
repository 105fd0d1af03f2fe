/*
 * Tests the delegate's update check. It reads a verdict from "/ios/version" (0 none, 1 forced, 2
 * optional) and the published version from "/lookup", both routed in the test store. It compares
 * the running version with the published one number by number, and only a newer published version
 * with verdict 1 or 2 brings an alert. A forced update keeps reminding on a timer while in the
 * foreground. isVersion is what the harness polls: it is set to -1 before a check and awaited
 * until it equals the verdict. The last test covers the promotion request to "/ad2".
 */
#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"
#include "platform/services/UrlOpener.h"

#include "ui/base/MyTool.h"

#include "ClientTestBase.h"

namespace {

using platform::Value;

class VersionCheckTest : public ClientTestBase {
protected:
    void SetUp() override
    {
        ClientTestBase::SetUp();
        // The launch's own check (no verdict from this store) ends before the tests give theirs.
        delegate->isVersion = -1;
        ASSERT_TRUE(pumpUntil([this] { return delegate->isVersion == 0; }));
    }

    // The server's verdict and the version the app store publishes; then the check, waited for.
    void check(qint64 verdict, const QString &published)
    {
        Value answer;
        answer.insert(QStringLiteral("status"), 0);
        answer.insert(QStringLiteral("result"), verdict);
        store.route(QStringLiteral("/ios/version"), answer);
        Value result;
        result.insert(QStringLiteral("version"), published);
        Value lookup;
        lookup.insert(QStringLiteral("results"), Value::Array{result});
        // The lookup answer is served as raw JSON with a text/javascript type and one entry in
        // "results".
        store.route(QStringLiteral("/lookup"), TestReply::raw(200, "text/javascript", lookup.toJson()));
        delegate->isVersion = -1;
        delegate->getiOSVersionNetWork();
        // The check writes the verdict into isVersion when it completes, so equality means the
        // alert decision has already been made.
        ASSERT_TRUE(pumpUntil([this, verdict] { return delegate->isVersion == verdict; }));
    }

    void TearDown() override
    {
        // setCurrent is static and its value outlives a test, so the build's own version is put
        // back before the next one.
        platform::AppInfo::setCurrent(platform::AppInfo::build());
        ClientTestBase::TearDown();
    }

    static int storePagesOpened() { return int(platform::UrlOpener::shared().openedUrls().size()); }
};

TEST_F(VersionCheckTest, OnlyANewerPublishedVersionIsOffered)
{
    const struct {
        const char *name;
        qint64 verdict;
        QString published;
        QString title;  // empty: no alert
    } rows[] = {
        {"forced, same version", 1, QStringLiteral("2.3.0"), QString()},
        {"forced, same version written shorter", 1, QStringLiteral("2.3"), QString()},
        {"forced, the store's is older: never told to update", 1, QStringLiteral("2.2.9"), QString()},
        {"forced, newer by number, 10 after 3", 1, QStringLiteral("2.10"), QStringLiteral("检测到最新版本")},
        {"optional, newer", 2, QStringLiteral("2.4.0"), QStringLiteral("检测到新版本")},
        {"no verdict, newer", 0, QStringLiteral("3.0.0"), QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        check(row.verdict, row.published);
        const auto alerts = visibleAlerts();
        if (row.title.isEmpty()) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts.front()->title(), row.title);
        }
        closeAlerts();
    }
}

// The client compares the version it runs as, whatever that is, number by number with the store's.
TEST_F(VersionCheckTest, TheRunningVersionIsComparedNumberByNumber)
{
    const struct {
        const char *name;
        QString running;
        qint64 verdict;
        QString published;
        QString title;  // empty: no alert
    } rows[] = {
        {"optional, the store's is newer", "1.2", 2, "1.3", "检测到新版本"},
        {"forced, the same written longer", "1.2.0", 1, "1.2", QString()},
        {"forced, the running one is newer", "1.3", 1, "1.2", QString()},
        {"forced, 10 after 9", "1.9", 1, "1.10", "检测到最新版本"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row runs as its own version, with build "100", before the check.
        platform::AppInfo::setCurrent({row.running, QStringLiteral("100")});
        check(row.verdict, row.published);
        const auto alerts = visibleAlerts();
        ASSERT_EQ(alerts.size(), row.title.isEmpty() ? 0u : 1u);
        if (!row.title.isEmpty()) {
            EXPECT_EQ(alerts.front()->title(), row.title);
        }
        closeAlerts();
    }
}

TEST_F(VersionCheckTest, TheOptionalUpdateOpensTheStorePageOnlyOnRequest)
{
    check(2, QStringLiteral("2.4.0"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("亲，如梵君更新了新版本赶紧试一下吧")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("残忍拒绝")));
    EXPECT_EQ(storePagesOpened(), 0);

    check(2, QStringLiteral("2.4.0"));
    EXPECT_TRUE(tapAlertButton(QStringLiteral("立即更新")));
    ASSERT_EQ(storePagesOpened(), 1);
    // The store page opened is the app's page, identified by its id in the path.
    EXPECT_EQ(platform::UrlOpener::shared().openedUrls().front().path(), QStringLiteral("/app/id1000000001"));
}

TEST_F(VersionCheckTest, AForcedUpdateRemindsEveryFifteenSecondsAfterReturningAndEachReminderGoesAfterTen)
{
    check(1, QStringLiteral("2.4.0"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("现版本太低无法使用,请前往更新")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("立即更新")));
    EXPECT_EQ(storePagesOpened(), 1);

    delegate->applicationDidEnterBackground();
    delegate->applicationWillEnterForeground();
    // Reminders start a full kReminderInterval after returning: 0.1 s before it none is shown, 0.1
    // s after it one is.
    advance(AppDelegate::kReminderInterval - 0.1);
    EXPECT_TRUE(visibleAlerts().empty());
    advance(0.2);
    ASSERT_EQ(visibleAlerts().size(), 1u);
    advance(AppDelegate::kReminderShownFor + 0.5);
    EXPECT_TRUE(visibleAlerts().empty()) << "closed by itself";
    EXPECT_EQ(storePagesOpened(), 1) << "a reminder closing by itself opens nothing";

    // The next one; a tap on it within its ten seconds opens the store page.
    advance(AppDelegate::kReminderInterval - AppDelegate::kReminderShownFor);
    ASSERT_EQ(visibleAlerts().size(), 1u);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("立即更新")));
    EXPECT_EQ(storePagesOpened(), 2);

    // In the background the reminder pauses.
    delegate->applicationDidEnterBackground();
    // Three whole intervals in the background bring no reminder.
    advance(3 * AppDelegate::kReminderInterval);
    EXPECT_TRUE(visibleAlerts().empty());
}

TEST_F(VersionCheckTest, ThePromotionCallGoesOutOncePerInstalledBuild)
{
    // The launch sends one "/ad2" request with the device UDID and a 36-character idfa, the length
    // of a UUID in text.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/ad2"), 1));
    const RecordedRequest call = store.lastRequest(QStringLiteral("/ad2"));
    EXPECT_EQ(call.query(QStringLiteral("tokenContent")), MyTool::UDID());
    EXPECT_EQ(call.query(QStringLiteral("idfa")).size(), 36);

    delegate->appPopularizeNetWork();
    platform::UserDefaults::standard().set(QStringLiteral("VersionInSandBox"), QStringLiteral("229"));
    delegate->appPopularizeNetWork();
    ASSERT_TRUE(waitForRequests(QStringLiteral("/ad2"), 2));
    // Pumping 100 ms with a condition that never holds lets any late request arrive; of the two
    // calls above, only one added a request.
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(store.requests(QStringLiteral("/ad2")).size(), 2u)
        << "the second launch of one build asks nothing";
}

}  // namespace
