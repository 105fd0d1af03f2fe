/*
 * Screen for one order's detail. Each appearance covers the page with a HUD and fetches the detail
 * again. detailArrived rebuilds the lines, amounts and addresses and pushes them into
 * RPMyIndentDetailsTableView. It then fetches the postage and, unless the order is unpaid or
 * cancelled, the trace, each reloading the table when it is answered, and rebuilds the action bar.
 * Bar taps go through changeType, which recolors the buttons and acts on the tag: it confirms and
 * sends, prepares a payment, opens another screen, or buys again. A channel chosen in the table
 * arrives as a notification that sets payType, which addPaypameters reads.
 */
#include "orders/RPMyIndentDetailsViewController.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Money.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "net/RefusalStatus.h"
#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/MyTool.h"
#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/PayPreParameters.h"
#include "ui/shared/PaymentHandOff.h"
#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/scenes/LogisticsTableScene.h"
#include "ui/shared/scenes/OmbrelTableScene.h"

#include "orders/OrdersCalls.h"
#include "orders/RPEditMyIndentView.h"
#include "orders/RPMyIndentDetailsTableView.h"
#include "orders/RPShopAssessViewController.h"
#include "orders/records/RPMyIndentEntity.h"

using platform::Value;

namespace {

// The action bar's top sits this far above the bottom of the screen.
constexpr double kBarBottomGap = 56;

void event(const char *name) { platform::AnalyticsReporter::shared().event(QLatin1String(name)); }

// The envelope's status is read as an integer through Value; payPrepared compares it with the
// refusal codes and 0.
qint64 statusOf(const ResponseEnvelope &envelope) { return Value(envelope.status()).intValue(); }

}  // namespace

void RPMyIndentDetailsViewController::registerScene()
{
    SceneOpener::registerScreen<MyIndentDetailsScene, RPMyIndentDetailsViewController>();
}

void RPMyIndentDetailsViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("订单详情"));
    view()->setBackgroundColor(smallviews::pageGrey());
    orderOnStr = PayPreParameters::orderNo(m_inputs.orderSnStr);
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table stays hidden until a detail with at least one line arrives.
    tableView = RPMyIndentDetailsTableView::initWithFrame(QRectF(0, kNavHeight, w, h - 80));
    tableView->baseVC = sharedAs<platform::ViewController>();
    tableView->setHidden(true);
    view()->addSubview(tableView);
    promptView = platform::makeView<RPPromptView>(QRectF(0, kNavHeight, w, h - kNavHeight),
                                                  QStringLiteral("空空如也~"));
    promptView->setBackgroundColor(smallviews::pageGrey());
    promptView->setHidden(true);
    view()->addSubview(promptView);
    const std::weak_ptr<RPMyIndentDetailsViewController> weak = sharedAs<RPMyIndentDetailsViewController>();
    // The observer is held weakly, so a notification posted after the screen is gone does nothing.
    platform::NotificationCenter::defaultCenter().addObserver(
        weak, QLatin1String(RPMyIndentDetailsTableView::kChangPayType),
        [weak](const platform::Notification &notification) {
            if (const auto self = weak.lock()) self->changPayType(notification);
        });
}

void RPMyIndentDetailsViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // The old HUD is removed first, so repeated appearances do not stack HUDs.
    if (hudView) hudView->removeFromSuperview();
    const double w = platform::screen::width();
    hudView = RPHUDView::initWithFrame(QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight));
    hudView->setBackgroundColor(smallviews::pageGrey());
    view()->addSubview(hudView);
    // Covered by the HUD, so no progress overlay is shown for this load.
    getIndentDetailsNetWorkDataWith(true);
}

void RPMyIndentDetailsViewController::leftBarItemPress(platform::Button *sender)
{
    platform::NavigationController *navigation = navigationController();
    // Goes back to preView when one was given and is still alive; otherwise the base class handles
    // the back button.
    const auto back = m_inputs.preView.lock();
    if (navigation && back) {
        navigation->popToViewController(back.get(), true);
        return;
    }
    RPBaseViewController::leftBarItemPress(sender);
}

// Loading ---------------------------------------------------------------------------------------------

void RPMyIndentDetailsViewController::getIndentDetailsNetWorkDataWith(bool covered)
{
    // The overlay is used only for uncovered reloads, such as the one after a price change.
    const std::shared_ptr<platform::ProgressHUD> overlay =
        covered ? nullptr : platform::ProgressHUD::show(tableView.get(), true);
    PurchaseCalls::orderDetail(
        m_inputs.orderId, m_inputs.addressId,
        [self = sharedAs<RPMyIndentDetailsViewController>(), overlay](const ResponseEnvelope &envelope) {
            if (overlay) overlay->hide(true);
            // The HUD is hidden after any answer, refused or not.
            if (self->hudView) self->hudView->setHidden(true);
            self->detailArrived(envelope);
        });
}

