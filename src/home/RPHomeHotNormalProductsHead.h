#pragma once

#include "platform/ui/ReusableView.h"

// The header of the hot-products grid: a 10-point strip of the page's grey above the cards.
class RPHomeHotNormalProductsHead : public platform::ReusableView {
public:
    explicit RPHomeHotNormalProductsHead(const QRectF &frame);
};
