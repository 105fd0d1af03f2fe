/*
 * Shows one web page and bridges it to the client. viewDidLoad resolves the address, builds the
 * web view with this screen as its delegate, installs the script functions for trustedOrigins,
 * loads the page and shows a progress HUD. viewWillAppear refreshes the user record that the two
 * user-info functions return, so a login made meanwhile reaches the page. Script calls reach the
 * screen through weak references, and the product and login calls push scenes through SceneOpener.
 * A share call opens an RPShareView and keeps its backdrop in backView, so the backdrop can be
 * removed later.
 */
#include "ui/shared/RPHtmlViewController.h"

#include <QUrl>

#include "platform/services/Settings.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/RPShareView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/LoginScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

namespace {

const QString kGetUserInfo = QStringLiteral("getUserInfo");
const QString kGetUserInfoWithLogin = QStringLiteral("getUserInfoWithLogin");

// What a page reads about a shopper who is not logged in.
platform::Value loggedOutRecord()
{
    // The ids, token and phone are "0" and the name and picture are null texts; only the device
    // keys are real.
    platform::Value record;
    record.insert(QStringLiteral("token"), QStringLiteral("0"));
    record.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    record.insert(QStringLiteral("deviceId"), MyTool::deviceVersion());
    record.insert(QStringLiteral("platformId"), QStringLiteral("0"));
    record.insert(QStringLiteral("openId"), QStringLiteral("0"));
    record.insert(QStringLiteral("userId"), QStringLiteral("0"));
    record.insert(QStringLiteral("userName"), QString());
    record.insert(QStringLiteral("mobilephone"), QStringLiteral("0"));
    record.insert(QStringLiteral("profileImageUrl"), QString());
    return record;
}

bool isOnStack(const platform::ViewController &screen)
{
    const platform::NavigationController *navigation = screen.navigationController();
    // A screen outside any navigation controller counts as not shown.
    if (!navigation) return false;
    const auto &stack = navigation->viewControllers();
    // The screen counts as shown while any controller on the stack is this same object.
    return std::any_of(stack.begin(), stack.end(), [&screen](const auto &s) { return s.get() == &screen; });
}

}  // namespace

void RPHtmlViewController::registerScene() { SceneOpener::registerScreen<HtmlScene, RPHtmlViewController>(); }

QStringList RPHtmlViewController::trustedOrigins()
{
    const platform::ServiceHosts &hosts = platform::Settings::current().hosts;
    // Six hosts are read from the current settings on each call.
    return {hosts.webSite,   hosts.mainApi,      hosts.cartApi,
            hosts.searchApi, hosts.promotionApi, hosts.helpPages};
}

QString RPHtmlViewController::pageAddress(const QString &address)
{
    // Both "http" and "https" addresses pass through unchanged. Any other address, the empty one
    // included, resolves to the web site's root.
    if (address.startsWith(QLatin1String("http"))) return address;
    QString root = platform::Settings::current().hosts.webSite;
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return root;
}

void RPHtmlViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double w = platform::screen::width();
    const auto line = platform::View::make(QRectF(0, kNavHeight - 1, w, 1));
    line->setBackgroundColor(smallviews::backdrop());
    customNav->addSubview(line);
    setUpCenterTitle(QStringLiteral("活动详情"));
    // The resolved address replaces the input, so bannerDesc() then returns what is loaded.
    m_bannerDesc = pageAddress(m_bannerDesc);

    webView = std::make_shared<platform::WebView>(
        QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight));
    // shared_from_this requires this screen to be owned by a shared_ptr when its view loads.
    webView->setDelegate(std::dynamic_pointer_cast<platform::WebViewDelegate>(shared_from_this()));
    // The functions are installed before the load, so they are in place when the page starts.
    installScriptFunctions();
    webView->loadRequest(QUrl(m_bannerDesc));
    view()->addSubview(webView);
    hud = platform::ProgressHUD::show(webView.get(), true);
}

