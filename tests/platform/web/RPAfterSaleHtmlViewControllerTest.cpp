/*
 * Tests that the after-sale help page, pushed onto a navigation stack, loads the rules page from
 * the store host without exposing any script functions or the stored login. SetUp serves two
 * pages, one linking to the other, and stores a user record with a token and userId so the test
 * can check that neither leaks into the page. The test then follows the link and presses the left
 * bar item twice: the first press walks back through the web history, and only the second leaves
 * the page.
 */
#include "aftersale/RPAfterSaleHtmlViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/base/RPBaseNavigationController.h"

#include "WebTestBase.h"

namespace {

using platform::Value;

// The rules page comes from the help-pages host, which is one of the store's own hosts: it still gets
// neither the script functions nor the shopper's login.
class AfterSaleHelpPageTest : public WebTestBase {
protected:
    void SetUp() override
    {
        WebTestBase::SetUp();
        servePage(store, QStringLiteral("/pro/BBWebLive/index.html"),
                  QStringLiteral("<!DOCTYPE html><html><body><h1>售后规则</h1>"
                                 "<a id='more' href='/pro/BBWebLive/refund.html'>退款</a></body></html>"));
        servePage(store, QStringLiteral("/pro/BBWebLive/refund.html"),
                  QStringLiteral("<!DOCTYPE html><html><body><h1>退款说明</h1></body></html>"));
        // The stored userId is 88, so the later indexOf('88') check expects -1, meaning the page
        // text must not contain it.
        Value record;
        record.insert(QStringLiteral("token"), QStringLiteral("t-1"));
        record.insert(QStringLiteral("userId"), QStringLiteral("88"));
        platform::UserDefaults::standard().set(QStringLiteral("userDic"), record);
        navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
        advance(1);
    }

    void waitForLoad(RPAfterSaleHtmlViewController &page)
    {
        // Both conditions are needed because a valid URL alone does not mean the load has ended.
        EXPECT_TRUE(pumpUntil([&] { return page.webView->url().isValid() && !page.webView->isLoading(); },
                              kLoadTimeoutMs));
        advance(1);
    }

    std::shared_ptr<RPBaseNavigationController> navigation;
};

TEST_F(AfterSaleHelpPageTest, TheRulesPageHasNoBridgeAndBackWalksItsHistoryFirst)
{
    auto page = std::make_shared<RPAfterSaleHtmlViewController>();
    navigation->pushViewController(page, false);
    advance(1);
    waitForLoad(*page);
    // The controller opens index.html with a "#/help" fragment, so the expected URL includes the
    // fragment.
    EXPECT_EQ(page->webView->url().toString(), store.url(QStringLiteral("/pro/BBWebLive/index.html#/help")));
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(page->webView.get()).empty()) << "the overlay goes once loaded";
    for (const char *function : {"getUserInfo", "getUserInfoWithLogin", "goToProductDetail", "share"}) {
        SCOPED_TRACE(function);
        EXPECT_EQ(evaluate(*page->webView, QStringLiteral("typeof %1").arg(QLatin1String(function))),
                  Value("undefined"));
    }
    EXPECT_EQ(evaluate(*page->webView, QStringLiteral("document.body.innerText.indexOf('88')")), Value(-1));

    // The trailing 1 makes the script end in a plain value for evaluate to return.
    evaluate(*page->webView, QStringLiteral("document.getElementById('more').click(); 1"));
    EXPECT_TRUE(pumpUntil([&] { return page->webView->url().path().endsWith(QLatin1String("refund.html")); },
                          kLoadTimeoutMs));
    waitForLoad(*page);
    // If the view could not go back here, the next press would leave the page instead of returning
    // to index.html.
    ASSERT_TRUE(page->webView->canGoBack());
    page->leftBarItemPress(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return page->webView->url().path().endsWith(QLatin1String("index.html")); },
                          kLoadTimeoutMs));
    waitForLoad(*page);
    EXPECT_EQ(navigation->topViewController(), page) << "the first press went back a page";
    page->leftBarItemPress(nullptr);
    advance(1);
    EXPECT_NE(navigation->topViewController(), page);
}

}  // namespace
