#pragma once

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"

// The start of an after-sale application for one bought item: two rows, "已收到货" and "未收到货",
// each opening a fresh application of that kind for the item; "帮助" opens the rules.
class RPApplyFromSaleViewController : public RPBaseViewController, public SceneInputs<ApplyFromSaleScene> {
public:
    static constexpr double kRowHeight = 65;

    static void registerScene();

    void takeInputs(const ApplyFromSaleScene &inputs) override { item = inputs; }

    ApplyFromSaleScene item = {};

    void viewDidLoad() override;
    void pushToHaveGet();
    void pushToDidNotGet();
    void pushgo();

private:
    void addRow(double top, const QString &title, void (RPApplyFromSaleViewController::*action)());
};
