#pragma once

#include "aftersale/AfterSaleFormContainer.h"

// The application for goods that arrived, with its submit button.
class RPHaveGetGoodViewController : public AfterSaleFormContainer {
protected:
    std::shared_ptr<AfterSaleApplicationForm> makeForm() const override;
};
