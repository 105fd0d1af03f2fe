/*
 * Builds the settings screen: a table of four rows driven by namaArr and imageArr, whose order
 * matches the Row enum, plus a log-out button added only when a session exists at load. A row tap
 * records an analytics event, then opens the store's review page, the share panel, or the feedback
 * or about scene. The share panel is shown over a backdrop; timeForShareView slides it out, and a
 * timer removes the backdrop after the same duration. Log-out asks through an action sheet, calls
 * the store, clears the session and pops the screen after kLeaveDelay.
 */
#include "account/RPSettingTabelViewController.h"

#include <QUrl>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Timer.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/media/ImageCoding.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPShareView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/AboutUsScene.h"
#include "ui/shared/scenes/SettingTabelScene.h"
#include "ui/shared/scenes/TicklingScene.h"

#include "account/AccountCalls.h"
#include "account/RPSettingTableViewCell.h"

namespace {

// Row indices of the table, in the order of namaArr and imageArr; cellForRow and didSelectRow
// compare against them.
enum Row { Review, Recommend, Feedback, About };

// The share panel's slide out, and the backdrop's wait for it.
constexpr double kShareSlide = 0.3;

}  // namespace

void RPSettingTabelViewController::registerScene()
{
    SceneOpener::registerScreen<SettingTabelScene, RPSettingTabelViewController>();
}

void RPSettingTabelViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    platform::AnalyticsReporter::shared().event(QStringLiteral("Settings"));
    setUpCenterTitle(QStringLiteral("设置"));
    // The table takes this screen as its data source before the arrays are filled, hence the
    // reloadData at the end.
    addTableView();
    addExitBtn();
    // namaArr must be at least as long as imageArr, whose size sets the row count.
    namaArr = {QStringLiteral("给我们好评"), QStringLiteral("推荐给小伙伴"), QStringLiteral("意见反馈"),
               QStringLiteral("关于我们")};
    imageArr = {QStringLiteral("给好评"), QStringLiteral("推荐"), QStringLiteral("意见"),
                QStringLiteral("关于")};
    settingTableView->reloadData();
}

void RPSettingTabelViewController::addTableView()
{
    settingTableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight));
    settingTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    auto footer = platform::View::make();
    footer->setBackgroundColor(smallviews::pageGrey());
    settingTableView->setTableFooterView(footer);
    // This identifier must match the one cellForRow dequeues with.
    settingTableView->registerBuilder(QString::fromLatin1(RPSettingTableViewCell::kIdentifier),
                                      [] { return std::make_shared<RPSettingTableViewCell>(); });
    // shared_from_this needs the screen already owned by a shared pointer; the casts reach its
    // data-source and delegate bases.
    const auto self = shared_from_this();
    settingTableView->setDataSource(std::dynamic_pointer_cast<platform::TableViewDataSource>(self));
    settingTableView->setDelegate(std::dynamic_pointer_cast<platform::TableViewDelegate>(self));
    view()->addSubview(settingTableView);
}

void RPSettingTabelViewController::addExitBtn()
{
    if (!Session::isLoggedIn()) {
        return;
    }
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // A half-point line sits one point above the button. The button is 55 tall from h - 50, so it
    // reaches 5 points past the screen's bottom edge.
    auto line = platform::View::make(QRectF(0, h - 51, w, 0.5));
    line->setBackgroundColor(smallviews::lineGrey());
    view()->addSubview(line);
    exitBtn = platform::makeView<platform::Button>(QRectF(0, h - 50, w, 55));
    exitBtn->setBackgroundColor(Qt::white);
    exitBtn->setTitle(QStringLiteral("退出当前账号"));
    exitBtn->setTitleColor(smallviews::ink());
    exitBtn->addAction(weak_from_this(), [this](platform::Button &) { exit(); });
    view()->addSubview(exitBtn);
}

int RPSettingTabelViewController::numberOfRows(platform::TableView &, int) { return int(imageArr.size()); }

std::shared_ptr<platform::TableViewCell> RPSettingTabelViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    auto cell = std::static_pointer_cast<RPSettingTableViewCell>(
        tableView.dequeueReusableCell(QString::fromLatin1(RPSettingTableViewCell::kIdentifier), indexPath));
    cell->settingName->setText(namaArr[indexPath.row]);
    cell->settingImage->setImage(platform::Image::named(imageArr[indexPath.row]));
    // The feedback icon is 16 by 19; every other icon is 17 by 17.
    cell->settingImage->setSize(indexPath.row == Feedback ? QSizeF(16, 19) : QSizeF(17, 17));
    return cell;
}

double RPSettingTabelViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPSettingTableViewCell::kHeight;
}

