#pragma once

#include "platform/ui/TableViewCell.h"

// The base of the product page's picture rows; it adds nothing of its own.
class RPProductDetaiBaseTableViewCell : public platform::TableViewCell {
public:
    using TableViewCell::TableViewCell;
};
