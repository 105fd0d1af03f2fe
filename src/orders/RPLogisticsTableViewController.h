#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/LogisticsTableScene.h"

// The parcel tracking of one order. Shows its bar and title until the trace itself is built.
class RPLogisticsTableViewController : public RPBaseViewController, public SceneInputs<LogisticsTableScene> {
public:
    static void registerScene();

    void takeInputs(const LogisticsTableScene &inputs) override { m_inputs = inputs; }
    QString orderID() const { return m_inputs.orderID; }

    void viewDidLoad() override;

private:
    LogisticsTableScene m_inputs;
};
