/*
 * Shows the after-sale rules page in a web view under the nav bar, with an overlay until a load
 * finishes and a back button that walks web history first.
 */
#include "aftersale/RPAfterSaleHtmlViewController.h"

#include <QUrl>

#include "platform/services/Settings.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/web/WebView.h"

QString RPAfterSaleHtmlViewController::helpAddress()
{
    // The host comes from the current settings, followed by kHelpPath, which brings its own
    // leading slash.
    return platform::Settings::current().hosts.helpPages + QLatin1String(kHelpPath);
}

void RPAfterSaleHtmlViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("售后规则"));
    webView = std::make_shared<platform::WebView>(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight));
    view()->addSubview(webView);
    hud = platform::ProgressHUD::show(webView.get(), true);
    webView->setDelegate(std::dynamic_pointer_cast<platform::WebViewDelegate>(shared_from_this()));
    webView->loadRequest(QUrl(helpAddress()));
}

void RPAfterSaleHtmlViewController::webViewDidFinishLoad(platform::WebView &)
{
    if (hud) hud->hide(true);
}

void RPAfterSaleHtmlViewController::leftBarItemPress(platform::Button *sender)
{
    // While the web view has history, back goes back within it; only with none left does the base
    // class handle the button.
    if (webView->canGoBack()) {
        webView->goBack();
        return;
    }
    RPBaseViewController::leftBarItemPress(sender);
}
