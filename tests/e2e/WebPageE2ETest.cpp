#include <gtest/gtest.h>

#include <QImage>

#include "platform/web/WebView.h"

#include "ui/shared/RPHtmlViewController.h"

#include "home/RPHomeBannersColletionViewCell.h"
#include "home/RPHomeViewController.h"
#include "product/RPProductDetailViewController.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"

namespace {

// The shopper's road from the home feed's banner into the store's activity page, shown by the browser
// engine with its style and pictures on the window, and from a click on the page's button into a
// product.
class WebPageE2ETest : public LaunchedClientTest {
protected:
    // What `script` gives in the page, waited for.
    static platform::Value evaluate(platform::WebView &page, const QString &script)
    {
        auto result = std::make_shared<std::optional<platform::Value>>();
        page.evaluateJavaScript(script, [result](const platform::Value &value) { *result = value; });
        EXPECT_TRUE(pumpUntil([&] { return result->has_value(); }, kPageTimeoutMs)) << script.toStdString();
        return result->value_or(platform::Value());
    }

    // Where the page's element `selector` is now, in the web view's coordinates (the page is laid out
    // one CSS pixel to a point).
    static QRectF elementRect(platform::WebView &page, const QString &selector)
    {
        const platform::Value rect = evaluate(
            page, QStringLiteral("(() => { const r = document.querySelector('%1').getBoundingClientRect();"
                                 " return [r.x, r.y, r.width, r.height]; })()")
                      .arg(selector));
        return QRectF(rect.at(0).doubleValue(), rect.at(1).doubleValue(), rect.at(2).doubleValue(),
                      rect.at(3).doubleValue());
    }

    static constexpr int kPageTimeoutMs = 20000;
};

TEST_F(WebPageE2ETest, TheActivityBannerOpensThePageAndItsButtonAProduct)
{
    advance(RPStartViewController::kHoldDuration);
    const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    ASSERT_TRUE(tabFrame);
    const auto navigation = shownNavigation(*tabFrame);
    const auto feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController());
    ASSERT_TRUE(feed);
    ASSERT_TRUE(pumpUntil([&] { return !feed->bannerContents().empty(); }));
    window().layoutIfNeeded();

    // The second banner is the spring sale's web page; the carousel comes to it on its own.
    const auto banners = std::dynamic_pointer_cast<RPHomeBannersColletionViewCell>(
        feed->colletionView()->cellForItem(platform::IndexPath{RPHomeViewController::Banners, 0}));
    ASSERT_TRUE(banners);
    advance(RPHomeBannersColletionViewCell::kAdvanceInterval + 0.5);
    ASSERT_EQ(banners->cyclSV()->currentPageIndex(), 1);
    ASSERT_TRUE(hands().click(banners->cyclSV().get()));
    advance(1);
    const auto page = std::dynamic_pointer_cast<RPHtmlViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->bannerDesc(), localStore->origin() + QStringLiteral("/pages/spring-sale.html"));

    // Loaded with its pictures, and drawn.
    ASSERT_TRUE(pumpUntil([&] { return page->webView->url().isValid() && !page->webView->isLoading(); },
                          kPageTimeoutMs));
    advance(1);  // the loading overlay fades out
    ASSERT_TRUE(pumpUntil(
        [&] {
            return evaluate(*page->webView, QStringLiteral("Array.from(document.images).every("
                                                           "i => i.complete && i.naturalWidth > 0)"))
                .boolValue();
        },
        kPageTimeoutMs));
    EXPECT_EQ(evaluate(*page->webView, QStringLiteral("getComputedStyle(document.querySelector('header'))"
                                                      ".backgroundColor"))
                  .text(),
              QStringLiteral("rgb(255, 222, 0)"))
        << "the page's own style";
    EXPECT_EQ(
        evaluate(*page->webView, QStringLiteral("document.getElementById('greeting').textContent")).text(),
        QStringLiteral("登录后把满减商品加入购物车，下单时自动减"))
        << "the page read the logged-out user";
    // The page's header is drawn in the brand yellow once the engine has painted it.
    ASSERT_TRUE(
        pumpUntil([&] { return page->webView->snapshot().pixelColor(5, 5) == QColor(0xff, 0xde, 0x00); },
                  kPageTimeoutMs));
    expectPicture(QStringLiteral("RPHtmlViewController"));

    // The page's own button, wheeled into sight and clicked, asks the client for the product.
    platform::WebView &view = *page->webView;
    for (int turn = 0; turn < 20 && elementRect(view, QStringLiteral("#buy")).bottom() > view.height();
         ++turn)
        ASSERT_TRUE(hands().wheel(&view, 1));
    const QRectF buy = elementRect(view, QStringLiteral("#buy"));
    ASSERT_LE(buy.bottom(), view.height()) << "the button comes into sight";
    ASSERT_TRUE(hands().clickAt(&view, buy.center()));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return std::dynamic_pointer_cast<RPProductDetailViewController>(
                       navigation->topViewController()) != nullptr;
        },
        kPageTimeoutMs));
    advance(1);
    const auto product =
        std::dynamic_pointer_cast<RPProductDetailViewController>(navigation->topViewController());
    EXPECT_EQ(product->productId(), QStringLiteral("1128"));
}

}  // namespace
