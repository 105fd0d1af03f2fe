#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailCommentEntity.h"

namespace platform {
class ImageView;
class Label;
class TextView;
}  // namespace platform

// A review in the tabbed detail view: round avatar, name ("游客" when there is none), date and text.
class RPProductDetailSiftCommentTableViewCell : public platform::TableViewCell {
public:
    explicit RPProductDetailSiftCommentTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithEntity(const RPProductDetailCommentEntity &entity);

    const std::shared_ptr<platform::ImageView> &personImage() const { return m_personImage; }
    const std::shared_ptr<platform::Label> &personName() const { return m_personName; }
    const std::shared_ptr<platform::Label> &creatTimeLbl() const { return m_creatTimeLbl; }
    const std::shared_ptr<platform::TextView> &contentTV() const { return m_contentTV; }

private:
    // What the row's layout file holds, then what is made when it is loaded.
    void loadNib();
    void awakeFromNib();

    std::shared_ptr<platform::ImageView> m_personImage;
    std::shared_ptr<platform::Label> m_personName;
    std::shared_ptr<platform::Label> m_creatTimeLbl;
    std::shared_ptr<platform::TextView> m_contentTV;
};
