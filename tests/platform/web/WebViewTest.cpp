#include <gtest/gtest.h>

#include <QHostAddress>
#include <QOpenGLContext>
#include <QTcpServer>
#include <QWidget>

#include <algorithm>
#include <atomic>

#include "platform/ui/Animator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"

#include "WebTestBase.h"
#include "support/DisplayWatch.h"
#include "support/PaintingWatch.h"
#include "support/ShopperHands.h"

namespace {

using platform::Value;
using platform::WebView;

// Records what a web view tells its delegate.
class LoadRecorder : public platform::WebViewDelegate {
public:
    void webViewDidStartLoad(WebView &) override { ++started; }
    void webViewDidFinishLoad(WebView &) override { ++finished; }
    void webViewDidFailLoad(WebView &, const QString &error) override { errors << error; }

    int started = 0;
    int finished = 0;
    QStringList errors;
};

class WebViewTest : public WebTestBase {
protected:
    void SetUp() override
    {
        WebTestBase::SetUp();
        view = std::make_shared<WebView>(QRectF(0, 64, 375, 603));
        view->setDelegate(loads);
        view->setScriptFunctions(
            {
                {QStringLiteral("openProduct"),
                 [this](const Value &arguments) { calls.push_back(arguments); }, false},
                {QStringLiteral("whoAmI"), {}, true},
                {QStringLiteral("whoAmIAndLogIn"),
                 [this](const Value &arguments) { calls.push_back(arguments); }, true},
            },
            {store.url(QStringLiteral("/"))});
    }

    void TearDown() override
    {
        view.reset();
        WebTestBase::TearDown();
    }

    // Loads `url` and waits until the load has ended one way or the other.
    void load(const QUrl &url)
    {
        const int ended = loads->finished + int(loads->errors.size());
        view->loadRequest(url);
        ASSERT_TRUE(
            pumpUntil([&] { return loads->finished + loads->errors.size() > ended; }, kLoadTimeoutMs));
    }

    // The engine's widget on the window: the host's child that lies in it (a page's widget waits for
    // its place beside the host, out of sight).
    QWidget *engineWidget()
    {
        QWidget *host = window().hostWidget();
        if (!host) return nullptr;
        for (QWidget *child : host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->geometry().intersects(host->rect())) return child;
        return nullptr;
    }
    // Waits until the window shows the engine's widget.
    bool engineWidgetShows()
    {
        window().setNeedsDisplay();
        return pumpUntil([&] { return engineWidget() && engineWidget()->isVisible(); }, kLoadTimeoutMs);
    }

