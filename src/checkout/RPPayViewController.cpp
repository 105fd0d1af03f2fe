/*
 * Pays an order that already exists. viewDidLoad builds the price strip, the two channel rows and
 * a disabled pay button, and then asks for the order's lines. detailArrived stores the lines, sums
 * their totals and enables the button. donePay checks that the lines are in and not empty, and
 * getPayNetWork then sends the prepared parameters. The button stays disabled until payPreArrived
 * answers and hands the charge to PaymentHandOff. The channel chosen in click decides both the
 * analytics event and the channel string that is sent.
 */
#include "checkout/RPPayViewController.h"

#include "platform/foundation/Money.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/PaymentHandOff.h"
#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RecordFields.h"

#include "checkout/CheckoutViews.h"

using platform::Value;
using recordfields::asSent;

namespace {

// Both lists are indexed by channel row, 0 Alipay and 1 WeChat Pay, and must keep the same order
// as typeArr, because the button tag indexes all three.
const QStringList kPayNames{QStringLiteral("支付宝"), QStringLiteral("微信支付")};
const QStringList kPayImages{QStringLiteral("zhifubao"), QStringLiteral("weixinpay")};

// Reads the money field named by key from one order line through recordfields::amount.
platform::Money amount(const Value &line, const char *key)
{
    return recordfields::amount(line[QLatin1String(key)]);
}

}  // namespace

void RPPayViewController::registerScene() { SceneOpener::registerScreen<PayScene, RPPayViewController>(); }

void RPPayViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("支付"));
    view()->setBackgroundColor(Qt::white);
    addChangPayView();
    getIndentDetailsNetWorkData();
}

void RPPayViewController::addChangPayView()
{
    const double w = platform::screen::width();
    auto strip = platform::View::make(QRectF(0, 72, w, 21));
    strip->addSubview(
        smallviews::label(QRectF(10, 1, 100, 21), QStringLiteral("支付价格"), 15, smallviews::grey()));
    // The label shows the amount handed in with the scene. The amount actually sent is priceInt,
    // the sum of the lines loaded later.
    priceLbl = smallviews::label(QRectF(80, 1, 200, 21),
                                 QStringLiteral("￥") + recordfields::amount(Value(m_inputs.allPrice)).yuan(),
                                 17, smallviews::red());
    strip->addSubview(priceLbl);
    view()->addSubview(strip);

    auto panel = smallviews::filled(QRectF(0, 101, w, 127), QColor(Qt::white));
    view()->addSubview(panel);
    const std::weak_ptr<RPPayViewController> weak = sharedAs<RPPayViewController>();
    // Row i of the panel is channel i. Its button's tag is i, which click turns into type. Row 0
    // starts selected to match the initial type of 0.
    for (int i = 0; i < 2; ++i) {
        panel->addSubview(platform::makeView<platform::ImageView>(QRectF(10, 44 * i, 30, 30),
                                                                  platform::Image::named(kPayImages[i])));
        panel->addSubview(smallviews::label(QRectF(50, 43 * i, 73, 30), kPayNames[i], 15, smallviews::ink()));
        auto button = platform::makeView<platform::Button>(QRectF(0, i == 0 ? 2 : 45, w - 20, 33));
        button->setTag(i);
        button->setImage(platform::Image::named(QStringLiteral("yuan－nomal")));
        button->setImage(platform::Image::named(QStringLiteral("paySec")), platform::ControlState::Selected);
        button->setContentHorizontalAlignment(platform::HorizontalAlignment::Right);
        button->setSelected(i == 0);
        button->addAction(weak, [weak](platform::Button &sender) { weak.lock()->click(sender); });
        panel->addSubview(button);
        (i == 0 ? clickAliBtn : clickWxBtn) = button;
    }

    payBtn = checkoutviews::payButton(QStringLiteral("立即支付"), 50);
    // Nothing to pay until the order's lines are in.
    payBtn->setEnabled(false);
    payBtn->addAction(weak, [weak](platform::Button &) { weak.lock()->donePay(); });
    view()->addSubview(payBtn);
}

void RPPayViewController::click(platform::Button &sender)
{
    // Selecting one button deselects the other, so exactly one channel shows as chosen. Any tag
    // other than 0 counts as WeChat Pay.
    type = sender.tag();
    clickAliBtn->setSelected(type == 0);
    clickWxBtn->setSelected(type != 0);
}

