/*
 * Loads a case's progress and shows it as a grouped table, with one header bubble for the
 * application and one row per step. viewWillAppear calls requestSteps, and its answer lands in
 * stepsArrived. That fills headModel, picArray and listArray, sets up the bottom bar, then reloads
 * the table, whose header and row callbacks read only those three fields. The bar's buttons either
 * withdraw the case after a confirm, which on success runs requestSteps again, or push the message
 * screen with the same payUserId. Table and bar stay hidden until the first answer has set them
 * up.
 */
#include "aftersale/RPAfterSaleDetailViewController.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
#include "platform/text/Font.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordFields.h"
#include "ui/shared/records/RecordList.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleHelp.h"
#include "aftersale/AfterSaleViews.h"
#include "aftersale/RPAfterSaleCellTableViewCell.h"
#include "aftersale/RPAfterSaleLeaveViewController.h"
#include "aftersale/records/RPAfterSaleScheduleModel.h"

using namespace aftersaleviews;
using platform::Value;
using recordfields::asSent;

namespace {

// Only this many picture slots are built in the bubble, so addresses in picArray beyond the third
// are never shown.
constexpr std::size_t kShownPictures = 3;

// Caption, then the amount with two decimals, then 元: ("实付金额：", 12.5) gives "实付金额：12.50元".
QString amount(const char *caption, float yuan)
{
    return QString::asprintf("%s%.2f元", caption, double(yuan));
}

// The four lines of the bubble, as the shopper applied or as the store started the refund.
QStringList bubbleLines(const RPAfterSaleScheduleHeadModel &head)
{
    // A false source marks a refund the store started. It has three lines (reason, paid amount,
    // refunded amount), so the fourth label slot in viewForHeader stays unused.
    if (!head.source) {
        return {QStringLiteral("退款原因：%1").arg(asSent(head.reason)), amount("实付金额：", head.price),
                amount("退款金额：", head.paybackPrice)};
    }
    // Otherwise four lines: whether the goods arrived, the reason, the amount paid and the
    // shopper's description.
    return {
        head.goodsReceived() ? QStringLiteral("申请类型：已收到货") : QStringLiteral("申请类型：未收到货"),
        QStringLiteral("申请原因：%1").arg(asSent(head.reason)), amount("实付金额：", head.price),
        QStringLiteral("申请描述：%1").arg(asSent(head.detail))};
}

}  // namespace

double RPAfterSaleDetailViewController::headerHeight(const RPAfterSaleScheduleHeadModel &head,
                                                     std::size_t pictures)
{
    // Each height is the bubble's top of 50, plus the bubble height viewForHeader picks, plus 30:
    // 50+160+30=240 for the store, 50+224+30=304 with pictures and 50+170+30=250 without.
    if (!head.source) return 240;
    return pictures > 0 ? 304 : 250;
}

void RPAfterSaleDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("进度详情"));
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table fills the space between the nav bar and the bottom bar. It stays hidden until
    // stepsArrived has a case to show.
    tableView = platform::makeView<platform::TableView>(QRectF(0, kNavHeight, w, h - kNavHeight - kBarHeight),
                                                        platform::TableView::Style::Grouped);
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setHidden(true);
    // This reuse id must match the one cellForRow dequeues and casts.
    tableView->registerClass<RPAfterSaleCellTableViewCell>(QStringLiteral("cell"));
    // The controller is its own data source and delegate, so every table callback reads listArray,
    // headModel and picArray.
    const auto self = sharedAs<RPAfterSaleDetailViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
    // The bar is built hidden; stepsArrived shows it only while the case is unfinished.
    buildBottomBar();
    aftersalehelp::addHelpButton(*this);
}

void RPAfterSaleDetailViewController::buildBottomBar()
{
    const double w = platform::screen::width();
    backView = platform::View::make(QRectF(0, platform::screen::height() - kBarHeight, w, kBarHeight));
    backView->setBackgroundColor(Qt::white);
    backView->setHidden(true);
    addRule(*backView, QRectF(0, 0, w, 0.5));
    // Each button takes half the bar width, 187.5 on a 375-wide screen. It uses an image named
    // like its title, and a tap calls the given member function, registered along with
    // weak_from_this().
    const auto makeButton = [this, w](double x, const QString &title,
                                      void (RPAfterSaleDetailViewController::*action)()) {
        auto button = platform::makeView<platform::Button>(QRectF(x, 0, w / 2, kBarHeight));
        button->setTitle(title);
        button->setImage(platform::Image::named(title));
        button->setTitleFont(platform::Font::system(15));
        button->setTitleColor(smallviews::ink());
        button->setImageEdgeInsets(platform::EdgeInsets{0, -10, 0, 0});
        button->addAction(weak_from_this(), [this, action](platform::Button &) { (this->*action)(); });
        backView->addSubview(button);
        return button;
    };
    // The left half withdraws the case and the right half writes to the store; stepsArrived may
    // hide the left one and widen the right one.
    btn = makeButton(0, QStringLiteral("撤销申请"), &RPAfterSaleDetailViewController::cancelApply);
    btn1 = makeButton(w / 2, QStringLiteral("留言"), &RPAfterSaleDetailViewController::pushToLeave);
    view()->addSubview(backView);
}

void RPAfterSaleDetailViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Reloading on every appearance is what brings in a new message or a withdrawal once another
    // screen is closed.
    requestSteps();
    view()->setBackgroundColor(smallviews::backdrop());
}

void RPAfterSaleDetailViewController::requestSteps()
{
    // The overlay is kept in hud and also copied into the callback, so each answer hides the
    // overlay of its own request even if a later request has replaced hud. The captured self holds
    // the controller until the answer comes.
    hud = showProgress();
    AfterSaleCalls::caseSteps(payUserId, [self = sharedAs<RPAfterSaleDetailViewController>(),
                                          overlay = hud](const ResponseEnvelope &envelope) {
        if (overlay) overlay->hide(true);
        self->stepsArrived(envelope);
    });
}

void RPAfterSaleDetailViewController::stepsArrived(const ResponseEnvelope &envelope)
{
    // A refused answer shows its text in an alert that leaves the screen; nothing below runs, so
    // the table keeps what it had.
    if (!envelope.isSuccess()) {
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    const Value &result = envelope.result();
    // Reset first, so no field from an earlier answer survives a reload whose answer lacks it.
    headModel = RPAfterSaleScheduleHeadModel();
    headModel.initWithDictionary(result);
    const double w = platform::screen::width();
    // A store-started refund cannot be withdrawn: the withdraw button goes, and the message button
    // takes the whole bar.
    if (!headModel.source) {
        btn->setHidden(true);
        btn1->setFrame(QRectF(0, 0, w, kBarHeight));
    }
    // Picture addresses arrive as a list under imageUrls; listAsSent turns them into strings for
    // the header's slots.
    const QStringList pictures = recordfields::listAsSent(result[QStringLiteral("imageUrls")]);
    picArray.assign(pictures.begin(), pictures.end());
    // A finished case has nothing left to do, so the bar hides and the table stretches down to the
    // screen bottom.
    const bool finished = result[QStringLiteral("isFinish")].intValue() != 0;
    backView->setHidden(finished);
    if (finished) tableView->setFrame(QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight));
    // Steps are read from the envelope itself under stepList, not from result like the head
    // fields.
    listArray = recordsWithArray<RPAfterSaleScheduleModel>(envelope[QStringLiteral("stepList")]);
    tableView->reloadData();
    tableView->setHidden(false);
    // Scroll only when there are rows, since with none the last index would be -1. Otherwise it
    // brings the latest step into view.
    if (!listArray.empty())
        tableView->scrollToRow({0, int(listArray.size()) - 1}, platform::TableView::ScrollPosition::Bottom,
                               true);
}

double RPAfterSaleDetailViewController::heightForHeader(platform::TableView &, int)
{
    // The value depends on headModel and picArray, so it is only right once stepsArrived has
    // filled them.
    return headerHeight(headModel, picArray.size());
}

