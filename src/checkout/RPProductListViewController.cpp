/*
 * Lists the confirmation's lines in a grouped table, one RPOrderProductTableViewCell per entry of
 * productArray, and shows their count in the right title. productArray and preVC must be set
 * before the view loads, because viewDidLoad reads both.
 */
#include "checkout/RPProductListViewController.h"

#include "checkout/CheckoutScreen.h"
#include "checkout/RPOrderProductTableViewCell.h"

namespace {
const QString kCell = QStringLiteral("cell");
}

void RPProductListViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    createMainUI();
    setUpCenterTitle(QStringLiteral("商品清单"));
    setUpRightTitle(QStringLiteral("共%1件").arg(productArray.size()));
    // If the confirmation screen is already gone, nothing is marked and the list still shows.
    if (const auto confirmation = preVC.lock()) confirmation->isRequset = true;
}

void RPProductListViewController::createMainUI()
{
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight),
        platform::TableView::Style::Grouped);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->registerClass<RPOrderProductTableViewCell>(kCell);
    // The table takes the screen as data source and delegate through shared_from_this, so the
    // screen must already be owned by a shared_ptr when createMainUI runs.
    tableView->setDataSource(std::dynamic_pointer_cast<platform::TableViewDataSource>(shared_from_this()));
    tableView->setDelegate(std::dynamic_pointer_cast<platform::TableViewDelegate>(shared_from_this()));
    view()->addSubview(tableView);
}

int RPProductListViewController::numberOfRows(platform::TableView &, int) { return int(productArray.size()); }

std::shared_ptr<platform::TableViewCell> RPProductListViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    // The static cast relies on kCell having been registered for RPOrderProductTableViewCell in
    // createMainUI.
    const auto cell = std::static_pointer_cast<RPOrderProductTableViewCell>(table.dequeueReusableCell(kCell));
    cell->initWithEntity(productArray.at(std::size_t(indexPath.row)));
    return cell;
}
