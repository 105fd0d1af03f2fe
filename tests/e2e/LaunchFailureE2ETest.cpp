#include <gtest/gtest.h>

#include <QTcpServer>

#include "platform/http/HttpClient.h"

#include "home/HomeFeedEmptyView.h"
#include "home/RPHomeViewController.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"

namespace {

// The client started when it cannot reach its store: whatever the reason, the shopper gets one alert
// with the reason and a home feed that says it did not load, never a stack of alerts over a skeleton
// of blocks.
class LaunchFailureE2ETest : public LaunchedClientTest {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        startLocalStore();
    }

    void TearDown() override
    {
        platform::reachability::setForcedOffline(false);
        LaunchedClientTest::TearDown();
    }

    static quint16 closedPort()
    {
        QTcpServer server;
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        return server.serverPort();  // closed again when the server goes
    }

    // The home feed once the start screen has handed over to the tabs.
    std::shared_ptr<RPHomeViewController> homeFeed()
    {
        advance(RPStartViewController::kHoldDuration);
        const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
        const auto navigation = tabFrame ? shownNavigation(*tabFrame) : nullptr;
        return navigation ? std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController())
                          : nullptr;
    }
};

TEST_F(LaunchFailureE2ETest, EachWayOfMissingTheStoreGivesOneAlertAndTheEmptyFeed)
{
    const QString unwell = QStringLiteral("如梵菌身体有点不适，需要休息一会儿~");
    const QString storePort = QString::number(localStore->port());
    struct Case {
        const char *name;
        QString host;
        bool offline;
        QString message;
    };
    const Case cases[] = {
        {"store-down", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()), false, unwell},
        {"unresolvable-host", QStringLiteral("http://no-such-host.invalid:8765"), false, unwell},
        {"settings-with-https-for-the-store", QStringLiteral("https://127.0.0.1:") + storePort, false,
         unwell},
        {"settings-with-a-path-the-store-lacks", localStore->origin() + QStringLiteral("/api"), false,
         unwell},
        {"offline", localStore->origin(), true, QStringLiteral("请检查网络哦亲")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pointHostsAt(c.host);
        platform::reachability::setForcedOffline(c.offline);
        launchClient();
        const auto feed = homeFeed();
        ASSERT_TRUE(feed);
        ASSERT_TRUE(pumpUntil([&] { return feed->emptyView() != nullptr; }, 15000));
        // The start screen's, the feed's and the flash sale's requests all fail; let every answer land.
        pumpUntil([] { return false; }, 300);
        advance(0.5);  // the alert's fade-in
        window().layoutIfNeeded();

        EXPECT_EQ(alertMessages(), QStringList{c.message});
        EXPECT_EQ(feed->colletionView()->numberOfSections(), 0) << "no blocks to tap";
        expectPicture(QStringLiteral("launch-failure-") + QLatin1String(c.name));
        ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
        advance(0.5);
        EXPECT_TRUE(alertMessages().isEmpty());
        if (c.offline) expectPicture(QStringLiteral("launch-failure-empty-feed"));

        closeClient();
    }
}

}  // namespace
