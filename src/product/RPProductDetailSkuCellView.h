#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

// One value chip of a SKU property row: a framed button that turns red when chosen.
class RPProductDetailSkuCellView : public platform::View {
public:
    explicit RPProductDetailSkuCellView(const QRectF &frame);

    const std::shared_ptr<platform::Button> &button() const { return m_button; }

private:
    std::shared_ptr<platform::Button> m_button;
};
