/*
 * Drives the web page screen inside a real navigation stack, with pages served by the test base's
 * local store. SetUp shows a root screen and swaps the login and product-detail scenes for stubs,
 * so pushes can be read off the stack; open() pushes a page screen and waits for its load. The
 * tests call the page's script functions through evaluate() and check the screens pushed and the
 * user record handed back. They also check the address chosen, the alert on a failed load, cookies
 * and the share panel.
 */
#include "ui/shared/RPHtmlViewController.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareService.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/RPShareView.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/LoginScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "WebTestBase.h"
#include "support/SceneStub.h"

namespace {

using platform::Value;

const QString kPage = QStringLiteral("<!DOCTYPE html><html><body><h1>活动</h1></body></html>");

class RPHtmlViewControllerTest : public WebTestBase {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, since the store and helpers used below come from it. The
        // stubs are registered before any screen is pushed.
        WebTestBase::SetUp();
        SceneStub<ProductDetailScene>::registerStub();
        SceneStub<LoginScene>::registerStub();
        navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
        advance(1);
        servePage(store, QStringLiteral("/pages/activity.html"), kPage);
    }

    // Pushes the web page screen for `address` and waits until its page has loaded (or failed).
    std::shared_ptr<RPHtmlViewController> open(const QString &address)
    {
        // The address is given before the push, so the screen has it when it appears. The wait
        // asks for a valid URL as well as an idle view, because before any request starts the view
        // is not loading either. On a timeout the EXPECT fails but the page is still returned.
        auto page = std::make_shared<RPHtmlViewController>();
        page->setBannerDesc(address);
        navigation->pushViewController(page, false);
        advance(1);
        EXPECT_TRUE(pumpUntil([&] { return page->webView->url().isValid() && !page->webView->isLoading(); },
                              kLoadTimeoutMs));
        advance(1);
        return page;
    }

    std::shared_ptr<RPHtmlViewController> openActivity()
    {
        return open(store.url(QStringLiteral("/pages/activity.html")));
    }

    static Value userInfo(RPHtmlViewController &page, const QString &function)
    {
        // The script's answer arrives as text and is parsed as JSON; text that does not parse
        // gives an empty Value, so the comparisons fail instead of the test crashing.
        const Value text = evaluate(*page.webView, function + QStringLiteral("()"));
        return Value::fromJson(text.text().toUtf8()).value_or(Value());
    }

    template <class Scene>
    std::shared_ptr<SceneStub<Scene>> top() const
    {
        // Null whenever the top screen is of another kind, which is how the tests poll for a
        // pushed scene.
        return std::dynamic_pointer_cast<SceneStub<Scene>>(navigation->topViewController());
    }

    static void logIn()
    {
        // Writes the record under userDic in the standard user defaults; the test later reads that
        // same key to compare with what the page hands out.
        Value record;
        record.insert(QStringLiteral("token"), QStringLiteral("t-1"));
        record.insert(QStringLiteral("userId"), QStringLiteral("88"));
        record.insert(QStringLiteral("userName"), QStringLiteral("小梵"));
        platform::UserDefaults::standard().set(QStringLiteral("userDic"), record);
    }

    std::shared_ptr<RPBaseNavigationController> navigation;
};

TEST_F(RPHtmlViewControllerTest, AnAddressThatIsNotWebGivesTheSitesRoot)
{
    // Only addresses with an http or https scheme are shown as given. Empty text and a host and
    // path without a scheme both become the web site host followed by "/".
    const QString root = platform::Settings::current().hosts.webSite + QStringLiteral("/");
    const struct {
        const char *name;
        QString address;
        QString shown;
    } rows[] = {
        {"empty", QString(), root},
        {"bare host and path", QStringLiteral("www.example.com/a.html"), root},
        {"secure", QStringLiteral("https://www.example.com/a.html"),
         QStringLiteral("https://www.example.com/a.html")},
        {"plain", QStringLiteral("http://127.0.0.1:9/b.html"), QStringLiteral("http://127.0.0.1:9/b.html")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RPHtmlViewController::pageAddress(row.address), row.shown);
    }
}

TEST_F(RPHtmlViewControllerTest, PagesReadTheUserAndAskForALoginOnlyWhenNobodyIsLoggedIn)
{
    const auto page = openActivity();
    EXPECT_EQ(page->titleLbl->text(), QStringLiteral("活动详情"));

    // Logged out: the stand-in record, and a login screen on asking with login.
    const Value loggedOut = userInfo(*page, QStringLiteral("getUserInfo"));
    // The logged-out record has exactly nine fields: userId and token are "0", tokenContent is the
    // device's UDID and deviceId is the device code.
    EXPECT_EQ(loggedOut[QStringLiteral("userId")].text(), QStringLiteral("0"));
    EXPECT_EQ(loggedOut[QStringLiteral("token")].text(), QStringLiteral("0"));
    EXPECT_EQ(loggedOut[QStringLiteral("tokenContent")].text(), MyTool::UDID());
    EXPECT_EQ(loggedOut[QStringLiteral("deviceId")].text(), MyTool::deviceVersion());
    EXPECT_EQ(loggedOut.size(), 9);
    EXPECT_EQ(userInfo(*page, QStringLiteral("getUserInfoWithLogin")), loggedOut);
    // ASSERT rather than EXPECT, because the steps below pop the login screen.
    ASSERT_TRUE(pumpUntil([&] { return top<LoginScene>() != nullptr; }, kLoadTimeoutMs));

    // Back from a login, the page reads the stored record; asking with login opens nothing more.
    logIn();
    // Popping the login screen makes the page appear again, and the test expects it then to hand
    // out the record stored by logIn.
    navigation->popViewController(false);
    advance(1);
    const Value stored = platform::UserDefaults::standard().value(QStringLiteral("userDic"));
    EXPECT_EQ(userInfo(*page, QStringLiteral("getUserInfoWithLogin")), stored);
    // A condition that never holds turns pumpUntil into a plain 300 ms wait, long enough for a
    // late push to show before the stack is checked.
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(navigation->topViewController(), page);

    // After a logout the next appearance hands out the logged-out record again.
    Session::logOut();
    // Pushing and popping another screen makes the page appear once more after the logout.
    navigation->pushViewController(std::make_shared<RPBaseViewController>(), false);
    navigation->popViewController(false);
    advance(1);
    EXPECT_EQ(userInfo(*page, QStringLiteral("getUserInfo"))[QStringLiteral("userId")].text(),
              QStringLiteral("0"));
}