void RPHtmlViewController::installScriptFunctions()
{
    // The page's calls may come after the screen has gone.
    const auto weakSelf = [weak = weak_from_this()] {
        return std::static_pointer_cast<RPHtmlViewController>(weak.lock());
    };
    // Each entry gives a name, a handler and a flag. The two user-info entries are the only ones
    // set true; getUserInfo has no handler, and their values come from setScriptReturn in
    // viewWillAppear.
    webView->setScriptFunctions(
        {
            {QStringLiteral("goToProductDetail"),
             [weakSelf](const platform::Value &arguments) {
                 if (const auto self = weakSelf()) self->goToProductDetail(arguments);
             },
             false},
            {kGetUserInfo, {}, true},
            {kGetUserInfoWithLogin,
             [weakSelf](const platform::Value &) {
                 if (const auto self = weakSelf()) self->getUserInfoWithLogin();
             },
             true},
            {QStringLiteral("share"),
             [weakSelf](const platform::Value &arguments) {
                 if (const auto self = weakSelf())
                     self->shareRuvaPortWithPath(arguments.at(0).text(), arguments.at(1).text(),
                                                 arguments.at(2).text(), arguments.at(3).text());
             },
             false},
        },
        trustedOrigins());
}

void RPHtmlViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // The record is read again on every appearance, so a page reached again after LoginScene sees
    // the new login.
    jsonStr = getUserInfo();
    webView->setScriptReturn(kGetUserInfo, jsonStr);
    webView->setScriptReturn(kGetUserInfoWithLogin, jsonStr);
}

QString RPHtmlViewController::getUserInfo()
{
    const platform::Value stored = Session::userDic();
    // isLogin is true when nothing stored is an object.
    isLogin = !stored.isObject();
    return QString::fromUtf8((isLogin ? loggedOutRecord() : stored).toJson(/*pretty=*/true));
}

void RPHtmlViewController::goToProductDetail(const platform::Value &arguments)
{
    // A call while the last opened product screen is still on the stack is ignored, for example a
    // page's double tap.
    if (const auto opened = m_openedProduct.lock(); opened && isOnStack(*opened)) return;
    m_openedProduct = SceneOpener::push(
        *this, ProductDetailScene{arguments.at(0).text(), arguments.at(1).text() == QLatin1String("1")});
}

void RPHtmlViewController::getUserInfoWithLogin()
{
    // With a stored login record nothing opens; the page already reads that record.
    if (isLogin) SceneOpener::push(*this, LoginScene{});
}

void RPHtmlViewController::webViewDidFinishLoad(platform::WebView &)
{
    if (hud) hud->hide(true);
    // Pages are never answered from a cache (see WebEngine); cookies go after each load.
    platform::WebEngine::shared().deleteAllCookies();
}

void RPHtmlViewController::webViewDidFailLoad(platform::WebView &, const QString &)
{
    // The alert goes up and the screen leaves before the HUD is hidden.
    showRefusalAndLeave(QStringLiteral("如梵君身体不适需要休息一会~"));
    if (hud) hud->hide(true);
}

void RPHtmlViewController::shareRuvaPortWithPath(const QString &path, const QString &title,
                                                 const QString &content, const QString &imgData)
{
    // Any earlier backdrop is removed first, so repeated shares don't stack backdrops.
    if (backView) backView->removeFromSuperview();
    shareView = RPShareView::present(*this, RPShareView::Dimming::Backdrop, [weak = weak_from_this()] {
        if (const auto self = std::static_pointer_cast<RPHtmlViewController>(weak.lock()))
            self->timeForShareView();
    });
    shareView->sharetitle = title;
    shareView->shareUrl = path;
    shareView->shareContent = content;
    // The backdrop is the share view's superview, kept so timeForShareView can remove it.
    backView = shareView->superview()->shared_from_this();
    // The panel opens at once; the picture joins it when it arrives.
    shareView->fetchShareImage(imgData);
}

void RPHtmlViewController::timeForShareView()
{
    // Removing the backdrop also takes the share panel, its subview, off the screen.
    if (backView) backView->removeFromSuperview();
}