void RPSettingTabelViewController::didSelectRow(platform::TableView &tableView,
                                                const platform::IndexPath &indexPath)
{
    // Deselects with animation, so the tapped row's highlight does not stay.
    tableView.deselectRow(indexPath, true);
    platform::AnalyticsReporter &analytics = platform::AnalyticsReporter::shared();
    switch (indexPath.row) {
        case Review:
            analytics.event(QStringLiteral("Give_us_a_high_praise"));
            goToAppStore();
            break;
        case Recommend:
            analytics.event(QStringLiteral("Recommend_to_a_friend"));
            recommend();
            break;
        case Feedback:
            analytics.event(QStringLiteral("Give_feedback"));
            SceneOpener::push(*this, TicklingScene{});
            break;
        case About:
            analytics.event(QStringLiteral("About_Us"));
            SceneOpener::push(*this, AboutUsScene{});
            break;
        default:
            break;
    }
}

void RPSettingTabelViewController::goToAppStore()
{
    const platform::Settings &settings = platform::Settings::current();
    QUrl review;
    review.setScheme(QStringLiteral("itms-apps"));
    // Only the host of the configured store-lookup address is used; scheme, path and query are set
    // here, and the query ends with the store's app id.
    review.setHost(QUrl(settings.hosts.storeLookup).host());
    review.setPath(QStringLiteral("/WebObjects/MZStore.woa/wa/viewContentsUserReviews"));
    review.setQuery(QStringLiteral("type=Purple+Software&id=") + settings.store.appStoreId);
    platform::UrlOpener::shared().openUrl(review);
}

void RPSettingTabelViewController::recommend()
{
    // Clears any panel and backdrop still shown, so a second tap does not stack panels.
    removeBackView();
    // The dismiss callback holds the screen weakly and does nothing once the screen is gone.
    shareView = RPShareView::present(*this, RPShareView::Dimming::Backdrop, [weak = weak_from_this()] {
        if (const auto self = std::static_pointer_cast<RPSettingTabelViewController>(weak.lock())) {
            self->timeForShareView();
        }
    });
    shareView->sharetitle = QStringLiteral("如梵百货");
    shareView->shareContent = QStringLiteral("学生党必备省钱利器");
    shareView->shareUrl = platform::Settings::current().hosts.webSite;
    shareView->shareImageData =
        platform::imagecoding::pngData(platform::Image::named(QStringLiteral("logoDoge.png")));
    // The backdrop is the panel's superview; holding it lets removeBackView take both off the
    // screen.
    backView = shareView->superview()->shared_from_this();
}

void RPSettingTabelViewController::timeForShareView()
{
    if (!shareView) {
        return;
    }
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // Slides the panel below the screen; e.g. with h = 667 it moves to y 667 with a height of
    // about 444.7.
    platform::Animator::animate(kShareSlide,
                                [panel = shareView, w, h] { panel->setFrame(QRectF(0, h, w, h * 2 / 3)); });
    // The timer fires once, after the slide's own duration, so the backdrop goes when the panel is
    // out of sight.
    m_backViewTimer = platform::Timer::scheduled(kShareSlide, false, weak_from_this(),
                                                 [this](platform::Timer &) { removeBackView(); });
}

void RPSettingTabelViewController::removeBackView()
{
    // Works whether or not a panel is shown; both pointers are reset in either case.
    if (backView) {
        backView->removeFromSuperview();
    }
    backView.reset();
    shareView.reset();
}

void RPSettingTabelViewController::exit()
{
    auto sheet = std::make_shared<platform::ActionSheet>(
        QStringLiteral("是否退出登录？"), QStringLiteral("否"), QStringLiteral("是"), QStringList(),
        [weak = weak_from_this()](int index) {
            if (const auto screen = std::static_pointer_cast<RPSettingTabelViewController>(weak.lock())) {
                screen->actionSheetClickedButtonAtIndex(index);
            }
        });
    sheet->showInView(view().get());
}

void RPSettingTabelViewController::actionSheetClickedButtonAtIndex(int buttonIndex)
{
    // Only button index 0 goes on to the log-out; any other index does nothing more.
    if (buttonIndex != 0) {
        return;
    }
    // The session is checked again at the answer, not only at load, because it can have ended
    // since the button was added.
    if (!Session::isLoggedIn()) {
        addMBHUDWithText(QStringLiteral("你并未登录"));
        return;
    }
    getExitLoginNetWork();
}

void RPSettingTabelViewController::getExitLoginNetWork()
{
    const auto overlay = showProgress(QStringLiteral("正在退出..."));
    // The answer's callback holds the screen strongly, so the screen lives until the log-out call
    // replies.
    const auto self = sharedAs<RPSettingTabelViewController>();
    // Whatever the store answers, this device forgets the login.
    AccountCalls::logOut([self, overlay](const ResponseEnvelope &) { self->loggedOut(overlay); });
}

void RPSettingTabelViewController::loggedOut(const std::shared_ptr<platform::ProgressHUD> &overlay)
{
    // The session is cleared before the delay, so the login is gone even if the screen is freed
    // meanwhile.
    Session::logOut();
    // After kLeaveDelay, one second, the overlay is hidden. If the screen still exists inside a
    // navigation controller, it is popped.
    platform::dispatch::after(kLeaveDelay, [weak = weak_from_this(), overlay] {
        if (overlay) {
            overlay->hide(true);
        }
        const auto screen = weak.lock();
        if (screen && screen->navigationController()) {
            screen->navigationController()->popViewController(true);
        }
    });
}