TEST_F(RPHtmlViewControllerTest, GoToProductDetailOpensTheProductOnceWithItsFlashFlag)
{
    const auto page = openActivity();
    const struct {
        const char *name;
        QString call;
        QString productId;
        bool isFlash;
    } rows[] = {
        {"number 1 is a flash-sale product", QStringLiteral("goToProductDetail(1126, 1)"),
         QStringLiteral("1126"), true},
        {"text \"0\" is an ordinary one", QStringLiteral("goToProductDetail('7', '0')"), QStringLiteral("7"),
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        evaluate(*page->webView, row.call);
        // Both the number 1 and the text "0" are accepted as the flash flag, and the id may be
        // given as a number or as text.
        ASSERT_TRUE(pumpUntil([&] { return top<ProductDetailScene>() != nullptr; }, kLoadTimeoutMs));
        const auto product = top<ProductDetailScene>();
        EXPECT_EQ(product->inputs->productId, row.productId);
        EXPECT_EQ(product->inputs->isFlash, row.isFlash);

        // A second call while that product is shown opens no other.
        evaluate(*page->webView, row.call);
        pumpUntil([] { return false; }, 300);
        advance(1);
        // Three screens are the root, the page and the one product; the pop below returns to the
        // page for the next row.
        EXPECT_EQ(navigation->viewControllers().size(), 3u);
        navigation->popViewController(false);
        advance(1);
    }
}

TEST_F(RPHtmlViewControllerTest, APageThatFailsToLoadIsAnsweredAndTheScreenCloses)
{
    QTcpServer closed;
    // Listening on a free loopback port and closing it straight away leaves an address that
    // refuses connections, so the load fails.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/gone.html").arg(closed.serverPort());
    closed.close();
    const auto page = open(address);
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("如梵君身体不适需要休息一会~")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(1);
    // Confirming the alert closes the page screen, leaving only the root.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(RPHtmlViewControllerTest, CookiesAreGoneAfterEachLoad)
{
    servePage(
        store, QStringLiteral("/pages/cookie.html"),
        QStringLiteral("<html><body><script>document.cookie = 'seen=1; path=/';</script></body></html>"));
    const auto page = open(store.url(QStringLiteral("/pages/cookie.html")));
    page->webView->loadRequest(store.url(QStringLiteral("/pages/activity.html")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/pages/activity.html"), 1, kLoadTimeoutMs));
    // The first page set a cookie for the whole host; the next request to that host must carry no
    // cookie header.
    EXPECT_TRUE(store.lastRequest(QStringLiteral("/pages/activity.html")).header("cookie").isEmpty());
}

TEST_F(RPHtmlViewControllerTest, ShareOpensThePanelAtOnceAndThePictureJoinsItLater)
{
    const QByteArray picture("\x89PNG fake picture bytes", 23);
    // The picture is held back 200 ms, so the panel can be seen to open before the picture
    // arrives.
    store.route(QStringLiteral("/images/share.png"), TestReply::raw(200, "image/png", picture).delayed(200));
    const auto page = openActivity();
    evaluate(*page->webView, QStringLiteral("share('http://site/news/9', '日报', '观看日报', '%1')")
                                 .arg(store.url(QStringLiteral("/images/share.png"))));
    ASSERT_TRUE(pumpUntil([&] { return page->shareView != nullptr; }, kLoadTimeoutMs));
    const auto panel = page->shareView;
    EXPECT_EQ(panel->sharetitle, QStringLiteral("日报"));
    EXPECT_EQ(panel->shareUrl, QStringLiteral("http://site/news/9"));
    EXPECT_EQ(panel->shareContent, QStringLiteral("观看日报"));
    EXPECT_TRUE(panel->shareImageData.isEmpty()) << "the panel does not wait for the picture";
    ASSERT_TRUE(pumpUntil([&] { return !panel->shareImageData.isEmpty(); }, kLoadTimeoutMs));
    EXPECT_EQ(panel->shareImageData, picture);

    // A tap outside the panel takes the backdrop away at once.
    page->timeForShareView();
    // Once timeForShareView has run, the backdrop has no superview.
    EXPECT_EQ(page->backView->superview(), nullptr);
}

}  // namespace
