#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPIndentAddressEntity;

namespace platform {
class Label;
class TextView;
}  // namespace platform

// The delivery address of an order: receiver and phone above a rule, the address below.
class RPMyAddressTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 130;

    RPMyAddressTableViewCell();

    void initWithIndentAddressEntity(const RPIndentAddressEntity &address);

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> telLabel;
    std::shared_ptr<platform::TextView> addressTextView;
};