void RPMyIndentDetailsViewController::detailArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // A refused detail shows its text and leaves the screen.
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    // The state comes from the top level of the envelope; the lines come from the result array.
    typeID = envelope[QStringLiteral("orderType")].intValue();
    resultDataArr.clear();
    for (const Value &item : envelope.result().array())
        resultDataArr.push_back(RPIndentDetailsEntity::indentDetailsModelWithDic(item));
    // The order time is taken from the last line; with no lines the time stays empty.
    createTime = resultDataArr.empty() ? QString() : resultDataArr.back().createTime;
    amounts = OrderAmounts::of(resultDataArr, envelope.dictionary());
    addressDataArr.clear();
    for (const Value &item : envelope[QStringLiteral("address")].array()) {
        addressDataArr.push_back(RPIndentAddressEntity::indentAddressEntityWithDic(item));
        // The contact phone ends up as the last address's phone and keeps its old value when there
        // is no address.
        telPhoneStr = addressDataArr.back().mobilephone;
    }
    tableView->setHidden(resultDataArr.empty());
    promptView->setHidden(!resultDataArr.empty());
    // An empty time is passed on as empty rather than formatted.
    tableView->initWithTypeID(
        typeID, createTime.isEmpty() ? QString() : MyTool::getDateStringWithDateFormat(createTime),
        amounts.toPay(), amounts.goods, m_inputs.orderSnStr, resultDataArr, addressDataArr, m_inputs.orderId,
        telPhoneStr);
    tableView->initWithPlusType(amounts.plusType, amounts.discountText, amounts.discountTitle,
                                amounts.discount);
    // Postage and trace are fetched without waiting for each other, and each reloads the table
    // when its answer comes.
    getPostPriceNetWork();
    if (typeID != RPMyIndentEntity::AwaitingPayment && typeID != RPMyIndentEntity::Cancelled)
        getLogisticsNetWork();
    addEditIndentView();
    tableView->detailsTableView->reloadData();
}

void RPMyIndentDetailsViewController::getPostPriceNetWork()
{
    PurchaseCalls::priceOrderPostage(resultDataArr, [self = sharedAs<RPMyIndentDetailsViewController>()](
                                                        const ResponseEnvelope &envelope) {
        // A refused postage call leaves the earlier postage in place.
        if (!envelope.isSuccess()) return;
        qint64 postage = 0;
        // Sums postPrice over the returned entries; entries of 600 and 0 fen give 600.
        for (const Value &item : envelope.result().array())
            postage += RPIndentDetailsEntity::indentDetailsModelWithDic(item).postPrice;
        self->postPrices = postage;
        self->tableView->initWithPostPrice(postage);
        self->tableView->detailsTableView->reloadData();
    });
}

void RPMyIndentDetailsViewController::getLogisticsNetWork()
{
    OrdersCalls::trace(m_inputs.orderId, [self = sharedAs<RPMyIndentDetailsViewController>()](
                                             const ResponseEnvelope &envelope) {
        // An answer saying there is no parcel only shows its text and leaves the table's trace as
        // it was.
        if (OrdersCalls::hasNoParcel(envelope)) {
            self->addMBHUDWithText(envelope.result().text());
            return;
        }
        if (!envelope.isSuccess()) return;
        self->logisticsArr.clear();
        for (const Value &item : envelope.result()[QStringLiteral("data")].array())
            self->logisticsArr.push_back(RPLogisticsEntity::logEntityWithDic(item));
        self->tableView->receiveLogisticsData(self->logisticsArr);
        self->tableView->detailsTableView->reloadData();
    });
}

void RPMyIndentDetailsViewController::addEditIndentView()
{
    // The bar is rebuilt on every detail, since its buttons depend on typeID.
    if (editView) editView->removeFromSuperview();
    editView.reset();
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // After-sale, refunded and off-shelf orders get no bar, and the table is stretched to the
    // bottom of the screen.
    if (typeID == RPMyIndentEntity::AfterSale || typeID == RPMyIndentEntity::Refunded ||
        typeID == RPMyIndentEntity::OffShelf) {
        tableView->setHeight(h - kNavHeight);
        return;
    }
    editView =
        platform::makeView<RPEditMyIndentView>(QRectF(0, h - kBarBottomGap, w, RPEditMyIndentView::kHeight),
                                               typeID, amounts.toPay(), m_inputs.isBackapp);
    const std::weak_ptr<RPMyIndentDetailsViewController> weak = sharedAs<RPMyIndentDetailsViewController>();
    for (const auto &button : {editView->cancelBtn, editView->payBtn}) {
        // Each button keeps the screen as a weak owner, so taps stop once it is gone.
        button->addAction(weak, [this](platform::Button &sender) { changeType(sender); });
    }
    view()->addSubview(editView);
}

