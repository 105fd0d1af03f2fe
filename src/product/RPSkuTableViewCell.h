#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailSkuEntity.h"

namespace platform {
class Label;
}

class RPProductDetailSkuCellView;
class RPProductDetailSkuView;

// One SKU property in the sheet: its name, and its values as chips that wrap over lines; a tapped chip
// records its value as the property's choice and tells the sheet. The row draws the choice only when
// it is laid out again, which the sheet does once the server has answered for the new choice.
class RPSkuTableViewCell : public platform::TableViewCell {
public:
    explicit RPSkuTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    std::weak_ptr<RPProductDetailSkuView> superVC;

    void initWithEnity(const std::shared_ptr<RPProductDetailSkuEntity> &entity);
    void doneAction(platform::Button &sender);

    const std::shared_ptr<RPProductDetailSkuEntity> &entity() const { return m_entity; }
    const std::shared_ptr<platform::Label> &nameLabel() const { return m_nameLabel; }
    // The chips, in the order of the property's values.
    const std::vector<std::shared_ptr<RPProductDetailSkuCellView>> &chips() const { return m_chips; }

private:
    std::shared_ptr<RPProductDetailSkuEntity> m_entity;
    std::shared_ptr<platform::Label> m_nameLabel;
    std::vector<std::shared_ptr<RPProductDetailSkuCellView>> m_chips;
};
