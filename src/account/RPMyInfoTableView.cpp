/*
 * Builds the personal centre's list and answers its table callbacks: one shortcuts row on top,
 * then four plain rows in the order of the Row enum. The owning controller pushes the cart count
 * and the three order counters in through initWithShopCarCount and receiveWaitPay, and these
 * values reach the cells only on the next reload. A tap on a row or on the header's picture pushes
 * a scene on the screen held in superVC. Scrolling also drives the stretchy header and sets the
 * strength of the bar held by the controller in myInfoVC.
 */
#include "account/RPMyInfoTableView.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StretchyHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/MyFavourScene.h"
#include "ui/shared/scenes/MyInformationTableScene.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"
#include "ui/shared/scenes/SettingTabelScene.h"

#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableViewButtonCell.h"
#include "account/RPMyInfoTableViewCell.h"
#include "account/RPMyInfoViewController.h"

using platform::IndexPath;

namespace {

// The values must match the order of oneSectionNameArr: Cart is row 0, Favourites 1,
// CustomerService 2 and Settings 3 of section 1.
enum Row { Cart, Favourites, CustomerService, Settings };

// The cart's back action returns to this tab.
constexpr qint64 kPersonCentreTab = 2;

}  // namespace

std::shared_ptr<RPMyInfoTableView> RPMyInfoTableView::make(const QRectF &frame)
{
    // addTabelView is called only after the view is owned by a shared_ptr, because it uses
    // sharedAs and weak_from_this, which need that ownership.
    auto list = platform::makeView<RPMyInfoTableView>(frame);
    list->addTabelView();
    return list;
}

RPMyInfoTableView::RPMyInfoTableView(const QRectF &frame) : platform::View(frame) {}

void RPMyInfoTableView::addTabelView()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table leaves 50 points at the bottom of the screen free.
    myInfoTableView = platform::makeView<platform::TableView>(QRectF(0, 0, w, h - 50));
    myInfoTableView->setBackgroundColor(smallviews::backdrop());
    myInfoTableView->setShowsVerticalScrollIndicator(false);
    myInfoTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    myInfoTableView->registerBuilder(QString::fromLatin1(RPMyInfoTableViewCell::kIdentifier),
                                     [] { return std::make_shared<RPMyInfoTableViewCell>(); });
    myInfoTableView->registerBuilder(QString::fromLatin1(RPMyInfoTableViewButtonCell::kIdentifier),
                                     [] { return std::make_shared<RPMyInfoTableViewButtonCell>(); });
    myInfoTableView->setTableFooterView(platform::View::make());
    // The list is both data source and delegate of its own table, so every callback below comes
    // from myInfoTableView.
    const auto self = sharedAs<RPMyInfoTableView>();
    myInfoTableView->setDataSource(self);
    myInfoTableView->setDelegate(self);
    addSubview(myInfoTableView);

    // The header takes height divided by 2.46 of the screen. For example, a 738-point screen gives
    // a 300-point header; scrollViewDidScroll uses this height for the bar's fade.
    infoHeaderView = platform::makeView<RPMyInfoHeaderView>(QRectF(0, 0, width(), h / 2.46));
    auto tap = platform::TapGestureRecognizer::make();
    // The tap is tied to weak_from_this, and the raw this it captures is used only through that
    // action.
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &) { pushInfo(); });
    infoHeaderView->baseImageView->addGestureRecognizer(tap);
    // The stretchy header is refreshed on each scroll in scrollViewDidScroll. The callback re-lays
    // out the header's content whenever the helper resizes it.
    m_stretchyHeader = std::make_shared<platform::StretchyHeader>(
        myInfoTableView, infoHeaderView, kStickyHeight, w - 50,
        [](platform::View &header) { static_cast<RPMyInfoHeaderView &>(header).layoutContent(); });

    oneSectionNameArr = {QStringLiteral("我的购物车"), QStringLiteral("我的收藏"), QStringLiteral("联系客服"),
                         QStringLiteral("设置")};
    // Each row's icon is looked up under the same text as its title.
    oneSectionImageArr = oneSectionNameArr;
}

void RPMyInfoTableView::initWithShopCarCount(qint64 count) { shopCarCount = count; }

void RPMyInfoTableView::receiveWaitPay(const platform::Value &pay, const platform::Value &consignee,
                                       const platform::Value &judge)
{
    waitPay = pay;
    waitConsignee = consignee;
    waitJudge = judge;
}

// Section 0 holds only the order shortcuts row; section 1 holds the named rows.
int RPMyInfoTableView::numberOfSections(platform::TableView &) { return 2; }

int RPMyInfoTableView::numberOfRows(platform::TableView &, int section)
{
    return section == 0 ? 1 : int(oneSectionNameArr.size());
}

