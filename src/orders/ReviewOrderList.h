#pragma once

#include <memory>
#include <vector>

#include "orders/OrderListViewController.h"
#include "orders/records/RPMyIndentEntity.h"

class RPWaitJudgeCell;

// What the awaiting-review and reviewed lists share: the bought items of the shopper's received
// orders, one section per order under its time and number, one RPWaitJudgeCell per item.
class ReviewOrderList : public OrderListViewController {
public:
    using Section = std::vector<RPMyIndentEntity>;

    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    double heightForHeader(platform::TableView &, int) override;
    double heightForFooter(platform::TableView &, int) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &table, int section) override;

    const std::vector<Section> &sections() const { return m_sections; }

protected:
    // A new cover and table below the bar, in the lists' grey, then page 1.
    void rebuild();
    // What the hosting list shows of a row.
    virtual void host(RPWaitJudgeCell &cell) = 0;
    const RPMyIndentEntity &item(const platform::IndexPath &indexPath) const;

    void pageArrived(RecordPager::Outcome outcome, const platform::Value &items) override;
    bool isEmpty() const override { return m_sections.empty(); }

private:
    std::vector<Section> m_sections;
};
