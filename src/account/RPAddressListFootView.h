#pragma once

#include <memory>

#include "platform/ui/View.h"

class RPAdressListViewController;

namespace platform {
class Button;
}

// The address list's footer: one button that opens the new-address form over the list.
class RPAddressListFootView : public platform::View {
public:
    static constexpr double kHeight = 70;

    explicit RPAddressListFootView(const QRectF &frame);

    void addAddressAction();

    std::shared_ptr<platform::Button> addButton;
    std::weak_ptr<RPAdressListViewController> superVC;
};