    std::shared_ptr<LoadRecorder> loads = std::make_shared<LoadRecorder>();
    std::shared_ptr<WebView> view;
    std::vector<Value> calls;
    TestStore otherSite;
};

const QString kCallingPage = QStringLiteral(R"(<!DOCTYPE html><html><body><script>
  // Called while the page is being read, before its channel to the client can be open.
  openProduct(1126, 1);
  openProduct("7", "0");
  document.title = whoAmI();
</script></body></html>)");

TEST_F(WebViewTest, TrustedPageCallsTheClientAndReadsItsAnswersAtOnce)
{
    servePage(store, QStringLiteral("/a.html"), kCallingPage);
    view->setScriptReturn(QStringLiteral("whoAmI"), QStringLiteral("{\"userId\":\"0\"}"));
    load(store.url(QStringLiteral("/a.html")));

    EXPECT_EQ(loads->started, 1);
    EXPECT_TRUE(loads->errors.isEmpty()) << loads->errors.join(u'\n').toStdString();
    EXPECT_EQ(evaluate(*view, QStringLiteral("document.title")).text(), QStringLiteral("{\"userId\":\"0\"}"));
    ASSERT_TRUE(pumpUntil([&] { return calls.size() == 2; }, kLoadTimeoutMs));
    EXPECT_EQ(calls[0].at(0).text(), QStringLiteral("1126"));
    EXPECT_EQ(calls[0].at(1).text(), QStringLiteral("1"));
    EXPECT_EQ(calls[1].at(0).text(), QStringLiteral("7"));
    EXPECT_EQ(calls[1].at(1).text(), QStringLiteral("0"));

    // A new answer reaches the open page at once and every later page.
    view->setScriptReturn(QStringLiteral("whoAmI"), QStringLiteral("B"));
    EXPECT_EQ(evaluate(*view, QStringLiteral("whoAmI()")).text(), QStringLiteral("B"));
    load(store.url(QStringLiteral("/a.html")));
    EXPECT_EQ(evaluate(*view, QStringLiteral("document.title")).text(), QStringLiteral("B"));

    // A function that both answers and calls does both.
    view->setScriptReturn(QStringLiteral("whoAmIAndLogIn"), QStringLiteral("C"));
    EXPECT_EQ(evaluate(*view, QStringLiteral("whoAmIAndLogIn()")).text(), QStringLiteral("C"));
    EXPECT_TRUE(pumpUntil([&] { return calls.size() == 5; }, kLoadTimeoutMs));
}

TEST_F(WebViewTest, PagesOffTheTrustedOriginsGetNoFunctions)
{
    const QString probe = QStringLiteral("typeof whoAmI + ',' + typeof openProduct + ',' + typeof qt");
    servePage(otherSite, QStringLiteral("/b.html"), kCallingPage);
    load(otherSite.url(QStringLiteral("/b.html")));
    EXPECT_EQ(evaluate(*view, probe).text(), QStringLiteral("undefined,undefined,undefined"));

    // From a trusted page to one off the trusted origins: the functions stay behind.
    servePage(store, QStringLiteral("/a.html"), QStringLiteral("<html><body>a</body></html>"));
    load(store.url(QStringLiteral("/a.html")));
    EXPECT_EQ(evaluate(*view, QStringLiteral("typeof whoAmI")).text(), QStringLiteral("function"));
    view->evaluateJavaScript(
        QStringLiteral("location.href = '%1'").arg(otherSite.url(QStringLiteral("/b.html"))));
    ASSERT_TRUE(pumpUntil([&] { return loads->finished == 3; }, kLoadTimeoutMs));
    EXPECT_EQ(evaluate(*view, probe).text(), QStringLiteral("undefined,undefined,undefined"));

    // A page handed in as text counts as coming from its base address.
    view->loadHTMLString(kCallingPage, otherSite.url(QStringLiteral("/")));
    ASSERT_TRUE(pumpUntil([&] { return loads->finished == 4; }, kLoadTimeoutMs));
    EXPECT_EQ(evaluate(*view, probe).text(), QStringLiteral("undefined,undefined,undefined"));
    pumpUntil([] { return false; }, 200);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WebViewTest, LoadFailuresReachTheDelegate)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    load(QUrl(QStringLiteral("http://127.0.0.1:%1/gone.html").arg(port)));
    EXPECT_EQ(loads->finished, 0);
    ASSERT_EQ(loads->errors.size(), 1);
    EXPECT_FALSE(loads->errors.front().isEmpty());
}

