#pragma once

#include "aftersale/AfterSaleFormContainer.h"

// The application for goods that never arrived, with its submit button.
class RPDidNotGetGoodViewController : public AfterSaleFormContainer {
protected:
    std::shared_ptr<AfterSaleApplicationForm> makeForm() const override;
};
