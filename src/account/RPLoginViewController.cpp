/*
 * Runs the login screen: viewDidLoad builds a scroll view holding RPLoginView and a row of three
 * outside-account buttons, with RPLoginBottomView fixed below it. Number-and-password login goes
 * loginBtn → getLoginNetWork → loginArrived. Outside-account login goes thirdLogin →
 * outsideServiceAnswered → postUserInfoToServer → outsideLoginArrived. Both paths end by storing
 * the session through Session and popping this screen. Each network callback holds a shared
 * pointer to the controller, so the controller lives until the answer arrives. m_openId carries
 * the open id from the service's answer through to the session.
 */
#include "account/RPLoginViewController.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/ShareService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/FindPassWordScene.h"
#include "ui/shared/scenes/LoginScene.h"
#include "ui/shared/scenes/SigninScene.h"

#include "account/AccountCalls.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPLoginBottomView.h"
#include "account/RPLoginView.h"

using platform::Value;

namespace {

// Maps the outside-login service's failure codes to messages. Any other code gives an empty
// string, which the caller treats as "show nothing".
QString outsideServiceMessage(int code)
{
    switch (code) {
        case platform::ShareService::LoginNetworkError:
            return QStringLiteral("网络错误");
        case platform::ShareService::LoginAccountUnavailable:
            return QStringLiteral("获取账户失败");
        case platform::ShareService::LoginAuthorizationCancelled:
            return QStringLiteral("您取消了登录授权");
        case platform::ShareService::LoginCancelled:
            return QStringLiteral("您取消了登录");
        default:
            return QString();
    }
}

}  // namespace

// Rows are indexed by button tag − 1. For example, tag 1 is "sina" with store id "3", and tag 3 is
// "qq" with store id "2".
const RPLoginViewController::OutsidePlatform RPLoginViewController::kOutsidePlatforms[3] = {
    {"sina", "3", "weibo－nomal"},
    {"wxsession", "1", "weixinyuan－nomal"},
    {"qq", "2", "qq－nomal"},
};

void RPLoginViewController::registerScene()
{
    SceneOpener::registerScreen<LoginScene, RPLoginViewController>();
}

void RPLoginViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    platform::AnalyticsReporter::shared().event(QStringLiteral("Login"));
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("登录"));

    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The scroll view starts below the 64-point top bar and ends 50 points above the bottom, where
    // the footer sits. Its content is 454 tall, which reaches past the outside row at y 334.
    m_scrollView = platform::makeView<platform::ScrollView>(QRectF(0, 64, w, h - 114));
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setContentSize(QSizeF(w, 454));
    auto tap = platform::TapGestureRecognizer::make();
    // A tap anywhere on the scroll view dismisses the keyboard through closeKey.
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &) { closeKey(); });
    m_scrollView->addGestureRecognizer(tap);
    view()->addSubview(m_scrollView);

    m_loginView = platform::makeView<RPLoginView>(QRectF(18.5, 50, w - 37, 200));
    // The controller is the text-field delegate for both fields, which is how didBeginEditing and
    // didEndEditing get called.
    const auto delegate = std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this());
    m_loginView->ruvanIDTextFild->setDelegate(delegate);
    m_loginView->passWordTextFild->setDelegate(delegate);
    m_loginView->loginBtn->addAction(weak_from_this(), [this](platform::Button &) { loginBtn(); });
    m_loginView->forgetPSBtn->addAction(weak_from_this(), [this](platform::Button &) { forget(); });
    m_scrollView->addSubview(m_loginView);
    addOutsideRow();

    m_logBottomView = platform::makeView<RPLoginBottomView>(QRectF(0, h - 50, w, 50));
    m_logBottomView->registerBtn->addAction(weak_from_this(), [this](platform::Button &) { next(); });
    view()->addSubview(m_logBottomView);
}

void RPLoginViewController::addOutsideRow()
{
    const double w = platform::screen::width();
    // The heading spans y 283 to 305 across the rule at y 294. It has the backdrop colour behind
    // it, so it appears to cut the rule.
    auto line = platform::View::make(QRectF(18.7, 294, w - 37.4, 0.5));
    line->setBackgroundColor(smallviews::lineGrey());
    m_scrollView->addSubview(line);
    auto heading = platform::makeView<platform::Label>(QRectF(w / 2 - 60, 283, 120, 22));
    heading->setText(QStringLiteral("第三方登录"));
    heading->setTextAlignment(platform::HorizontalAlignment::Center);
    heading->setFont(platform::Font::system(17));
    heading->setTextColor(smallviews::grey());
    heading->setBackgroundColor(smallviews::backdrop());
    m_scrollView->addSubview(heading);
    for (int i = 0; i < 3; ++i) {
        // Buttons are w/6 square. The first starts at w/5.6 and each next one starts w/5.6 +
        // w/16.2 further on. At w = 320 they start at about 57, 134 and 211.
        auto button = platform::makeView<platform::Button>(
            QRectF(i * (w / 5.6 + w / 16.2) + w / 5.6, 334, w / 6, w / 6));
        // Tags 1 to 3 are what thirdLogin receives and maps back to kOutsidePlatforms.
        button->setTag(i + 1);
        button->setBackgroundImage(platform::Image::named(QString::fromUtf8(kOutsidePlatforms[i].image)));
        button->addAction(weak_from_this(), [this](platform::Button &sender) { thirdLogin(sender.tag()); });
        m_scrollView->addSubview(button);
        m_outsideButtons[i] = button;
    }
}

void RPLoginViewController::closeKey()
{
    m_loginView->ruvanIDTextFild->resignFirstResponder();
    m_loginView->passWordTextFild->resignFirstResponder();
}

