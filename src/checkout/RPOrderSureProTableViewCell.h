#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
class View;
}  // namespace platform

class RPProductDetailSkuEntity;

// A name and value row of the confirmation lists: a chosen property of the product, or a price line.
class RPOrderSureProTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 40;

    explicit RPOrderSureProTableViewCell(const QRectF &frame = QRectF());

    // Fills the row in its plain look; `fullWidthSeparator` starts the divider at the left edge (the
    // price rows).
    void initWithEntity(const RPProductDetailSkuEntity &entity, bool fullWidthSeparator = false);
    // The look of the add-on offer's discount: red, the value as a deduction.
    void changeColor();

    std::shared_ptr<platform::Label> proNameLbl;
    std::shared_ptr<platform::Label> proValueLbl;
    std::shared_ptr<platform::View> separetedView;
    QString priceStr;
};
