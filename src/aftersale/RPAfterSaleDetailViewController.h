#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TableViewDelegate.h"

#include "aftersale/AfterSaleCaseScreen.h"
#include "aftersale/records/RPAfterSaleScheduleHeadModel.h"

class RPAfterSaleScheduleModel;
class ResponseEnvelope;

namespace platform {
class Button;
class ProgressHUD;
class TableView;
}  // namespace platform

// A case's progress as a conversation (/payback/stepList): a bubble with the application, then one
// bubble per step, the latest scrolled into view. While the case is under way a bottom bar offers to
// withdraw it ("撤销申请", not for a refund the store started) and to write to the store ("留言").
// Every appearance reloads the case, so a message or a withdrawal shows as soon as the screen is back.
class RPAfterSaleDetailViewController : public AfterSaleCaseScreen,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate {
public:
    static constexpr double kBarHeight = 49;

    // The header's height for the case shown: 240 for a store-started refund, else 304 with pictures
    // and 250 without.
    static double headerHeight(const RPAfterSaleScheduleHeadModel &head, std::size_t pictures);

    std::shared_ptr<platform::TableView> tableView;
    std::vector<std::shared_ptr<RPAfterSaleScheduleModel>> listArray;
    RPAfterSaleScheduleHeadModel headModel;
    std::vector<QString> picArray;
    std::shared_ptr<platform::Button> btn;
    std::shared_ptr<platform::Button> btn1;
    std::shared_ptr<platform::View> backView;
    std::shared_ptr<platform::ProgressHUD> hud;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestSteps();
    void cancelApply();
    void pushToLeave();
    void pushgo();

    int numberOfRows(platform::TableView &, int) override { return int(listArray.size()); }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int) override;
    double heightForFooter(platform::TableView &, int) override { return 0.01; }
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int) override;

private:
    void buildBottomBar();
    void stepsArrived(const ResponseEnvelope &envelope);
    void sendCancel();
};
