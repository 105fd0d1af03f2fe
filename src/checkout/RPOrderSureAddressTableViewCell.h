#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

class RPAddressListEntity;

// The delivery address row of the confirmation lists: the address with its receiver and telephone, or,
// while the shopper has none, the prompt "添加地址".
class RPOrderSureAddressTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 72;

    explicit RPOrderSureAddressTableViewCell(const QRectF &frame = QRectF());

    // nullptr shows the prompt.
    void initWithEntity(const std::shared_ptr<RPAddressListEntity> &entity);

    std::shared_ptr<platform::ImageView> addImageView;
    std::shared_ptr<platform::Label> userNameLbl;
    std::shared_ptr<platform::Label> addressLbl;
    std::shared_ptr<platform::ImageView> addImageViewNormal;
    std::shared_ptr<platform::Label> addLbl;
};
