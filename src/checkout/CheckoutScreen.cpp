/*
 * Leads one order confirmation from address to payment. It asks for the address list and picks a
 * default, prices the lines through pricePostage and makes the order once through CheckoutCalls.
 * It then prepares the payment and hands it to PaymentHandOff. Rules decide whether a refusal
 * reprices, leaves the screen or stays. m_busy blocks a second tap until stopSequence, and a set
 * m_orderId turns later taps into a new payment preparation only.
 */
#include "checkout/CheckoutScreen.h"

#include <QDebug>

#include <algorithm>

#include "platform/foundation/Money.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/base/ConfirmAlert.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/CartFile.h"
#include "ui/shared/PayPreParameters.h"
#include "ui/shared/PaymentHandOff.h"
#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPAddressListEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/records/RecordFields.h"
#include "ui/shared/scenes/AddressAddTableScene.h"
#include "ui/shared/scenes/AdressListScene.h"

#include "checkout/CheckoutViews.h"
#include "checkout/RPLeaveMessageViewController.h"

using platform::Value;

namespace {

// The first address marked default, else the first address; none for an empty list.
std::shared_ptr<RPAddressListEntity> defaultAddress(const Value &list)
{
    // Non-object entries are skipped. For [A, B with isDefault "1", C] B is chosen; with no
    // default the first object, A, is chosen.
    const Value *chosen = nullptr;
    for (const Value &item : list.array()) {
        if (!item.isObject()) continue;
        if (!chosen) chosen = &item;
        if (item[QStringLiteral("isDefault")].text() == QLatin1String("1")) {
            chosen = &item;
            break;
        }
    }
    if (!chosen) return nullptr;
    auto address = std::make_shared<RPAddressListEntity>();
    address->initWithDictionary(*chosen);
    return address;
}

// Whether `status`, as text, is one of `statuses`: a refusal's status is compared as the store wrote it.
bool isAmong(const QString &status, const std::vector<int> &statuses)
{
    // The comparison is of text, so "3" matches 3 but "03" does not.
    return std::any_of(statuses.begin(), statuses.end(),
                       [&status](int listed) { return status == QString::number(listed); });
}

}  // namespace

CheckoutScreen::AfterRefusal CheckoutScreen::Rules::afterCreation(const QString &status) const
{
    // The reprice list is checked first, so a status in both lists reprices; a status in neither
    // stays.
    if (isAmong(status, repriceAfterCreation)) return AfterRefusal::Reprice;
    return isAmong(status, leaveAfterCreation) ? AfterRefusal::Leave : AfterRefusal::Stay;
}

CheckoutScreen::AfterRefusal CheckoutScreen::Rules::afterPreparation(const QString &status) const
{
    if (isAmong(status, repriceAfterPreparation)) return AfterRefusal::Reprice;
    return isAmong(status, leaveAfterPreparation) ? AfterRefusal::Leave : AfterRefusal::Stay;
}

CheckoutScreen::CheckoutScreen(Rules rules) : m_rules(std::move(rules)) {}

void CheckoutScreen::startCheckout()
{
    // The payment-return routing reads this screen when a payment app reopens the client.
    isBuyShop = true;
    isShopVC = true;
    // Each start chooses alipay again, whatever channel was chosen before.
    channel = QStringLiteral("alipay");
}

std::shared_ptr<platform::Button> CheckoutScreen::addPayButton(const QString &title)
{
    auto button = checkoutviews::payButton(title, kPayButtonHeight);
    // The button holds only a weak pointer, so it does not keep the screen alive.
    const std::weak_ptr<CheckoutScreen> weak = sharedAs<CheckoutScreen>();
    button->addAction(weak, [weak](platform::Button &) { weak.lock()->pay(); });
    view()->addSubview(button);
    return button;
}

void CheckoutScreen::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // While isRequset is set, the list is not asked for again on appearing.
    if (!isRequset) requestAdreeList();
}

// Address ------------------------------------------------------------------------------------------

void CheckoutScreen::requestAdreeList()
{
    // One request at a time: a screen that appears again while it is asked waits for that answer.
    if (m_addressHud) return;
    // The overlay doubles as the in-flight flag, and the callback's shared pointer keeps the
    // screen alive until the answer comes.
    m_addressHud = showProgress();
    PurchaseCalls::addressList([screen = sharedAs<CheckoutScreen>()](const ResponseEnvelope &envelope) {
        screen->addressArrived(envelope);
    });
}

void CheckoutScreen::addressArrived(const ResponseEnvelope &envelope)
{
    if (m_addressHud) m_addressHud->hide(true);
    // Reset in every case, so the next appearance can ask again.
    m_addressHud.reset();
    if (!envelope.isSuccess()) {
        // The rule is read when the refusal arrives, and the alert's action uses that value.
        const bool leaves = m_rules.leavesWhenAddressRefused;
        alert(QString(), envelope.result().text(), [leaves](CheckoutScreen &screen) {
            if (leaves) screen.leave();
        });
        return;
    }
    // A pick made while the list was asked for stands.
    if (!isRequset) entity = defaultAddress(envelope.result());
    redraw();
}

