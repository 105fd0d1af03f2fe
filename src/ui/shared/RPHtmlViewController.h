#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/foundation/Value.h"
#include "platform/web/WebViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPShareViewHost.h"
#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/HtmlScene.h"

namespace platform {
class ProgressHUD;
class View;
class WebView;
}  // namespace platform

class RPShareView;

// The web page screen: one page of the store's web site under the bar titled "活动详情". Pages on the
// store's own hosts (the web site and the service hosts) can call back into the client: open a product
// (goToProductDetail), read the logged-in user (getUserInfo), read it and ask for a login
// (getUserInfoWithLogin), and share (share). A page that fails to load is answered with an alert, and
// the screen closes. Cookies go after every load, and no page is ever taken from a cache.
class RPHtmlViewController : public RPBaseViewController,
                             public SceneInputs<HtmlScene>,
                             public platform::WebViewDelegate,
                             public RPShareViewHost {
public:
    // The scene "RPHtmlViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const HtmlScene &inputs) override { m_bannerDesc = inputs.bannerDesc; }
    // The page address; after the view loaded, the address actually shown.
    QString bannerDesc() const { return m_bannerDesc; }
    void setBannerDesc(const QString &bannerDesc) { m_bannerDesc = bannerDesc; }

    std::shared_ptr<platform::WebView> webView;
    std::shared_ptr<platform::ProgressHUD> hud;
    // Whether no login record is stored, so a page asking for the user would need a login.
    bool isLogin = true;
    // The user record handed to pages, as pretty JSON text.
    QString jsonStr;
    std::shared_ptr<platform::View> backView;
    std::shared_ptr<RPShareView> shareView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The stored login record, or the logged-out one, as JSON text; sets isLogin.
    QString getUserInfo();
    void shareRuvaPortWithPath(const QString &path, const QString &title, const QString &content,
                               const QString &imgData);
    void setBackView(const std::shared_ptr<platform::View> &view) override { backView = view; }
    void timeForShareView() override;

    void webViewDidFinishLoad(platform::WebView &webView) override;
    void webViewDidFailLoad(platform::WebView &webView, const QString &error) override;

    // The addresses whose pages get the script functions: the web site and the service hosts.
    static QStringList trustedOrigins();
    // `address` when it starts with "http", else the web site's root (ending in "/").
    static QString pageAddress(const QString &address);

private:
    void installScriptFunctions();
    void goToProductDetail(const platform::Value &arguments);
    void getUserInfoWithLogin();

    QString m_bannerDesc;
    // The product screen the page opened last; a second call while it is still shown opens no other.
    std::weak_ptr<platform::ViewController> m_openedProduct;
};
