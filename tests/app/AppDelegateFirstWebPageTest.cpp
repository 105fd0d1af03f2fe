#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>

#include <memory>
#include <optional>

#include "platform/ui/ProgressHUD.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"

#include "ui/shared/RPHtmlViewController.h"

#include "ClientTestBase.h"
#include "support/LogCapture.h"
#include "support/ShopperHands.h"

namespace {

using platform::Value;

constexpr int kLoadTimeoutMs = 20000;

// Notes, as each paint of `widget` begins, what `look` says of the window then; the paint after a
// click shows what answers it.
class PaintNotes : public QObject {
public:
    PaintNotes(QWidget *widget, std::function<QString()> look) : m_look(std::move(look))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) notes << m_look();
        return false;
    }

    QStringList notes;

private:
    std::function<QString()> m_look;
};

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

    static QString headline(platform::WebView &view)
    {
        auto result = std::make_shared<std::optional<Value>>();
        view.evaluateJavaScript(QStringLiteral("document.querySelector('h1').textContent"),
                                [result](const Value &value) { *result = value; });
        EXPECT_TRUE(pumpUntil([&] { return result->has_value(); }, kLoadTimeoutMs));
        return result->value_or(Value()).text();
    }
};

TEST_F(FirstWebPageTest, AClickOnTheFirstPageShowsItsScreenAtOnceAndTheEngineStartsOnceItIsInPlace)
{
    const platform::WebEngine &engine = platform::WebEngine::shared();
    ASSERT_FALSE(engine.isStarted()) << "a client that has shown no page has not started its engine";
    ShopperHands hands(window());
    delegate->didReceiveRemoteNotification(activityPush());
    hands.letDisplayCatchUp();

    PaintNotes paints(window().hostWidget(), [&] {
        const auto page = pageScreen();
        if (!page) return QStringLiteral("the page's screen is not there");
        if (platform::ProgressHUD::hudsOn(page->webView.get()).empty()) return QStringLiteral("no overlay");
        return engine.isStarted() ? QStringLiteral("engine running") : QStringLiteral("screen and overlay");
    });
    ASSERT_TRUE(hands.clickChoice(QStringLiteral("欣然前往")));
    const auto page = pageScreen();
    ASSERT_TRUE(page);
    EXPECT_FALSE(engine.isStarted()) << "the click's answer does not wait for the engine";
    EXPECT_TRUE(page->webView->isLoading());
    EXPECT_EQ(page->webView->url(), store.url(QStringLiteral("/pages/spring.html")));
    ASSERT_FALSE(paints.notes.empty()) << "the window has answered the click";
    EXPECT_EQ(paints.notes.front(), QStringLiteral("screen and overlay"));

    // The screen in place and its overlay faded in: the engine starts and the page loads.
    advance(1);
    ASSERT_TRUE(pumpUntil([&] { return loaded(*page); }, kLoadTimeoutMs));
    EXPECT_TRUE(engine.isStarted());
    EXPECT_EQ(headline(*page->webView), QStringLiteral("春季焕新"));
}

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
