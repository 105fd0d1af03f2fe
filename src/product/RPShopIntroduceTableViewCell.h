#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailEntity.h"

namespace platform {
class TextView;
class View;
}  // namespace platform

// The store's recommendation of the product: a grey box of text under the round badge "如梵君告诉你",
// and a grey band below that shows when no buy tags follow.
class RPShopIntroduceTableViewCell : public platform::TableViewCell {
public:
    explicit RPShopIntroduceTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithEntity(const RPProductDetailEntity &entity);

    const std::shared_ptr<platform::View> &baseView() const { return m_baseView; }
    const std::shared_ptr<platform::View> &badge() const { return m_badge; }
    const std::shared_ptr<platform::TextView> &introduceTV() const { return m_introduceTV; }
    const std::shared_ptr<platform::View> &lineView() const { return m_lineView; }

private:
    std::shared_ptr<platform::View> m_baseView;
    std::shared_ptr<platform::View> m_badge;
    std::shared_ptr<platform::TextView> m_introduceTV;
    std::shared_ptr<platform::View> m_lineView;
};
