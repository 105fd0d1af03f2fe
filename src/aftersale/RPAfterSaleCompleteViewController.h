#pragma once

#include <memory>

#include "aftersale/AfterSaleCaseScreen.h"
#include "aftersale/records/RPAfterSaleFinishModel.h"

namespace platform {
class Label;
}

class ResponseEnvelope;

namespace platform {
class Button;
class ProgressHUD;
}  // namespace platform

// A finished case (/payback/detail), loaded once: the step it ended with, its closing text and finish
// time, the amount refunded when there is one, then the product and the facts of the application,
// and a row that opens the whole progress.
class RPAfterSaleCompleteViewController : public AfterSaleCaseScreen {
public:
    static constexpr double kStatusTop = 74;

    std::shared_ptr<RPAfterSaleFinishModel> model;
    std::shared_ptr<platform::ProgressHUD> hud;
    // Built from the answer.
    std::shared_ptr<platform::View> statusPanel;
    std::shared_ptr<platform::View> casePanel;
    std::shared_ptr<platform::Label> amountLabel;
    std::shared_ptr<platform::Button> progressRow;

    void viewDidLoad() override;
    void pushToDetail();
    void pushgo();

private:
    void detailArrived(const ResponseEnvelope &envelope);
    void buildStatusPanel();
    void buildCasePanel();
};