// Actions ---------------------------------------------------------------------------------------------

void RPMyIndentDetailsViewController::changPayType(const platform::Notification &notification)
{
    // The index comes from the notification's text.
    const qint64 index = notification.object.intValue();
    // Only the channels there are; anything else keeps the choice.
    if (index >= 0 && index < RPMyIndentDetailsTableView::kChannels.size()) payType = int(index);
}

void RPMyIndentDetailsViewController::changeType(platform::Button &sender)
{
    const int tag = sender.tag();
    // Cancel, trace, after-sale and buy again count as left-hand actions.
    const bool leftAction = tag == RPEditMyIndentView::Cancel || tag == RPEditMyIndentView::Trace ||
                            tag == RPEditMyIndentView::AfterSale || tag == RPEditMyIndentView::BuyAgain;
    // The button tapped last is the red one.
    const QColor tapped = smallviews::red();
    const QColor other = smallviews::grey();
    // A left-hand action passes the two colors in the opposite order from pay and receive, and
    // daylabel takes the left-hand color.
    MyTool::chageButtonColor(leftAction ? other : tapped, leftAction ? tapped : other, *editView->payBtn,
                             *editView->cancelBtn);
    if (editView->daylabel) editView->daylabel->setTextColor(leftAction ? tapped : other);
    switch (tag) {
        case RPEditMyIndentView::Cancel:
            event("Cancel_An_Order");
            askAndSend(
                QStringLiteral("是否取消订单"),
                [orderId = m_inputs.orderId](OrdersCalls::Done done) {
                    OrdersCalls::cancelOrder(orderId, std::move(done));
                },
                QStringLiteral("取消订单成功"), QStringLiteral("取消订单失败"));
            break;
        case RPEditMyIndentView::Pay:
            event("Payment");
            getPayNetWork();
            break;
        case RPEditMyIndentView::Trace:
            event("Check_the_logistics");
            SceneOpener::push(*this, LogisticsTableScene{m_inputs.orderId});
            break;
        case RPEditMyIndentView::Receive: {
            // An empty payTypeStr is sent as no value at all.
            const std::optional<QString> payType =
                m_inputs.payTypeStr.isEmpty() ? std::nullopt : std::optional<QString>(m_inputs.payTypeStr);
            askAndSend(
                QStringLiteral("您是否已收到货"),
                [orderId = m_inputs.orderId, payType](OrdersCalls::Done done) {
                    OrdersCalls::confirmReceipt(orderId, payType, std::move(done));
                },
                QStringLiteral("确认成功"), QStringLiteral("确认失败"));
            break;
        }
        case RPEditMyIndentView::AfterSale: {
            event("Apply_for_after_sales");
            std::vector<std::shared_ptr<RPIndentDetailsEntity>> lines;
            // Each line is copied into its own shared record for the after-sale screen.
            for (const RPIndentDetailsEntity &line : resultDataArr)
                lines.push_back(std::make_shared<RPIndentDetailsEntity>(line));
            SceneOpener::push(*this, OmbrelTableScene{std::move(lines), telPhoneStr});
            break;
        }
        case RPEditMyIndentView::Review:
            event("Evaluate");
            if (platform::NavigationController *navigation = navigationController())
                navigation->pushViewController(
                    std::make_shared<RPShopAssessViewController>(m_inputs.orderId, m_inputs.addressId), true);
            break;
        case RPEditMyIndentView::BuyAgain:
            event("Once_again_to_buy");
            buyAgain();
            break;
        default:
            break;
    }
}

void RPMyIndentDetailsViewController::askAndSend(const QString &question, const Call &call,
                                                 const QString &succeed, const QString &error)
{
    // The confirm button runs the call only while this screen still exists.
    showConfirmWithCancel(question, QString(), QStringLiteral("否"), QStringLiteral("是"),
                          [weak = weak_from_this(), this, call, succeed, error] {
                              if (!weak.expired()) getDoneAndCanleNetWork(call, succeed, error);
                          });
}