std::shared_ptr<platform::TableViewCell> RPMyInfoTableView::cellForRow(platform::TableView &tableView,
                                                                       const IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        auto shortcuts = std::static_pointer_cast<RPMyInfoTableViewButtonCell>(tableView.dequeueReusableCell(
            QString::fromLatin1(RPMyInfoTableViewButtonCell::kIdentifier), indexPath));
        // The counters stored by receiveWaitPay are handed on at every dequeue, so a reload is
        // enough to refresh the badges.
        shortcuts->receiveWaitPay(waitPay, waitConsignee, waitJudge);
        shortcuts->baseVC = superVC;
        return shortcuts;
    }
    auto cell = std::static_pointer_cast<RPMyInfoTableViewCell>(
        tableView.dequeueReusableCell(QString::fromLatin1(RPMyInfoTableViewCell::kIdentifier), indexPath));
    const int row = indexPath.row;
    cell->infoName->setText(oneSectionNameArr[row]);
    cell->infoImage->setImage(platform::Image::named(oneSectionImageArr[row]));
    // The favourites icon sits one point lower than the others.
    cell->infoImage->setFrame(row == Favourites ? QRectF(20, 14, 24, 24) : QRectF(20, 13, 24, 24));
    // The last row, Settings, has no separator under it.
    cell->lineView->setHidden(row == Settings);
    // Every row other than the cart is given 0, which hides the badge that a reused cart cell may
    // still carry.
    cell->initWithShopCarCount(row == Cart ? shopCarCount : 0);
    return cell;
}

double RPMyInfoTableView::heightForRow(platform::TableView &, const IndexPath &indexPath)
{
    return indexPath.section == 0 ? RPMyInfoTableViewButtonCell::kHeight : RPMyInfoTableViewCell::kHeight;
}

double RPMyInfoTableView::heightForFooter(platform::TableView &, int section)
{
    // Section 0 is followed by a 10-point band in the backdrop colour (see viewForFooter). Section
    // 1 gets only a sliver of height and no footer view.
    return section == 0 ? 10 : 0.01;
}

std::shared_ptr<platform::View> RPMyInfoTableView::viewForFooter(platform::TableView &, int section)
{
    if (section != 0) {
        return nullptr;
    }
    auto footer = platform::View::make();
    footer->setBackgroundColor(smallviews::backdrop());
    return footer;
}

void RPMyInfoTableView::didSelectRow(platform::TableView &tableView, const IndexPath &indexPath)
{
    // Taps on the shortcuts row are handled by its own buttons. A tap here does nothing once the
    // screen is gone.
    const auto screen = superVC.lock();
    if (indexPath.section != 1 || !screen) {
        return;
    }
    tableView.deselectRow(indexPath, true);
    platform::AnalyticsReporter &analytics = platform::AnalyticsReporter::shared();
    switch (indexPath.row) {
        case Cart:
            analytics.event(QStringLiteral("My_Shopping_Cart"));
            SceneOpener::push(*screen, NetworkShopCarScene{kPersonCentreTab});
            break;
        // Favourites and Settings push their scene without reporting an analytics event.
        case Favourites:
            SceneOpener::push(*screen, MyFavourScene{});
            break;
        case CustomerService:
            analytics.event(QStringLiteral("Customer Service"));
            showCallAlert();
            break;
        case Settings:
            SceneOpener::push(*screen, SettingTabelScene{});
            break;
        default:
            break;
    }
}

void RPMyInfoTableView::showCallAlert()
{
    // The alert may outlive the list, so it holds the list only weakly. An answer that comes after
    // the list is gone is dropped.
    showChoiceAlert(QStringLiteral("联系客服"), QStringLiteral("服务时间为:周一至周五 10:00-19:00"),
                    QStringLiteral("取消"), QStringList{QStringLiteral("拨打")},
                    [weak = weak_from_this()](int index) {
                        if (const auto list = std::static_pointer_cast<RPMyInfoTableView>(weak.lock())) {
                            list->alertViewClickedButtonAtIndex(index);
                        }
                    });
}

void RPMyInfoTableView::alertViewClickedButtonAtIndex(int buttonIndex)
{
    // Index 0 is the cancel button; 1 is "拨打", the only other button.
    if (buttonIndex == 1) {
        platform::UrlOpener::shared().openUrl(
            QUrl(QStringLiteral("tel://") + platform::Settings::current().store.customerServicePhone));
    }
}

void RPMyInfoTableView::pushInfo()
{
    const auto screen = superVC.lock();
    // The profile is pushed only when requireLogin lets it through; otherwise nothing is pushed
    // from here.
    if (screen && Session::requireLogin(*screen)) {
        SceneOpener::push(*screen, MyInformationTableScene{});
    }
}

void RPMyInfoTableView::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    // The stretchy header exists only after addTabelView has run.
    if (m_stretchyHeader) {
        m_stretchyHeader->update();
    }
    const auto centre = myInfoVC.lock();
    // Before the controller has built navView (addNavBtn), scrolling changes only the header.
    if (!centre || !centre->navView) {
        return;
    }
    const double y = scrollView.contentOffset().y();
    // Any offset at or below zero scrolled up gives full strength and avoids dividing by zero.
    // When the list is pulled down, strength is half the header height over the pull. For a
    // 300-point header, a pull of -150 gives 1, -300 gives 0.5 and -600 gives 0.25.
    const double alpha = y < 0 ? -0.5 * infoHeaderView->height() / y : 1;
    centre->navView->setAlpha(std::min(alpha, 1.0));
}
