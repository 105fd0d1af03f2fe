#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/SKTagView.h"

// A row holding a tag cloud that fills it: the buy tags of product detail and the hot-search list.
// Its owner configures and fills the cloud; the row is as high as the cloud needs.
class RPShopTagTableViewCell : public platform::TableViewCell {
public:
    explicit RPShopTagTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    const std::shared_ptr<SKTagView> &tagView() const { return m_tagView; }
    // The content's height when fitted as small as the cloud allows.
    double fittingHeight() const;

    void layoutSubviews() override;

private:
    std::shared_ptr<SKTagView> m_tagView;
};
