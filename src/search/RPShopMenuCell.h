#pragma once

#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

// A row of the first-level catalog menu: the catalog's name centred on grey, with the selected-row
// picture behind it while selected.
class RPShopMenuCell : public platform::TableViewCell {
public:
    static constexpr double kRowHeight = 46;

    explicit RPShopMenuCell(const QRectF &frame = QRectF());

    void setSelected(bool selected, bool animated) override;

    const std::shared_ptr<platform::Label> &shopMenuLabel() const { return m_shopMenuLabel; }

private:
    std::shared_ptr<platform::Label> m_shopMenuLabel;
};
