/*
 * Runs the personal centre tab. It holds the list view, a bar that fades in over it, the message
 * button, and the edit-profile button with its hint image. On each appearance, changeControl
 * either asks for the profile summary and keeps one repeating poll for new notices, or resets the
 * header to the logged-out state and stops the poll. The three order counters go through
 * UserDefaults: profileArrived stores them, and initWithCountData reads them back. It then hands
 * them, with the cart count, to the list and reloads it. Changes to the cart badge trigger the
 * same refresh.
 */
#include "account/RPMyInfoViewController.h"

#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/MyInformationTableScene.h"
#include "ui/shared/scenes/MyMessageTableScene.h"

#include "account/AccountCalls.h"
#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableView.h"
#include "account/records/RPMyInfoEntity.h"

using platform::Value;

namespace {

platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

// A counter of the reply's top level as sent; a null one counts as absent.
Value counter(const Value &value) { return value.isNull() ? Value() : value; }

}  // namespace

void RPMyInfoViewController::registerScene()
{
    // The same scene name is registered both as a storyboard class and as the root of the
    // "PersonCenter" tab.
    platform::Storyboard::registerClass<RPMyInfoViewController>(QStringLiteral("PersonCenter"),
                                                                QStringLiteral("RPMyInfoViewController"));
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("PersonCenter"),
                                                     QStringLiteral("RPMyInfoViewController"));
}

void RPMyInfoViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    // The list is added before the bar and buttons, so those views lie on top of it.
    addMyInfoTableView();
    addNavBtn();
    view()->setBackgroundColor(smallviews::backdrop());
    // The list came to rest below its header before the bar existed: the bar takes its strength now.
    infotableView->scrollViewDidScroll(*infotableView->myInfoTableView);
    CartBadge::observe(weak_from_this(), [this] { initWithCountData(); });
}

void RPMyInfoViewController::addMyInfoTableView()
{
    infotableView = RPMyInfoTableView::make(
        QRectF(0, 0, platform::screen::width(), platform::screen::height() - kNavHeight));
    const auto self = sharedAs<RPMyInfoViewController>();
    // The list holds the controller only through weak pointers, so it does not keep the controller
    // alive.
    infotableView->superVC = self;
    infotableView->myInfoVC = self;
    infotableView->infoHeaderView->myInfoVC = self;
    view()->addSubview(infotableView);
}

void RPMyInfoViewController::addNavBtn()
{
    const double w = platform::screen::width();
    navView = platform::View::make(QRectF(0, 0, w, kNavHeight));
    navView->setBackgroundColor(smallviews::yellow());
    // The bar starts invisible; only scrollViewDidScroll raises its strength.
    navView->setAlpha(0);
    view()->addSubview(navView);

    messageBtn = platform::makeView<platform::Button>(QRectF(5, 25, 40, 40));
    // The message icon starts from the stored "newNoti" flag, so a notice found earlier still
    // shows.
    setMessagePicture(defaults().integer(QStringLiteral("newNoti")) == 1);
    messageBtn->addAction(weak_from_this(), [this](platform::Button &) { pushMessageVC(); });
    view()->addSubview(messageBtn);

    addressBtn = platform::makeView<platform::Button>(QRectF(w - 48, 25, 40, 40));
    addressBtn->setImage(platform::Image::named(QStringLiteral("编辑")));
    addressBtn->addAction(weak_from_this(), [this](platform::Button &) { pushAddressVC(); });
    // The edit button stays hidden until a profile reply succeeds in profileArrived.
    addressBtn->setHidden(true);
    view()->addSubview(addressBtn);

    // The hint is placed 145 points left of the edit button and starts hidden.
    promptImageView = platform::makeView<platform::ImageView>(
        QRectF(addressBtn->left() - 145, 31, 155, 24), platform::Image::named(QStringLiteral("prompt")));
    promptImageView->setHidden(true);
    view()->addSubview(promptImageView);
}

void RPMyInfoViewController::setMessagePicture(bool newMessages)
{
    messageBtn->setImage(
        platform::Image::named(newMessages ? QStringLiteral("有消息") : QStringLiteral("info消息")));
}

void RPMyInfoViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    changeControl();
    // The stored counters are shown at once; a profile reply started by changeControl shows them
    // again once it arrives.
    initWithCountData();
    platform::AnalyticsReporter::shared().beginLogPageView(QStringLiteral("MyView"));
}

void RPMyInfoViewController::viewWillDisappear(bool animated)
{
    RPBaseViewController::viewWillDisappear(animated);
    platform::AnalyticsReporter::shared().endLogPageView(QStringLiteral("MyView"));
}

