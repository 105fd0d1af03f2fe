#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/MyIndentTableScene.h"

#include "orders/OrderListViewController.h"
#include "orders/records/RPMyIndentEntity.h"

class RPPromptView;

// "我的订单": every order of the shopper, newest first. A row opens the order's detail; its state
// button confirms receipt or shows the parcel of a shipped order and opens the review of a received
// one. "收货地址" opens the address book; the back button lands on the personal centre's tab.
class RPMyIndentTableViewController : public OrderListViewController {
public:
    // The scene "RPMyIndentTableViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void leftBarItemPress(platform::Button *sender) override;
    void rightBarItemPress(platform::Button *sender) override;

    // Pull-down: page 1 again under the loading cover.
    void down();
    // The state button of row `row`.
    void stateTapped(qint64 row);

    int numberOfRows(platform::TableView &, int) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    void didSelectRow(platform::TableView &table, const platform::IndexPath &indexPath) override;

    std::vector<RPMyIndentEntity> dataArr;
    qint64 row = 0;
    RPMyIndentEntity model;
    QString orderId;
    std::shared_ptr<RPPromptView> promptView;

protected:
    OrdersCalls::List list() const override { return OrdersCalls::List::All; }
    void pageArrived(RecordPager::Outcome outcome, const platform::Value &items) override;
    bool isEmpty() const override { return dataArr.empty(); }
    // The footer follows the pages only while there are orders; an empty list leaves it as it was.
    void updateFooter(qint64 count) override;
    void showEntries() override;

private:
    void askReceiptOrTrace();
    void confirmReceipt();
};
