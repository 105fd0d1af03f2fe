#pragma once

#include "aftersale/AfterSaleApplicationForm.h"

// The application for goods that never arrived: always a refund only, with a reason and a
// description, and no photos.
class RPDidNotGetTableViewController : public AfterSaleApplicationForm {
public:
    RPDidNotGetTableViewController() { applyType = 1; }

protected:
    QString headerTitle() const override { return QStringLiteral("未收到货"); }
    double reasonFontSize() const override { return 15; }
    double descriptionHeight() const override { return 110; }
    int applyStatus() const override { return 1; }
    platform::Value reasonListType() const override { return 1; }
    void addTypeButtons(platform::View &header) override;
};
