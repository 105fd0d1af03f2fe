#include <gtest/gtest.h>

#include <memory>

#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"

#include "ui/shared/RPHtmlViewController.h"

#include "ClientTestBase.h"
#include "support/LogCapture.h"

namespace {

using platform::Value;

constexpr int kLoadTimeoutMs = 20000;

// The client's first web page, in a client whose browser engine has not started yet: each test here
// runs in a process of its own.
class FirstWebPageTest : public ClientTestBase {
protected:
    void SetUp() override
    {
        ClientTestBase::SetUp();
        // The real page screen, in place of the stand-in.
        RPHtmlViewController::registerScene();
        store.route(QStringLiteral("/pages/spring.html"),
                    TestReply::raw(200, "text/html; charset=utf-8",
                                   QStringLiteral("<html><body><h1>春季焕新</h1></body></html>").toUtf8()));
    }

    Value activityPush() const
    {
        Value push;
        Value aps;
        aps.insert(QStringLiteral("alert"), QStringLiteral("春季焕新季开始了"));
        push.insert(QStringLiteral("aps"), aps);
        push.insert(QStringLiteral("activity"), store.url(QStringLiteral("/pages/spring.html")));
        return push;
    }

    std::shared_ptr<RPHtmlViewController> pageScreen() const
    {
        return std::dynamic_pointer_cast<RPHtmlViewController>(navigation->topViewController());
    }

    static bool loaded(const RPHtmlViewController &page)
    {
        return page.webView->url().isValid() && !page.webView->isLoading();
    }
};

// Qt's share of drawing contexts with the engine is set up when the engine starts, without asking Qt
// for what it takes only before the application object is made.
TEST_F(FirstWebPageTest, TheFirstPageOpensWithoutAWarningAboutTheApplicationsAttributes)
{
    LogCapture log;
    delegate->isFirstGround = false;  // opened from the notification centre: no question first
    delegate->didReceiveRemoteNotification(activityPush());
    const auto page = pageScreen();
    ASSERT_TRUE(page);
    advance(1);
    ASSERT_TRUE(pumpUntil([&] { return loaded(*page); }, kLoadTimeoutMs));
    EXPECT_TRUE(platform::WebEngine::shared().isStarted());
    EXPECT_FALSE(log.has({QStringLiteral("AA_ShareOpenGLContexts")}))
        << log.messages().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