std::shared_ptr<platform::View> RPAfterSaleDetailViewController::viewForHeader(platform::TableView &table,
                                                                               int)
{
    const double w = platform::screen::width();
    const bool shopper = headModel.source;
    // The header uses the same height the table asks for, so the view and the space the table
    // gives it agree.
    auto header = platform::View::make(QRectF(0, 0, w, heightForHeader(table, 0)));
    header->setBackgroundColor(smallviews::backdrop());
    // A centred date chip, 140 wide around the middle, shows the case's creation time.
    const auto chip = addLabel(*header, QRectF(w / 2 - 70, 20, 140, 20), 10, smallviews::stampGrey(),
                               MyTool::getDateStringWithDateFormat(asSent(headModel.createTime)),
                               platform::HorizontalAlignment::Center);
    chip->setBackgroundColor(smallviews::chipGrey());
    chip->setCornerRadius(10);
    chip->setClipsToBounds(true);

    // Pictures count only for the shopper's application; the store's bubble ignores picArray.
    const bool pictures = shopper && !picArray.empty();
    // The shopper's bubble stands at the right, 255 wide from w - 270 so 15 from the edge. The
    // store's stands at x 15 on the left, as the two sides of a chat.
    QRectF bubbleFrame(w - 270, 50, 255, pictures ? 224 : 170);
    if (!shopper) bubbleFrame = QRectF(15, 50, 255, 160);
    auto bubble = platform::View::make(bubbleFrame);
    bubble->setBackgroundColor(shopper ? QColor(Qt::white) : smallviews::yellow());
    bubble->setCornerRadius(5);
    bubble->setClipsToBounds(true);
    header->addSubview(bubble);
    // The small arrow sits just outside its bubble: at w - 15 for the right one, and at 9 for the
    // left one that starts at 15.
    header->addSubview(platform::makeView<platform::ImageView>(
        QRectF(shopper ? w - 15 : 9, 58, 6, 12),
        platform::Image::named(shopper ? QStringLiteral("白底框小箭头") : QStringLiteral("黄底框小箭头"))));

    // The heading says who started it: an exchange or refund from the shopper, or the store's own
    // refund.
    QString heading =
        headModel.isExchange() ? QStringLiteral("您发起的换货申请") : QStringLiteral("您发起的退款申请");
    if (!shopper) heading = QStringLiteral("如梵君为您发起退款");
    addLabel(*bubble, QRectF(15, 15, 150, 15), 15, smallviews::ink(), heading);
    addRule(*bubble, QRectF(15, 45, 225, 0.5), shopper ? smallviews::lineGrey() : smallviews::storeGold());
    const QStringList lines = bubbleLines(headModel);
    // Fixed tops for up to four lines, 13 apart; the fourth label is 13 tall instead of 11.
    const double tops[] = {60, 73, 86, 99};
    for (int i = 0; i < lines.size(); ++i)
        addLabel(*bubble, QRectF(15, tops[i], 225, i == 3 ? 13 : 11), 12,
                 shopper ? smallviews::grey() : smallviews::quietGrey(), lines[i]);
    // All three slots are always built, at x 15, 69 and 123. Slots past the last picture are
    // hidden, and so are all of them in the store's bubble.
    for (std::size_t i = 0; i < kShownPictures; ++i) {
        auto picture = platform::makeView<platform::ImageView>(QRectF(15 + 54 * double(i), 120, 44, 44));
        picture->setBorderWidth(0.5);
        picture->setBorderColor(smallviews::lineGrey());
        // A refund the store started has no room for pictures in its smaller bubble.
        const bool shown = shopper && i < picArray.size();
        picture->setHidden(!shown);
        if (shown) picture->setImageWithURL(QUrl(picArray[i]));
        bubble->addSubview(picture);
    }
    // The step text goes under the pictures when there are any (169), else under the lines (115);
    // the store's smaller bubble puts it at 105.
    QRectF textFrame(10, pictures ? 169 : 115, 235, 40);
    if (!shopper) textFrame = QRectF(10, 105, 235, 40);
    addTextView(*bubble, textFrame, 12, smallviews::softInk(), asSent(headModel.stepContent));
    return header;
}

double RPAfterSaleDetailViewController::heightForRow(platform::TableView &,
                                                     const platform::IndexPath &indexPath)
{
    // Each row's height is computed by the cell class from the step at that row.
    return RPAfterSaleCellTableViewCell::heightFor(*listArray[size_t(indexPath.row)]);
}

std::shared_ptr<platform::TableViewCell> RPAfterSaleDetailViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    // The static cast relies on "cell" being registered to RPAfterSaleCellTableViewCell in
    // viewDidLoad.
    const auto cell = std::static_pointer_cast<RPAfterSaleCellTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->initWithEntity(*listArray[size_t(indexPath.row)]);
    return cell;
}

void RPAfterSaleDetailViewController::cancelApply()
{
    // Confirm sends the withdrawal, but the callback checks the weak pointer first, so a confirm
    // after the screen is gone sends nothing.
    showConfirmWithCancel(QString(), QStringLiteral("是否撤销申请"), QStringLiteral("取消"),
                          QStringLiteral("确认"), [weak = weak_from_this(), this] {
                              if (!weak.expired()) sendCancel();
                          });
}

void RPAfterSaleDetailViewController::sendCancel()
{
    // On success the case is reloaded so the withdrawal shows among the steps. A refusal shows its
    // text and keeps the screen.
    AfterSaleCalls::cancelCase(
        payUserId, orderId,
        [self = sharedAs<RPAfterSaleDetailViewController>()](const ResponseEnvelope &envelope) {
            if (!envelope.isSuccess()) {
                showRefusal(envelope.result().text());
                return;
            }
            self->addMBHUDWithText(QStringLiteral("撤销成功"));
            self->requestSteps();
        });
}

void RPAfterSaleDetailViewController::pushToLeave()
{
    // The message screen gets only the case id; without a navigation controller nothing is pushed.
    auto leave = std::make_shared<RPAfterSaleLeaveViewController>();
    leave->payUserId = payUserId;
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(leave, true);
}

void RPAfterSaleDetailViewController::pushgo() { aftersalehelp::pushgo(*this); }
