#pragma once

#include "checkout/RPOrderSureBuyTableViewCell.h"

// The WeChat Pay row: selected while the chosen channel is "wx".
class RPOrderSureBuyTwoTableViewCell : public RPOrderSureBuyTableViewCell {
public:
    explicit RPOrderSureBuyTwoTableViewCell(const QRectF &frame = QRectF());
};
