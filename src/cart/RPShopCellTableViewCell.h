#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

class RPProductDetailSkuEntity;

// One chosen property of an on-device cart line: its name and the value chosen.
class RPShopCellTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 30;

    explicit RPShopCellTableViewCell(const QRectF &frame = QRectF());

    void initWithEntity(const RPProductDetailSkuEntity &property);

    std::shared_ptr<platform::Label> titleLbl;
    std::shared_ptr<platform::Label> valueLbl;
};
