/*
 * Runs the buy-now confirmation on top of ConfirmationListScreen. rules() sets up the base: the
 * buy-now form, repricing on a price-change refusal and leaving when a flash sale is over.
 * takeInputs must run before viewDidLoad, because the line, the rows and the flash check all
 * dereference the product in m_inputs. viewDidLoad builds the single line and the local price
 * rows, then asks the store to price them, and priced replaces the rows with the store's totals.
 * Before an order is created, a flash product's end time is checked against the store's clock.
 */
#include "checkout/RPOrderSureViewController.h"

#include "platform/foundation/Money.h"

#include "net/RefusalStatus.h"

#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordFields.h"

using Kind = ConfirmationListScreen::Row::Kind;
using platform::Value;

namespace {
constexpr double kFirstSectionGap = 0.01;
constexpr double kSectionGap = 10;
}  // namespace

void RPOrderSureViewController::registerScene()
{
    // Lets SceneOpener build this screen whenever an OrderSureScene is opened.
    SceneOpener::registerScreen<OrderSureScene, RPOrderSureViewController>();
}

CheckoutScreen::Rules RPOrderSureViewController::rules()
{
    Rules rules;
    rules.form = PurchaseCalls::OrderForm::BuyNow;
    rules.sendsPlusAllPrice = true;
    rules.creationText = QStringLiteral("正在生成订单");
    rules.repriceAfterCreation = {refusalstatus::kPriceChanged};
    rules.repriceAfterPreparation = {refusalstatus::kPriceChanged};
    rules.leaveAfterPreparation = {refusalstatus::kFlashOver};
    rules.failedPayment = PaymentOutcome::FailedOrder::Detail;
    return rules;
}

// rules() is static, so it can run before the base is constructed.
RPOrderSureViewController::RPOrderSureViewController() : ConfirmationListScreen(rules()) {}

void RPOrderSureViewController::takeInputs(const OrderSureScene &inputs)
{
    m_inputs = inputs;
    // The preview from the inputs is passed on to the base.
    setPreView(inputs.preView);
}

void RPOrderSureViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    startCheckout();
    // Any earlier note is cleared, so the note row starts at its placeholder.
    remarkStr.reset();
    buyBtn = addPayButton(QStringLiteral("结算"));
    setUpCenterTitle(QStringLiteral("确认订单"));
    // The line and local price rows exist before the table is built and before the store is asked
    // for its price.
    prepareLinesForPricing();
    setProductPriceArray();
    initTableView();
    requestPostPrice();
}

// The line ----------------------------------------------------------------------------------------------

PurchaseLine RPOrderSureViewController::initRequestAddParams() const
{
    // The inputs must carry a product; a null productEntity is not checked.
    const RPProductDetailEntity &product = *m_inputs.productEntity;
    PurchaseLine line = PurchaseLine::ofProduct(product);
    line.skuProps = m_inputs.skuString;
    line.count = m_inputs.buyNum;
    // A line counts as flash only when isFlashStr is exactly "1".
    line.isFlash = product.isFlashStr == QLatin1String("1");
    for (const auto &property : m_inputs.skuContents)
        line.skuDesc += QStringLiteral(" %1:%2").arg(property->proName, property->selectdValueName);
    return line;
}

void RPOrderSureViewController::prepareLinesForPricing()
{
    // This screen always prices exactly one line.
    setLines({initRequestAddParams()});
    setTotals(CheckoutTotals::ofLines(lines()));
}

// Price rows -------------------------------------------------------------------------------------------

void RPOrderSureViewController::setProductPriceArray()
{
    // An amount past whole fen (a count no one buys) shows as 0, never as a number wrapped around.
    const PurchaseLine line = initRequestAddParams();
    // The goods amount starts from a default Money with the unit price and count; with no result
    // the row falls back to a default Money.
    const std::optional<platform::Money> goods =
        PurchaseLine::addGoods(platform::Money(), line.price.value_or(platform::Money()), line.count);
    productPriceSkuArray = {
        nameValueRow(QStringLiteral("商品价格"), yuanText(goods.value_or(platform::Money()))),
        nameValueRow(QStringLiteral("运费"), m_inputs.productEntity->postPrice),
        nameValueRow(QStringLiteral("需支付"), yuanText(line.total().value_or(platform::Money())))};
    // The new rows are only shown after the list redraws.
    redraw();
}

void RPOrderSureViewController::priced(const CheckoutPricing &)
{
    // The store's totals replace the locally computed rows.
    productPriceSkuArray = priceRows(totals());
}

// The flash sale's end ----------------------------------------------------------------------------------

void RPOrderSureViewController::beforeCreation()
{
    // A product that is not on flash sale skips the clock check.
    if (!m_inputs.productEntity->isFlash) {
        createOrder();
        return;
    }
    // The callback holds a shared pointer, which keeps the screen alive until the clock answer
    // arrives.
    PurchaseCalls::storeClock([screen = sharedAs<RPOrderSureViewController>()](
                                  const ResponseEnvelope &envelope) { screen->clockArrived(envelope); });
}

void RPOrderSureViewController::clockArrived(const ResponseEnvelope &envelope)
{
    const Value &currentTime = envelope[QStringLiteral("currentTime")];
    // Without the store's time the sale's end is unknown: no order on a guess.
    if (!envelope.isSuccess() || currentTime.isMissing() || currentTime.isNull()) {
        stopSequence();
        showRefusal(envelope.isSuccess() ? QStringLiteral("服务器异常") : envelope.result().text());
        return;
    }
    // 5000 ms becomes 5 seconds: with flashEndTime 5 the order is made, and with 6000 ms the sale
    // is over.
    if (recordfields::secondsFromMilliseconds(currentTime) <= double(m_inputs.productEntity->flashEndTime)) {
        createOrder();
        return;
    }
    // The sequence stops before the alert, so no order follows while it is shown.
    stopSequence();
    alert(QStringLiteral("提示"), QStringLiteral("闪电购已结束"),
          [](CheckoutScreen &screen) { static_cast<RPOrderSureViewController &>(screen).flashSaleEnded(); });
}

void RPOrderSureViewController::flashSaleEnded()
{
    RPProductDetailEntity &product = *m_inputs.productEntity;
    // Both flags are cleared so that initRequestAddParams, which reads isFlashStr, and the product
    // row, which reads isFlash, agree.
    product.isFlash = false;
    product.isFlashStr = QStringLiteral("0");
    setProductPriceArray();
    // The line goes to the store at its own price before any order is made of it.
    requestPostPrice();
}

// The list ---------------------------------------------------------------------------------------------

std::vector<ConfirmationListScreen::Section> RPOrderSureViewController::layoutSections() const
{
    // The first section holds the address, the product and one property row for each SKU choice.
    Section goods{{Kind::Address}, {Kind::Product, {}, false, false, m_inputs.productEntity}};
    for (const auto &property : m_inputs.skuContents) goods.push_back({Kind::Property, property});
    // The note row is appended after the price rows; the third section holds the two channel rows.
    Section prices = priceRowsSection(true);
    prices.push_back({Kind::Note});
    return {goods, prices, {{Kind::Alipay}, {Kind::WeChat}}};
}

double RPOrderSureViewController::sectionGap(int section) const
{
    // Section 0 gets a near-zero gap and every later section gets 10.
    return section == 0 ? kFirstSectionGap : kSectionGap;
}
