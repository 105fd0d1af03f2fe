/*
 * Runs the payment screen for an order built from the server cart, on top of CheckoutScreen.
 * takeInputs sets the lines, the cart's totals and the preview; viewDidLoad asks the store for
 * pricing and then builds the table. The whole content is one PayMentPage header. redraw rebuilds
 * it from the current address, lines, totals, channel and note, with callbacks that reach the
 * screen only through a weak pointer. choosePayMent changes the channel and marks it on the
 * existing page without rebuilding it. priced recomputes the goods total from the store's pay and
 * plus amounts.
 */
#include "checkout/RPPayMentViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

#include "net/RefusalStatus.h"

#include "ui/shared/SceneOpener.h"

#include "checkout/PayMentPage.h"
#include "checkout/RPProductListViewController.h"

void RPPayMentViewController::registerScene()
{
    SceneOpener::registerScreen<PayMentScene, RPPayMentViewController>();
}

CheckoutScreen::Rules RPPayMentViewController::rules()
{
    Rules rules;
    rules.form = PurchaseCalls::OrderForm::ServerCart;
    // An address refusal or a price, stock or flash-over refusal after creation makes the screen
    // leave rather than retry.
    rules.leavesWhenAddressRefused = true;
    rules.leaveAfterCreation = {refusalstatus::kPriceChanged, refusalstatus::kStockShort,
                                refusalstatus::kFlashOver};
    return rules;
}

RPPayMentViewController::RPPayMentViewController() : CheckoutScreen(rules()) {}

void RPPayMentViewController::takeInputs(const PayMentScene &inputs)
{
    m_inputs = inputs;
    // The lines come from the cart screen as they are.
    setLines(inputs.productArray);
    // The cart's totals until the store prices the lines; none from a screen opened without them.
    setTotals(CheckoutTotals::ofCart(inputs.entity1 ? *inputs.entity1 : RPNetWorkShopCarEntity()));
    setPreView(inputs.preView);
}

void RPPayMentViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    startCheckout();
    setUpCenterTitle(QStringLiteral("支付订单"));
    // Pricing is requested before the table exists; redraw does nothing until createMainUI sets
    // tableView, and createMainUI ends with its own redraw.
    requestPostPrice();
    createMainUI();
}

void RPPayMentViewController::createMainUI()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table fills the space between the navigation bar and the pay button.
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, w, h - kPayButtonHeight - kNavHeight), platform::TableView::Style::Grouped);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setDataSource(std::dynamic_pointer_cast<platform::TableViewDataSource>(shared_from_this()));
    tableView->setDelegate(std::dynamic_pointer_cast<platform::TableViewDelegate>(shared_from_this()));
    view()->addSubview(tableView);
    payBtn = addPayButton(QStringLiteral("去支付"));
    redraw();
}

void RPPayMentViewController::redraw()
{
    if (!tableView) return;
    // The page is owned by the screen through m_page, so the callbacks hold only a weak pointer to
    // avoid a cycle.
    const std::weak_ptr<RPPayMentViewController> weak = sharedAs<RPPayMentViewController>();
    // on wraps a member function into a callable that does nothing once the screen is gone.
    const auto on = [weak](void (RPPayMentViewController::*action)()) {
        return [weak, action] {
            if (const auto screen = weak.lock()) (screen.get()->*action)();
        };
    };
    PayMentPage::Actions actions{on(&CheckoutScreen::changeAddress), on(&CheckoutScreen::addAddress),
                                 on(&RPPayMentViewController::pushProductList),
                                 [weak](int tag) {
                                     if (const auto screen = weak.lock()) screen->choosePayMent(tag);
                                 },
                                 on(&CheckoutScreen::pushLeaveMessage)};
    // A new page is made on every redraw; the channel flag is true only for "alipay".
    m_page = std::make_shared<PayMentPage>(
        PayMentPage::State{entity, lines(), totals(), channel == QLatin1String("alipay"), remarkStr},
        actions);
    tableView->reloadData();
}

std::shared_ptr<platform::View> RPPayMentViewController::viewForHeader(platform::TableView &, int)
{
    // Every section index gets the same page.
    return m_page;
}

double RPPayMentViewController::heightForHeader(platform::TableView &, int)
{
    // The height depends on whether there is an address and whether the totals carry a plus
    // discount.
    return PayMentPage::heightFor(entity != nullptr, totals().isPlus());
}

void RPPayMentViewController::choosePayMent(int tag)
{
    // Tag 0 chooses "alipay"; any other tag chooses "wx".
    channel = tag == 0 ? QStringLiteral("alipay") : QStringLiteral("wx");
    // m_page is null before the first redraw, and then only the channel is stored.
    if (m_page) m_page->markChannel(tag == 0);
}

void RPPayMentViewController::pushProductList()
{
    auto list = std::make_shared<RPProductListViewController>();
    // The list screen gets the current lines and this screen as preVC.
    list->productArray = lines();
    list->preVC = sharedAs<CheckoutScreen>();
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(list, true);
}

void RPPayMentViewController::priced(const CheckoutPricing &pricing)
{
    // The server cart counts its goods from the amount to pay (the amount + the discount, less the
    // freight), whatever the lines' own totals add up to.
    CheckoutTotals counted = pricing.totals();
    // Pay 9000 fen with plus 1000 fen gives a totel of 10000 fen.
    counted.totel = platform::Money::ofFen(counted.pay.fen() + counted.plus.fen());
    setTotals(counted);
}