void RPMyInfoViewController::changeControl()
{
    if (Session::isLoggedIn()) {
        getInfoDataNetWork();
        openTimer();
        return;
    }
    addressBtn->setHidden(true);
    promptImageView->setHidden(true);
    infotableView->infoHeaderView->nameImage->setImage(platform::Image::named(QStringLiteral("未登录-头像")));
    infotableView->infoHeaderView->nameLabel->setText(QStringLiteral("童鞋你还未登录！请先登录"));
    removeTimer();
}

void RPMyInfoViewController::getInfoDataNetWork()
{
    AccountCalls::fetchProfileSummary(
        [self = sharedAs<RPMyInfoViewController>()](const ResponseEnvelope &envelope) {
            self->profileArrived(envelope);
        });
}

void RPMyInfoViewController::profileArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // On a failed reply the header, the counters and the edit button stay as they were.
        showRefusal(envelope.result().text());
        return;
    }
    addressBtn->setHidden(false);
    const auto entity = RPMyInfoEntity::rpMyInfoEntityWithDic(envelope.result());
    imageUrl = entity->imageUrl;
    nameStr = entity->screenName;
    RPMyInfoHeaderView &header = *infotableView->infoHeaderView;
    header.nameLabel->setText(nameStr);
    header.nameImage->setImageWithURL(QUrl(imageUrl), platform::Image::named(QStringLiteral("loginImage")));
    // The three counters are written to UserDefaults before initWithCountData reads them back from
    // there.
    defaults().set(QStringLiteral("waitPay"), counter(envelope[QStringLiteral("wpayOrderCounts")]));
    defaults().set(QStringLiteral("waitConsignee"), counter(envelope[QStringLiteral("waitOrderCounts")]));
    defaults().set(QStringLiteral("waitJudge"), counter(envelope[QStringLiteral("wcomOrderCounts")]));
    initWithCountData();
    // The hint shows only when the profile has no positive addressId.
    promptImageView->setHidden(entity->addressId > 0);
}

void RPMyInfoViewController::initWithCountData()
{
    infotableView->initWithShopCarCount(CartBadge::count());
    infotableView->receiveWaitPay(defaults().value(QStringLiteral("waitPay")),
                                  defaults().value(QStringLiteral("waitConsignee")),
                                  defaults().value(QStringLiteral("waitJudge")));
    // A reload is needed because the list passes the values to its cells only in cellForRow.
    infotableView->myInfoTableView->reloadData();
}

void RPMyInfoViewController::openTimer()
{
    // If a poll is already running, the controller checks at once and moves the next check 45
    // seconds on, so at most one timer exists. On the first appearance a fresh timer is made
    // instead, and its first check comes only after 45 seconds.
    if (m_timer && m_timer->isValid()) {
        getIsNewInfoNetWork();
        m_timer->setFireDate(platform::Clock::shared().now() + kPollInterval);
        return;
    }
    m_timer = platform::Timer::scheduled(kPollInterval, true, weak_from_this(),
                                         [this](platform::Timer &) { getIsNewInfoNetWork(); });
}

void RPMyInfoViewController::removeTimer()
{
    if (m_timer) {
        m_timer->invalidate();
        // The pointer is cleared so that openTimer, after a logout, creates a new timer.
        m_timer.reset();
    }
}

void RPMyInfoViewController::getIsNewInfoNetWork()
{
    AccountCalls::checkNewNotices(
        [weak = std::weak_ptr<RPMyInfoViewController>(sharedAs<RPMyInfoViewController>())](
            const ResponseEnvelope &envelope) {
            const Value &result = envelope.result();
            // Only a result of 1 is acted on; any other answer leaves the stored flag and the icon
            // as they are.
            if (result.intValue() != 1) {
                return;
            }
            // The flag is stored even if the controller is already gone, so a later addNavBtn
            // picks it up.
            defaults().set(QStringLiteral("newNoti"), result);
            if (const auto centre = weak.lock()) {
                centre->setMessagePicture(true);
            }
        });
}

void RPMyInfoViewController::pushMessageVC()
{
    if (!Session::requireLogin(*this)) {
        return;
    }
    // The flag is cleared before the push, so the icon goes back to the plain one.
    defaults().set(QStringLiteral("newNoti"), QStringLiteral("0"));
    setMessagePicture(false);
    SceneOpener::push(*this, MyMessageTableScene{});
}

void RPMyInfoViewController::pushAddressVC()
{
    if (Session::requireLogin(*this)) {
        SceneOpener::push(*this, MyInformationTableScene{});
    }
}
