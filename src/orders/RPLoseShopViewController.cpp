/*
 * Lists orders that can no longer be paid, built on UnpaidOrderList, which takes its list kind,
 * cell identifier and fill hook from here. Each appearance rebuilds the list. Each row's cell gets
 * a delete action bound to its section. That action calls the server and, on success, drops every
 * order with that id and reloads, fetching the first page again when none are left.
 */
#include "orders/RPLoseShopViewController.h"

#include <algorithm>

#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "orders/OrdersCalls.h"
#include "orders/RPWaitPayCell.h"

void RPLoseShopViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("失效订单"));
}

void RPLoseShopViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    rebuild();
}

double RPLoseShopViewController::heightForRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    // Each order is its own section, so the section number indexes m_orders; off-shelf orders get
    // the taller off-shelf height.
    return m_orders[size_t(indexPath.section)].orderType == RPMyIndentEntity::OffShelf
               ? RPWaitPayCell::kOffShelfHeight
               : RPWaitPayCell::kHeight;
}

std::shared_ptr<platform::TableViewCell> RPLoseShopViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPWaitPayCell>(UnpaidOrderList::cellForRow(table, indexPath));
    // The section is captured when the cell is built, and the weak reference stops the call once
    // the screen is gone; deleteOrder checks the bound again because the list may have shrunk
    // since.
    cell->deleteOrder = [weak = weak_from_this(), this, section = size_t(indexPath.section)] {
        if (!weak.expired()) deleteOrder(section);
    };
    return cell;
}

void RPLoseShopViewController::fill(RPWaitPayCell &cell, const RPMyIndentEntity &record)
{
    cell.initWithLoseModel(record);
}

void RPLoseShopViewController::deleteOrder(size_t section)
{
    if (section >= m_orders.size()) return;
    // The id is copied now so that removal goes by id, since section numbers may have shifted by
    // the time the answer arrives.
    const QString orderId = m_orders[section].orderId;
    const auto overlay = platform::ProgressHUD::show(view().get(), true);
    OrdersCalls::deleteOrder(orderId, [self = sharedAs<RPLoseShopViewController>(), overlay,
                                       orderId](const ResponseEnvelope &envelope) {
        if (overlay) overlay->hide(true);
        self->deleted(orderId, envelope);
    });
}

void RPLoseShopViewController::deleted(const QString &orderId, const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    // Removes every order with this id; when none are left it loads the first page again before
    // reloading.
    std::erase_if(m_orders, [&orderId](const RPMyIndentEntity &record) { return record.orderId == orderId; });
    if (m_orders.empty()) loadFirstPage();
    table()->reloadData();
}