void RPLoginViewController::didBeginEditing(platform::TextField &)
{
    // On screens 480 points tall or less, the content is lifted by 40 while a field is being
    // edited. didEndEditing sets it back to 0.
    if (platform::screen::height() <= 480) {
        m_scrollView->setContentOffset(QPointF(0, 40), true);
    }
}

void RPLoginViewController::didEndEditing(platform::TextField &)
{
    if (platform::screen::height() <= 480) {
        m_scrollView->setContentOffset(QPointF(0, 0), true);
    }
}

// By number and password ---------------------------------------------------------------------------

void RPLoginViewController::loginBtn()
{
    // Checks run in order and stop at the first failure: the number must pass
    // MyTool::isValidateMobile, then the password must be non-empty. Only then is the request
    // sent.
    closeKey();
    if (!MyTool::isValidateMobile(m_loginView->ruvanIDTextFild->text())) {
        addMBHUDWithText(QStringLiteral("请输入正确手机号码"));
        return;
    }
    if (m_loginView->passWordTextFild->text().isEmpty()) {
        addMBHUDWithText(QStringLiteral("请输入密码"));
        return;
    }
    getLoginNetWork();
}

void RPLoginViewController::getLoginNetWork()
{
    // The overlay is passed into the callback so that loginArrived can hide it whatever the
    // outcome.
    const auto overlay = showProgress(QStringLiteral("正在登录..."));
    const auto self = sharedAs<RPLoginViewController>();
    AccountCalls::logIn(
        m_loginView->ruvanIDTextFild->text(), m_loginView->passWordTextFild->text(),
        [self, overlay](const ResponseEnvelope &envelope) { self->loginArrived(envelope, overlay); });
}

void RPLoginViewController::loginArrived(const ResponseEnvelope &envelope,
                                         const std::shared_ptr<platform::ProgressHUD> &overlay)
{
    // On failure, the refusal text is shown before the overlay is hidden, and nothing else
    // happens. On success, the session is stored from the envelope, the cart badge gets the
    // envelope's productCounts, and the screen is popped if there is a navigation controller.
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
    }
    if (overlay) {
        overlay->hide(true);
    }
    if (!envelope.isSuccess()) {
        return;
    }
    addMBHUDWithText(QStringLiteral("登陆成功"));
    Session::logInFromForm(envelope);
    CartBadge::loggedIn(envelope[QStringLiteral("productCounts")]);
    if (navigationController()) {
        navigationController()->popViewController(true);
    }
}

// Through an outside account -----------------------------------------------------------------------

void RPLoginViewController::thirdLogin(int tag)
{
    closeKey();
    // Tags outside 1 to 3 are ignored, so the index tag − 1 stays within the three rows.
    if (tag < 1 || tag > 3) {
        return;
    }
    const OutsidePlatform &platform = kOutsidePlatforms[tag - 1];
    const auto self = sharedAs<RPLoginViewController>();
    // The callback keeps a reference to the row in the static array, which lives for the whole
    // program, plus a shared pointer to the controller.
    platform::ShareService::shared().loginWithPlatform(
        QString::fromLatin1(platform.name),
        [self, &platform](int code) { self->outsideServiceAnswered(platform, code); });
}

void RPLoginViewController::outsideServiceAnswered(const OutsidePlatform &platform, int code)
{
    // Any code other than success ends here. A message is shown only for the four codes that
    // outsideServiceMessage knows.
    if (code != platform::ShareService::LoginSucceeded) {
        const QString message = outsideServiceMessage(code);
        if (!message.isEmpty()) {
            addMBHUDWithText(message);
        }
        return;
    }
    const auto account = platform::ShareService::shared().account(QString::fromLatin1(platform.name));
    // If the service reports success but has no stored account for that name, nothing is shown or
    // sent.
    if (!account) {
        return;
    }
    // An empty open id is stored as "0", the same value m_openId starts with.
    m_openId = account->openId.isEmpty() ? QStringLiteral("0") : account->openId;
    // The phone argument is passed empty. platformId is the store's id from the row, not the
    // service's name.
    postUserInfoToServer(account->userName, account->uid, account->iconUrl,
                         QString::fromLatin1(platform.platformId), QString(), account->accessToken);
}

void RPLoginViewController::postUserInfoToServer(const QString &userName, const QString &uid,
                                                 const QString &url, const QString &platformId,
                                                 const QString &phone, const QString &accessToken)
{
    // A value the service did not give is left out of the body.
    const AccountCalls::OutsideAccount account{platformId, phone, uid, userName, url, accessToken};
    AccountCalls::logInWithOutsideAccount(
        account, [self = sharedAs<RPLoginViewController>()](const ResponseEnvelope &envelope) {
            self->outsideLoginArrived(envelope);
        });
}

void RPLoginViewController::outsideLoginArrived(const ResponseEnvelope &envelope)
{
    // Unlike loginArrived, there is no overlay to hide: a refusal shows its text and stops. On
    // success, Session receives the envelope together with the open id kept from the service's
    // answer.
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    addMBHUDWithText(QStringLiteral("登录成功"));
    Session::logInFromOutside(envelope, m_openId);
    if (navigationController()) {
        navigationController()->popViewController(true);
    }
}

// The ways on ---------------------------------------------------------------------------------------

void RPLoginViewController::forget()
{
    closeKey();
    // Opens the password-recovery scene in its find-password mode, titled "找回密码".
    SceneOpener::push(
        *this, FindPassWordScene{RPFindPassWordViewController::kFindPassword, QStringLiteral("找回密码")});
}

void RPLoginViewController::next()
{
    closeKey();
    SceneOpener::push(*this, SigninScene{});
}
