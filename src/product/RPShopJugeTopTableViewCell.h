#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

// The heading of the product page's reviews: an icon, "评论" and, when its owner shows it, the
// button to all reviews.
class RPShopJugeTopTableViewCell : public platform::TableViewCell {
public:
    explicit RPShopJugeTopTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    const std::shared_ptr<platform::Label> &jugeLabel() const { return m_jugeLabel; }
    const std::shared_ptr<platform::Button> &moreBtn() const { return m_moreBtn; }

private:
    std::shared_ptr<platform::Label> m_jugeLabel;
    std::shared_ptr<platform::Button> m_moreBtn;
};
