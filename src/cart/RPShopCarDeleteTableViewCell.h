#pragma once

#include "platform/ui/TableViewCell.h"

// The row that ends the invalid lines of the server cart: "清空失效商品", which clears them all.
class RPShopCarDeleteTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 60;

    explicit RPShopCarDeleteTableViewCell(const QRectF &frame = QRectF());
};