// No redraw happens here; the list arriving or the screen redrawing shows the pick.
void CheckoutScreen::setEntity(const std::shared_ptr<RPAddressListEntity> &picked) { entity = picked; }

void CheckoutScreen::addressDeleted(const QString &deletedId)
{
    // Only deleting the chosen address clears it; deleting any other address changes nothing.
    if (!entity || entity->addressId != deletedId) return;
    entity.reset();
    redraw();
}

// An entity with an empty id counts as no address.
bool CheckoutScreen::hasAddress() const { return entity && !entity->addressId.isEmpty(); }

QString CheckoutScreen::addressId() const
{
    // The order's own address once it exists; the shopper may have picked another since.
    if (!m_addressId.isEmpty()) return m_addressId;
    return entity ? entity->addressId : QString();
}

void CheckoutScreen::changeAddress()
{
    SceneOpener::push(*this, AdressListScene{sharedAs<CheckoutScreen>()});
}

void CheckoutScreen::addAddress() { SceneOpener::push(*this, AddressAddTableScene{}); }

// Note and channel ----------------------------------------------------------------------------------

void CheckoutScreen::pushLeaveMessage()
{
    auto editor = std::make_shared<RPLeaveMessageViewController>();
    editor->shopSure = sharedAs<CheckoutScreen>();
    // The editor starts from the current note and gets a pointer to this screen.
    editor->comestring = remarkStr;
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(editor, true);
}

void CheckoutScreen::setRemarkStr(const QString &text)
{
    remarkStr = text;
    redraw();
}

void CheckoutScreen::chooseChannel(const QString &chosen)
{
    channel = chosen;
    redraw();
}

// Pricing -------------------------------------------------------------------------------------------

void CheckoutScreen::requestPostPrice()
{
    // The lines are prepared before they are sent, so the pricing below matches the lines the
    // request carried.
    prepareLinesForPricing();
    PurchaseCalls::pricePostage(m_lines, m_rules.form, note(),
                                [screen = sharedAs<CheckoutScreen>()](const ResponseEnvelope &envelope) {
                                    screen->priceArrived(envelope);
                                });
}

void CheckoutScreen::priceArrived(const ResponseEnvelope &envelope)
{
    // A refusal leaves the lines and totals as they were.
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    // The reply's entries are matched to the lines by position (see CheckoutPricing).
    const CheckoutPricing pricing(m_lines, envelope.dictionary());
    m_lines = pricing.lines();
    m_totals = pricing.totals();
    priced(pricing);
    redraw();
}

// Creation ------------------------------------------------------------------------------------------

void CheckoutScreen::pay()
{
    // Ignores taps while a creation or payment preparation runs; stopSequence clears the flag.
    if (m_busy) return;
    // The event fires on each tap that gets past the busy check; any channel but alipay is
    // reported as wechatpay.
    platform::AnalyticsReporter::shared().event(
        channel == QLatin1String("alipay") ? QStringLiteral("alipay") : QStringLiteral("wechatpay"));
    if (m_lines.empty()) {
        showRefusal(QStringLiteral("没有可结算的商品"));
        return;
    }
    const bool ordered = !m_orderId.isEmpty();
    // An existing order already has its address, so the check applies only before creation.
    if (!ordered && !hasAddress()) {
        alert(QStringLiteral("提示"), QStringLiteral("请选择送货地址"),
              [](CheckoutScreen &screen) { screen.addAddress(); });
        return;
    }
    m_busy = true;
    // Preparing payment alone shows the overlay with no text.
    m_hud = showProgress(ordered ? QString() : m_rules.creationText);
    // Once the order exists only its payment is prepared again, never a second order.
    ordered ? requestPing() : beforeCreation();
}

void CheckoutScreen::createOrder()
{
    // Pinned before the call, so addressId() keeps returning it if the shopper picks another
    // address later.
    m_addressId = entity->addressId;
    // The same m_purchaseKey is passed on each attempt, so the key for the same lines, address and
    // note is asked of the same object.
    CheckoutCalls::createOrder(m_rules.form, m_lines, m_addressId, note(), m_purchaseKey,
                               [screen = sharedAs<CheckoutScreen>()](const ResponseEnvelope &envelope) {
                                   screen->creationArrived(envelope);
                               });
}

