#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "product/records/RPProductDetailParamEntity.h"

namespace platform {
class Label;
}

// One parameter of the product: its name on the left, its value with its unit on the right, over a
// thin line.
class RPProductDetailSiftParamTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 40;

    explicit RPProductDetailSiftParamTableViewCell(const QRectF &frame = QRectF(0, 0, 320, kHeight));

    void initWithEntity(const RPProductDetailParamEntity &entity);

    const std::shared_ptr<platform::Label> &paramName() const { return m_paramName; }
    const std::shared_ptr<platform::Label> &paramValue() const { return m_paramValue; }

private:
    // What the row's layout file holds: the two labels.
    void loadNib();
    void awakeFromNib();

    std::shared_ptr<platform::Label> m_paramName;
    std::shared_ptr<platform::Label> m_paramValue;
};
