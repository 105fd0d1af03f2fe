#pragma once

#include "platform/foundation/Value.h"

#include "ui/base/RPBaseViewController.h"

// A screen of one after-sale case (its progress, its result), given the case's id and its order's id
// exactly as the case list received them, number or text.
class AfterSaleCaseScreen : public RPBaseViewController {
public:
    platform::Value payUserId;
    platform::Value orderId;
};
