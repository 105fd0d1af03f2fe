#pragma once

#include <memory>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/scenes/ApplyFromSaleScene.h"

class AfterSaleApplicationForm;

// What the two application screens share (goods received, goods not received): a red screen under
// the bar "申请售后" that hosts its form and owns the submit button "提交" at the bottom. A tap on
// "提交" takes the button's touches away before the form checks and sends, so a second tap sends
// nothing; the form gives them back when its checks or the store refuse the application.
class AfterSaleFormContainer : public RPBaseViewController {
public:
    static constexpr double kButtonHeight = 49;

    // The claimed item; set before the push.
    ApplyFromSaleScene item = {};
    std::shared_ptr<AfterSaleApplicationForm> tableVC;
    std::shared_ptr<platform::Button> btn;

    void viewDidLoad() override;
    void pushDataToChild();
    void pushgo();

protected:
    virtual std::shared_ptr<AfterSaleApplicationForm> makeForm() const = 0;
};
