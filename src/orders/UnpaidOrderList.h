#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "orders/OrderListViewController.h"
#include "orders/records/RPMyIndentEntity.h"

class RPWaitPayCell;

// What the awaiting-payment and invalid-order lists share: built afresh (cover, table, footer) on every
// appearance from page 1, one order per section in an RPWaitPayCell, and a row or its button opens the
// order's detail. Like the list it stands for, the awaiting-payment list skips the base screen's
// about-to-appear step, so it never becomes the current screen that push and payment routing use.
class UnpaidOrderList : public OrderListViewController {
public:
    void viewWillAppear(bool animated) override;

    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int) override { return 1; }
    // A whole card: its head, its goods and the line with the amount and the button.
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int) override;
    double heightForFooter(platform::TableView &, int section) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &table, int) override;
    void didSelectRow(platform::TableView &table, const platform::IndexPath &indexPath) override;

    const std::vector<RPMyIndentEntity> &orders() const { return m_orders; }

protected:
    // A new cover, table and footer, and page 1.
    void rebuild();
    // The reuse identifier of the rows, and how a row shows its order.
    virtual QString rowIdentifier() const = 0;
    virtual void fill(RPWaitPayCell &cell, const RPMyIndentEntity &record) = 0;
    // The detail of the order in `section`.
    void openOrder(size_t section);

    void pageArrived(RecordPager::Outcome outcome, const platform::Value &items) override;
    bool isEmpty() const override { return m_orders.empty(); }

    std::vector<RPMyIndentEntity> m_orders;
};