// The order's lines --------------------------------------------------------------------------------

void RPPayViewController::getIndentDetailsNetWorkData()
{
    // The callback keeps the screen itself rather than a weak reference, so the screen is still
    // there when the detail answer arrives.
    PurchaseCalls::orderDetail(m_inputs.orderId, m_inputs.addressId,
                               [screen = sharedAs<RPPayViewController>()](const ResponseEnvelope &envelope) {
                                   screen->detailArrived(envelope);
                               });
}

void RPPayViewController::detailArrived(const ResponseEnvelope &envelope)
{
    // On a non-zero status only a message is shown. m_linesLoaded stays as it was, so a failing
    // first answer leaves paying impossible.
    if (Value(envelope.status()).intValue() != 0) {
        addMBHUDWithText(QStringLiteral("请求失败"));
        return;
    }
    // Both values are reset first, so a repeated answer replaces the lines and the total instead
    // of adding to them.
    resultDataArr = Value::Array{};
    priceInt = platform::Money();
    for (const Value &line : envelope.result().array()) {
        // Entries that are not objects are skipped: they are neither listed nor counted in the
        // total.
        if (!line.isObject()) continue;
        resultDataArr.append(line);
        // A sum past whole fen is no amount anyone pays: the lines counted so far stand.
        priceInt = PurchaseLine::addGoods(priceInt, amount(line, "allPrice"), 1).value_or(priceInt);
    }
    // The flag and the button are set even when no line was kept. In that case donePay refuses
    // with its own message.
    m_linesLoaded = true;
    payBtn->setEnabled(true);
}

// Paying -------------------------------------------------------------------------------------------

void RPPayViewController::donePay()
{
    // Ignores a tap that comes before the lines have arrived.
    if (!m_linesLoaded) return;
    // The event is reported before the empty check, so a refused empty order still counts as a
    // channel tap.
    platform::AnalyticsReporter::shared().event(type == 0 ? QStringLiteral("alipay")
                                                          : QStringLiteral("wechatpay"));
    if (resultDataArr.size() == 0) {
        addMBHUDWithText(QStringLiteral("订单中没有商品"));
        return;
    }
    getPayNetWork();
}

PayPreParameters RPPayViewController::addPaypameters() const
{
    PayPreParameters parameters;
    // Builds one parameter line per stored order line, in answer order. isFlash is sent as "1" for
    // any non-zero value and "0" otherwise.
    for (const Value &line : resultDataArr.array()) {
        parameters.lines.push_back(
            {asSent(line, "productId"), asSent(line, "skuProps"), asSent(line, "count"),
             QString::number(line[QStringLiteral("isFlash")].intValue() != 0 ? 1 : 0),
             amount(line, "allPrice"), amount(line, "postPrice"), asSent(line, "title")});
    }
    parameters.amount = priceInt;
    // A type of 0 sends "alipay"; any other value sends "wx".
    parameters.channel = typeArr.at(type == 0 ? 0 : 1);
    parameters.orderSn = m_inputs.orderSnStr;
    return parameters;
}

void RPPayViewController::getPayNetWork()
{
    // The button is disabled while the request runs, so a second tap cannot prepare the same
    // payment twice. payPreArrived enables it again whatever the answer.
    payBtn->setEnabled(false);
    PurchaseCalls::preparePayment(addPaypameters(), PayPreParameters::Variant::PayAgain,
                                  [screen = sharedAs<RPPayViewController>()](
                                      const ResponseEnvelope &envelope) { screen->payPreArrived(envelope); });
}

void RPPayViewController::payPreArrived(const ResponseEnvelope &envelope)
{
    payBtn->setEnabled(true);
    // Any text the result holds is shown, on success as well as on refusal.
    const QString said = recordfields::asSent(envelope.result());
    if (!said.isEmpty()) addMBHUDWithText(said);
    if (Value(envelope.status()).intValue() != 0) return;
    // Only a zero status reaches the hand-off, with the charge read from the envelope.
    PaymentHandOff::start(envelope[QStringLiteral("charge")], sharedAs<RPBaseViewController>(), false);
}
