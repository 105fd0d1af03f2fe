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
    rules.leavesWhenAddressRefused = true;
    rules.leaveAfterCreation = {refusalstatus::kPriceChanged, refusalstatus::kStockShort,
                                refusalstatus::kFlashOver};
    return rules;
}

RPPayMentViewController::RPPayMentViewController() : CheckoutScreen(rules()) {}

void RPPayMentViewController::takeInputs(const PayMentScene &inputs)
{
    m_inputs = inputs;
    setLines(inputs.productArray);
    if (inputs.entity1) m_entity1 = std::make_shared<RPNetWorkShopCarEntity>(*inputs.entity1);
    CheckoutTotals totals = CheckoutPricing::ofLines(lines());
    totals.payFen = m_entity1->orderAllprice.fen();
    totals.postFen = m_entity1->orderPostprice.fen();
    totals.plusFen = m_entity1->orderPlusPrice.fen();
    totals.plusDesc = m_entity1->plusDesc;
    totals.plusType = m_entity1->plusType;
    setTotals(totals);
    setPreView(inputs.preView);
}

void RPPayMentViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    startCheckout();
    setUpCenterTitle(QStringLiteral("支付订单"));
    requestPostPrice();
    createMainUI();
}

void RPPayMentViewController::createMainUI()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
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
    const std::weak_ptr<RPPayMentViewController> weak = sharedAs<RPPayMentViewController>();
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
    m_page = std::make_shared<PayMentPage>(
        PayMentPage::State{entity, lines(), m_entity1, channel == QLatin1String("alipay"), remarkStr},
        actions);
    tableView->reloadData();
}

std::shared_ptr<platform::View> RPPayMentViewController::viewForHeader(platform::TableView &, int)
{
    return m_page;
}

double RPPayMentViewController::heightForHeader(platform::TableView &, int)
{
    return PayMentPage::heightFor(entity != nullptr, m_entity1->plusType != 0);
}

void RPPayMentViewController::choosePayMent(int tag)
{
    channel = tag == 0 ? QStringLiteral("alipay") : QStringLiteral("wx");
    if (m_page) m_page->markChannel(tag == 0);
}

void RPPayMentViewController::pushProductList()
{
    auto list = std::make_shared<RPProductListViewController>();
    list->productArray = lines();
    list->preVC = sharedAs<CheckoutScreen>();
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(list, true);
}

void RPPayMentViewController::priced(const CheckoutPricing &pricing)
{
    const CheckoutTotals &totals = pricing.totals();
    m_entity1->orderPostprice = platform::Money::ofFen(totals.postFen);
    m_entity1->orderPlusPrice = platform::Money::ofFen(totals.plusFen);
    m_entity1->orderAllprice = platform::Money::ofFen(totals.payFen);
    m_entity1->orderAllMarketPrice = platform::Money::ofFen(totals.payFen - totals.postFen + totals.plusFen);
    m_entity1->plusDesc = totals.plusDesc;
    m_entity1->plusType = totals.plusType;
}
