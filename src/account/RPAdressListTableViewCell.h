#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPAddressListEntity;
class RPAdressListViewController;

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

// One address of the address list: receiver, telephone and the address in one line of text, the pick
// mark, and the buttons that make it the default and delete it (both through the list screen).
class RPAdressListTableViewCell : public platform::TableViewCell {
public:
    RPAdressListTableViewCell();

    void initWithEntity(const std::shared_ptr<RPAddressListEntity> &entity);
    void deleteAction();
    void setDefaultAdreeAction();

    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::Label> receiveName;
    std::shared_ptr<platform::Label> receiveTel;
    std::shared_ptr<platform::Label> addressDetailLbl;
    std::shared_ptr<platform::Button> addressBtn;
    std::shared_ptr<platform::Button> deleteBtn;
    std::shared_ptr<platform::ImageView> selectImage;
    std::shared_ptr<RPAddressListEntity> entity;
    std::weak_ptr<RPAdressListViewController> superVC;
};