void RPMyIndentDetailsViewController::getDoneAndCanleNetWork(const Call &call, const QString &succeed,
                                                             const QString &error)
{
    // Success shows its text and leaves the screen a moment later; a failure only shows the error
    // text.
    call([self = sharedAs<RPMyIndentDetailsViewController>(), succeed,
          error](const ResponseEnvelope &envelope) {
        if (!envelope.isSuccess()) {
            self->addMBHUDWithText(error);
            return;
        }
        self->addMBHUDWithText(succeed);
        self->popLater();
    });
}

void RPMyIndentDetailsViewController::popLater()
{
    // After a delay of 1, this pops only if the screen is still on top, so a screen the user has
    // already left does not change the stack.
    platform::dispatch::after(1, [weak = weak_from_this()] {
        const auto self = weak.lock();
        platform::NavigationController *navigation = self ? self->navigationController() : nullptr;
        if (navigation && navigation->topViewController() == self) navigation->popViewController(true);
    });
}

// Paying again ----------------------------------------------------------------------------------------

PayPreParameters RPMyIndentDetailsViewController::addPaypameters() const
{
    PayPreParameters pay;
    for (const RPIndentDetailsEntity &line : resultDataArr) {
        // A null skuProps is sent as an empty string, isFlash as "1" or "0", and fen amounts
        // become Money.
        pay.lines.push_back({line.productId, line.skuProps.isNull() ? QStringLiteral("") : line.skuProps,
                             line.count, line.isFlash ? QStringLiteral("1") : QStringLiteral("0"),
                             platform::Money::ofFen(line.allPrice), platform::Money::ofFen(line.postPrice),
                             line.title});
    }
    pay.amount = platform::Money::ofFen(amounts.toPay());
    pay.orderPlusPrice = platform::Money::ofFen(amounts.orderPlusPrice);
    // changPayType keeps payType inside kChannels, so at() is given only a listed index.
    pay.channel = RPMyIndentDetailsTableView::kChannels.at(payType);
    pay.orderId = m_inputs.orderId;
    pay.orderSn = m_inputs.orderSnStr;
    return pay;
}

void RPMyIndentDetailsViewController::getPayNetWork()
{
    const auto overlay = showProgress();
    PurchaseCalls::preparePayment(
        addPaypameters(), PayPreParameters::Variant::PayAgain,
        [self = sharedAs<RPMyIndentDetailsViewController>(), overlay](const ResponseEnvelope &envelope) {
            if (overlay) overlay->hide(true);
            self->payPrepared(envelope);
        });
}

void RPMyIndentDetailsViewController::payPrepared(const ResponseEnvelope &envelope)
{
    const qint64 status = statusOf(envelope);
    // On a price change, confirming reloads the detail with a progress overlay over the table.
    if (status == refusalstatus::kPriceChanged) {
        showConfirmAlert(envelope.result().text(), QString(), [weak = weak_from_this(), this] {
            if (!weak.expired()) getIndentDetailsNetWorkDataWith(false);
        });
    } else if (status == refusalstatus::kFlashOver) {
        addMBHUDWithText(envelope.result().text());
        popLater();
    } else if (status != 0) {
        addMBHUDWithText(envelope.result().text());
    } else {
        PaymentHandOff::start(envelope[QStringLiteral("charge")], sharedAs<RPBaseViewController>(), true);
    }
}

// Buying again ----------------------------------------------------------------------------------------

void RPMyIndentDetailsViewController::buyAgain()
{
    std::vector<PurchaseLine> lines;
    // Each order line becomes a cart line.
    for (const RPIndentDetailsEntity &line : resultDataArr) lines.push_back(PurchaseLine::ofOrderLine(line));
    const auto overlay = showProgress();
    PurchaseCalls::addToCart(lines, [self = sharedAs<RPMyIndentDetailsViewController>(),
                                     overlay](const ResponseEnvelope &envelope) {
        if (overlay) overlay->hide(true);
        if (!envelope.isSuccess()) {
            showRefusal(envelope.result().text());
            return;
        }
        CartBadge::addedToCart(envelope[QStringLiteral("productCounts")]);
        self->addMBHUDWithText(QStringLiteral("添加购物车成功"));
        // Once the lines are in the cart, this order is deleted, and the screen leaves only if
        // that deletion succeeds.
        self->deleteLoseListShopRequestData();
    });
}

void RPMyIndentDetailsViewController::deleteLoseListShopRequestData()
{
    OrdersCalls::deleteOrder(m_inputs.orderId, [self = sharedAs<RPMyIndentDetailsViewController>()](
                                                   const ResponseEnvelope &envelope) {
        if (envelope.isSuccess()) {
            self->popLater();
        } else {
            showRefusal(envelope.result().text());
        }
    });
}
