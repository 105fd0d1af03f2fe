#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/OmbrelTableScene.h"

class RPIndentDetailsEntity;

namespace platform {
class TableView;
}

// The lines of one order, for the shopper to pick the one to claim: each row is the order's product
// row with its "申请售后" button, which opens the application for that line.
class RPOmbrelTableViewController : public RPBaseViewController,
                                    public SceneInputs<OmbrelTableScene>,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate {
public:
    static constexpr double kRowHeight = 78;

    static void registerScene();

    void takeInputs(const OmbrelTableScene &inputs) override;

    std::vector<std::shared_ptr<RPIndentDetailsEntity>> ombrelArr;
    QString mobilephone;
    std::shared_ptr<RPIndentDetailsEntity> detailsEntity;
    int row = 0;
    std::shared_ptr<platform::TableView> tableView;

    void viewDidLoad() override;
    // Opens the refund request for line `row`.
    void rejectPro();

    int numberOfRows(platform::TableView &, int) override { return int(ombrelArr.size()); }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override { return kRowHeight; }
};