void CheckoutScreen::creationArrived(const ResponseEnvelope &envelope)
{
    const QString madeId = recordfields::asSent(envelope[QStringLiteral("orderId")]);
    // A success without an orderId is handled as a refusal, with a fixed message in place of the
    // store's text.
    if (!envelope.isSuccess() || madeId.isEmpty()) {
        // The overlay goes and m_busy clears before the alert, so the shopper can tap pay again.
        stopSequence();
        const QString status = envelope.status();
        const AfterRefusal next = m_rules.afterCreation(status);
        alert(QString(), envelope.isSuccess() ? QStringLiteral("服务器异常") : envelope.result().text(),
              [next](CheckoutScreen &screen) { screen.afterRefusal(next); });
        return;
    }
    // From here on pay skips creation and only prepares payment.
    m_orderId = madeId;
    m_orderSnStr = recordfields::asSent(envelope[QStringLiteral("orderSn")]);
    // A failure to empty the device cart is only logged; the payment still goes ahead.
    if (m_rules.emptiesDeviceCart && !CartFile::clear(platform::Settings::current().dataFolder))
        qWarning() << "Checkout: the on-device cart could not be emptied after order" << m_orderId;
    // The store takes an order's goods out of the server cart as it makes the order, paid or not.
    if (m_rules.form == PurchaseCalls::OrderForm::ServerCart) CartBadge::orderMadeFromCart();
    // Payment is prepared straight after creation, with the overlay still up.
    requestPing();
}

// Payment -------------------------------------------------------------------------------------------

PayPreParameters CheckoutScreen::pingArray() const
{
    PayPreParameters parameters;
    for (const PurchaseLine &line : m_lines)
        parameters.lines.push_back(PurchaseCalls::paymentLine(line, m_rules.form));
    parameters.amount = m_totals.pay;
    parameters.orderPlusPrice = m_totals.plus;
    // plusAllPrice is the amount to pay, sent only when the rules ask for it.
    if (m_rules.sendsPlusAllPrice) parameters.plusAllPrice = m_totals.pay;
    parameters.channel = channel;
    parameters.orderId = m_orderId;
    parameters.orderSn = m_orderSnStr;
    return parameters;
}

void CheckoutScreen::requestPing()
{
    PurchaseCalls::preparePayment(pingArray(), PayPreParameters::Variant::Checkout,
                                  [screen = sharedAs<CheckoutScreen>()](const ResponseEnvelope &envelope) {
                                      screen->pingArrived(envelope);
                                  });
}

void CheckoutScreen::pingArrived(const ResponseEnvelope &envelope)
{
    // Any status other than 0 is a refusal, and the rules for preparation decide what follows.
    if (Value(envelope.status()).intValue() != 0) {
        stopSequence();
        const AfterRefusal next = m_rules.afterPreparation(envelope.status());
        alert(QString(), envelope.result().text(),
              [next](CheckoutScreen &screen) { screen.afterRefusal(next); });
        return;
    }
    // The payment's own sheet asks the shopper at once: the overlay of the order's making would only
    // linger behind it, so it goes now rather than some seconds later.
    stopSequence();
    PaymentHandOff::start(envelope[QStringLiteral("charge")], sharedAs<CheckoutScreen>(), true,
                          m_rules.failedPayment);
}

void CheckoutScreen::stopSequence()
{
    // m_busy clears here, so a failed payment can be tried again by tapping pay.
    if (m_hud) m_hud->hide(true);
    m_busy = false;
}

void CheckoutScreen::afterRefusal(AfterRefusal next)
{
    switch (next) {
        case AfterRefusal::Reprice:
            // Repricing sends the lines again and replaces the lines and totals when it is
            // answered.
            requestPostPrice();
            break;
        case AfterRefusal::Leave:
            leave();
            break;
        case AfterRefusal::Stay:
            break;
    }
}

// Helpers -------------------------------------------------------------------------------------------

void CheckoutScreen::alert(const QString &title, const QString &message,
                           std::function<void(CheckoutScreen &)> then)
{
    // A weak pointer lets the alert outlive the screen; if the screen is gone, the action does not
    // run.
    const std::weak_ptr<CheckoutScreen> weak = sharedAs<CheckoutScreen>();
    showConfirmAlert(title, message, [weak, then = std::move(then)] {
        const auto screen = weak.lock();
        if (screen && then) then(*screen);
    });
}

void CheckoutScreen::leave()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

QString CheckoutScreen::yuanText(platform::Money amount) { return amount.yuan() + QStringLiteral("元"); }

std::shared_ptr<RPProductDetailSkuEntity> CheckoutScreen::nameValueRow(const QString &name,
                                                                       const QString &value)
{
    auto row = std::make_shared<RPProductDetailSkuEntity>();
    row->proName = name;
    row->selectdValueName = value;
    return row;
}

std::vector<std::shared_ptr<RPProductDetailSkuEntity>> CheckoutScreen::priceRows(const CheckoutTotals &totals)
{
    // Rows run goods, freight, the offer's row only when isPlus, then the amount to pay. Totals of
    // 105.00 with freight 5.00 show goods of 100.00.
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> rows{
        nameValueRow(QStringLiteral("商品价格"), yuanText(totals.goods())),
        nameValueRow(QStringLiteral("运费"), yuanText(totals.post))};
    if (totals.isPlus()) rows.push_back(nameValueRow(totals.plusDesc, yuanText(totals.plus)));
    rows.push_back(nameValueRow(QStringLiteral("需支付"), yuanText(totals.pay)));
    return rows;
}
