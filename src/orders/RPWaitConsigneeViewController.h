#pragma once

#include <memory>
#include <vector>

#include "orders/OrderListViewController.h"
#include "orders/records/RPWaitForPostModel.h"

// "待收货": the shopper's paid orders on their way, each with its products, where its parcel is, its
// total and "确认收货". The product area opens the order's detail, the parcel box its trace. Loaded
// again from page 1 each time it shows; a page shorter than 20 is the last. A refused load leaves the
// screen once its message is read.
class RPWaitConsigneeViewController : public OrderListViewController {
public:
    // The scene "RPWaitConsigneeViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // "确认收货" of the order in row `row`, after the shopper says so.
    void askToConfirm(size_t row);

    int numberOfRows(platform::TableView &, int) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    double heightForHeader(platform::TableView &, int) override;
    double heightForFooter(platform::TableView &, int) override;
    std::shared_ptr<platform::View> viewForFooter(platform::TableView &table, int) override;

    std::vector<RPWaitForPostModel> listArray;

protected:
    OrdersCalls::List list() const override { return OrdersCalls::List::Unreceived; }
    void pageArrived(RecordPager::Outcome outcome, const platform::Value &items) override;
    bool isEmpty() const override { return listArray.empty(); }
    bool endsList(qint64 count) const override { return count < kPageSize; }
    void pageRefused(const ResponseEnvelope &envelope) override;

private:
    void confirm(const QString &orderId, const QString &payType);
    void openDetail(size_t row);
    void openTrace(size_t row);
};
