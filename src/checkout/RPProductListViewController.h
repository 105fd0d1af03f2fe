#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/records/PurchaseLine.h"

class CheckoutScreen;

// "商品清单": the lines of the server cart's order confirmation, one row each. Looking at them counts
// as a choice made on the confirmation: it does not fetch the default address again afterwards.
class RPProductListViewController : public RPBaseViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate {
public:
    static constexpr double kRowHeight = 100;
    static constexpr double kGap = 10;

    void viewDidLoad() override;
    void createMainUI();

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override { return kRowHeight; }
    double heightForHeader(platform::TableView &, int) override { return kGap; }
    double heightForFooter(platform::TableView &, int) override { return kGap; }

    // The order's lines.
    std::vector<PurchaseLine> productArray;
    std::weak_ptr<CheckoutScreen> preVC;
    std::shared_ptr<platform::TableView> tableView;
};
