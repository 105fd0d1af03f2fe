/*
 * Confirms an order from the on-device cart. rules() chooses the device-cart order form, empties
 * that cart once the order is created, and reprices when creation is refused with kPriceChanged.
 * takeInputs loads the lines, their totals and the preview. viewDidLoad clears the note, starts
 * the checkout, adds the pay button and requests postage. After each pricing the price rows are
 * rebuilt, but the table is created only on the first pricing.
 */
#include "checkout/RPShopSureViewController.h"

#include "net/RefusalStatus.h"

#include "ui/shared/SceneOpener.h"

using Kind = ConfirmationListScreen::Row::Kind;

void RPShopSureViewController::registerScene()
{
    SceneOpener::registerScreen<ShopSureScene, RPShopSureViewController>();
}

CheckoutScreen::Rules RPShopSureViewController::rules()
{
    Rules rules;
    rules.form = PurchaseCalls::OrderForm::DeviceCart;
    rules.emptiesDeviceCart = true;
    rules.repriceAfterCreation = {refusalstatus::kPriceChanged};
    return rules;
}

RPShopSureViewController::RPShopSureViewController() : ConfirmationListScreen(rules()) {}

void RPShopSureViewController::takeInputs(const ShopSureScene &inputs)
{
    m_inputs = inputs;
    setLines(inputs.productContents);
    setTotals(CheckoutTotals::ofLines(inputs.productContents));
    setPreView(inputs.preView);
}

void RPShopSureViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    remarkStr.reset();
    setUpCenterTitle(QStringLiteral("支付订单"));
    startCheckout();
    initPayBtn();
    requestPostPrice();
}

void RPShopSureViewController::initPayBtn() { payBtn = addPayButton(QStringLiteral("立即支付")); }

void RPShopSureViewController::priced(const CheckoutPricing &)
{
    productPriceSkuArray = priceRows(totals());
    if (!tableView) initTableView();
}

std::vector<ConfirmationListScreen::Section> RPShopSureViewController::layoutSections() const
{
    Section rows{{Kind::Address}};
    for (const Row &price : priceRowsSection(false)) rows.push_back(price);
    // The note and the two channel rows always come after the price rows, all in one section.
    rows.insert(rows.end(), {{Kind::Note}, {Kind::Alipay}, {Kind::WeChat}});
    return {rows};
}