TEST_F(WebViewTest, ShownPageStepsAsideForWhatCoversIt)
{
    servePage(store, QStringLiteral("/a.html"),
              QStringLiteral("<html><body style='background:#ffde00'><h1>页面</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    screen->view()->addSubview(view);
    window().show();
    load(store.url(QStringLiteral("/a.html")));

    ASSERT_TRUE(engineWidgetShows());
    // The page draws itself a moment after its load ends, a part at a time.
    ASSERT_TRUE(pumpUntil(
        [&] {
            const QImage shown = view->snapshot();
            return shown.pixelColor(10, 10) == QColor(0xff, 0xde, 0x00) &&
                   shown.pixelColor(10, 100) == QColor(0xff, 0xde, 0x00);
        },
        kLoadTimeoutMs));

    const auto cover = platform::View::make(QRectF(0, 300, 375, 100));
    cover->setBackgroundColor(Qt::black);
    screen->view()->addSubview(cover);
    window().setNeedsDisplay();
    ASSERT_TRUE(pumpUntil([&] { return !engineWidget()->isVisible(); }, kLoadTimeoutMs));
    QImage picture;
    window().render(picture);
    EXPECT_EQ(picture.pixelColor(10, 100), QColor(0xff, 0xde, 0x00)) << "the page's last picture";
    EXPECT_EQ(picture.pixelColor(10, 350), QColor(Qt::black)) << "what covers it";

    cover->removeFromSuperview();
    EXPECT_TRUE(engineWidgetShows());

    // Off the tree, the widget goes with the view.
    view->removeFromSuperview();
    EXPECT_FALSE(engineWidget()->isVisible());
}

// On a real display the engine's widget is a native surface: made and placed inside the window's paint
// it replaced the window's surface under the painter, and the client crashed.
TEST_F(WebViewTest, APageShowsOverItsViewWithoutTouchingTheWindowWhileItPaints)
{
    servePage(store, QStringLiteral("/a.html"), QStringLiteral("<html><body><h1>页面</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    screen->view()->addSubview(view);
    window().show();
    QWidget *host = window().hostWidget();
    const QSize size = host->size();
    const PaintingWatch painting(host);
    load(store.url(QStringLiteral("/a.html")));

    ASSERT_TRUE(engineWidgetShows());
    EXPECT_EQ(engineWidget()->geometry(), QRect(0, 64, 375, 603));
    EXPECT_EQ(painting.faults, QStringList());
    host->repaint();
    EXPECT_EQ(host->size(), size) << "the window keeps its size";
    EXPECT_TRUE(engineWidget()->isVisible());
}

// The first page in a window: for the engine's widget, which draws with OpenGL, Qt makes the window
// anew, and on a real display the new window showed black (all of it, or a band at its foot) until it
// had drawn itself.
TEST_F(WebViewTest, NothingBlackShowsWhileTheFirstPageOfAWindowLoads)
{
    servePage(store, QStringLiteral("/a.html"),
              QStringLiteral("<html><body style='background:#ffde00'><h1>页面</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    window().show();
    std::atomic<int> pictures = 0;
    std::atomic<int> blackNow = 0;
    std::atomic<int> mostBlack = 0;
    std::atomic<bool> watching = false;
    const DisplayWatch display(window().hostWidget(), [&](const QImage &picture) {
        blackNow = DisplayWatch::lookAt(picture).blackRows;
        if (watching) mostBlack = std::max(mostBlack.load(), blackNow.load());
        ++pictures;
    });
    ASSERT_TRUE(pumpUntil([&] { return pictures > 0 && blackNow == 0; })) << "the window has drawn itself";

    watching = true;
    screen->view()->addSubview(view);
    load(store.url(QStringLiteral("/a.html")));
    ASSERT_TRUE(engineWidgetShows());
    ASSERT_TRUE(pumpUntil([&] { return view->snapshot().pixelColor(10, 10) == QColor(0xff, 0xde, 0x00); },
                          kLoadTimeoutMs));
    // What the display shows a moment after the page.
    pumpUntil([] { return false; }, 500);
    EXPECT_EQ(mostBlack, 0) << "rows of the window that were black at once";
}

// The window already painted before the page was asked for, and nothing moves on it after: the one
// paint that follows the load shows the page.
TEST_F(WebViewTest, APageAskedForOnAStillWindowShowsAfterTheNextPaint)
{
    servePage(store, QStringLiteral("/a.html"), QStringLiteral("<html><body><h1>页面</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    screen->view()->addSubview(view);
    window().show();
    pumpUntil([] { return false; }, 300);
    load(store.url(QStringLiteral("/a.html")));
    EXPECT_TRUE(engineWidgetShows());
}

// Once a page has shown in the window, the next one costs the main thread little: it loads while its
// screen is still on its way in, rather than after.
TEST_F(WebViewTest, ALaterPageLoadsAtOnceWhileTheWindowMoves)
{
    servePage(store, QStringLiteral("/a.html"), QStringLiteral("<html><body><h1>页面</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    screen->view()->addSubview(view);
    window().show();
    load(store.url(QStringLiteral("/a.html")));
    ASSERT_TRUE(engineWidgetShows());

    // The clock stands still: the slide never ends.
    platform::Animator::animate(1, [&] { screen->view()->setAlpha(0.5); });
    auto later = std::make_shared<WebView>(QRectF(0, 64, 375, 603));
    later->setDelegate(loads);
    screen->view()->addSubview(later);
    const int finished = loads->finished;
    later->loadRequest(store.url(QStringLiteral("/a.html")));
    EXPECT_TRUE(pumpUntil([&] { return loads->finished > finished; }, kLoadTimeoutMs));
}

// A page loaded before its view is drawn (an article measured before its list is built) lays out at
// the view's size: in a window never shown on screen while no window is shown, else in the window it
// will show in, out of sight until the view is drawn.
TEST_F(WebViewTest, PageLoadedBeforeItShowsLaysOutAtTheViewsSize)
{
    servePage(store, QStringLiteral("/long.html"),
              QStringLiteral("<!DOCTYPE html><html><body style='margin:0'>%1</body></html>")
                  .arg(QString(400, QChar(0x5b57))));
    for (const bool windowShown : {false, true}) {
        SCOPED_TRACE(windowShown ? "the window shown" : "no window shown");
        if (windowShown) window().show();
        view = std::make_shared<WebView>(QRectF(0, 64, 375, 603));
        view->setDelegate(loads);
        load(store.url(QStringLiteral("/long.html")));
        EXPECT_EQ(evaluate(*view, QStringLiteral("window.innerWidth")), Value(375));
        const double tall = evaluate(*view, QStringLiteral("document.body.offsetHeight")).doubleValue();
        view->setFrame(QRectF(0, 0, 300, 603));
        EXPECT_TRUE(
            pumpUntil([&] { return evaluate(*view, QStringLiteral("window.innerWidth")) == Value(300); },
                      kLoadTimeoutMs));
        EXPECT_GT(evaluate(*view, QStringLiteral("document.body.offsetHeight")).doubleValue(), tall)
            << "narrower, so the text takes more lines";
        EXPECT_EQ(engineWidget(), nullptr) << "nothing of the page shows on the window";
    }
}

TEST_F(WebViewTest, PageLongerThanItsScrollViewShowsWhatTheScrollViewLetsShow)
{
    servePage(store, QStringLiteral("/a.html"),
              QStringLiteral("<html><body style='background:#ffde00'><h1>页面</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    const auto list = platform::makeView<platform::ScrollView>(QRectF(0, 64, 375, 500));
    screen->view()->addSubview(list);
    view->setFrame(QRectF(0, 0, 375, 1000));
    list->addSubview(view);
    // A bar below the list, over the part of the page the list clips away.
    const auto bar = platform::View::make(QRectF(0, 564, 375, 103));
    bar->setBackgroundColor(Qt::black);
    screen->view()->addSubview(bar);
    window().show();
    load(store.url(QStringLiteral("/a.html")));

    ASSERT_TRUE(engineWidgetShows());
    EXPECT_EQ(engineWidget()->geometry(), QRect(0, 64, 375, 1000));
    EXPECT_EQ(engineWidget()->mask().boundingRect(), QRect(0, 0, 375, 500)) << "only what the list shows";
}

// An article shown in a list whose page takes no touches: the mouse wheel over the page scrolls the list,
// as a drag does, instead of going to the page, which has nothing to scroll.
TEST_F(WebViewTest, TheWheelOverAPageThatTakesNoTouchesScrollsItsList)
{
    servePage(store, QStringLiteral("/a.html"), QStringLiteral("<html><body><h1>文章</h1></body></html>"));
    auto screen = std::make_shared<platform::ViewController>();
    show(screen);
    const auto list = platform::makeView<platform::ScrollView>(QRectF(0, 64, 375, 500));
    list->setContentSize(QSizeF(375, 1000));
    screen->view()->addSubview(list);
    view->setFrame(QRectF(0, 0, 375, 1000));
    view->setUserInteractionEnabled(false);
    list->addSubview(view);
    window().show();
    load(store.url(QStringLiteral("/a.html")));
    ASSERT_TRUE(engineWidgetShows());
    ShopperHands hands(window());

    ASSERT_TRUE(hands.wheel(list.get(), 3));
    EXPECT_GT(list->contentOffset().y(), 0);
}

// A client launched where the engine already runs names its own folder and the process's folder again
// just after: the profile open on the latter stays, with its pages, instead of closing and reopening
// over a folder the engine may still be writing.
TEST_F(WebViewTest, NamingTheOpenProfilesFolderAgainLeavesItAndItsPagesOpen)
{
    servePage(store, QStringLiteral("/kept.html"), QStringLiteral("<html><body>kept</body></html>"));
    load(store.url(QStringLiteral("/kept.html")));
    platform::WebEngine &engine = platform::WebEngine::shared();
    engine.setStorageFolder(engineFolder() + QStringLiteral("/client"));
    engine.setStorageFolder(engineFolder());
    EXPECT_EQ(evaluate(*view, QStringLiteral("document.body.textContent")).text(), QStringLiteral("kept"));
}

// The application object makes no OpenGL context for the engine (that would hold up the first
// frame); the engine's start makes it, as the application would have, so pages still share it.
TEST_F(WebViewTest, AStartedEngineSharesTheApplicationsDrawingContext)
{
    servePage(store, QStringLiteral("/shared.html"), QStringLiteral("<html><body>shared</body></html>"));
    load(store.url(QStringLiteral("/shared.html")));
    ASSERT_NE(platform::WebEngine::shared().backend(), nullptr);
    EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr);
}

}  // namespace
