#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailEntity.h"

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
class View;
}  // namespace platform

class RPNetworkShopCarViewController;
class RPShopCarTableViewCellDelegate;

// A line of the server cart: picture, title, chosen properties and price, the select button of pay
// mode (or the deletion mark of edit mode, or the invalid mark), and the count between − and +. The
// screen shows and hides the parts by the line's kind and the mode; a row that has no screen (an
// invalid line's) does nothing when tapped.
class RPShopCarTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 110;

    explicit RPShopCarTableViewCell(const QRectF &frame = QRectF());

    // Shows `line`.
    void initWithModel(const std::shared_ptr<RPProductDetailEntity> &line);
    // The deletion mark in front of the row's other views (edit mode), or behind them.
    void showDelBtn(bool front);

    void addAction();
    void reduceAction();
    void clickShop();
    void deleteAction();

    std::shared_ptr<RPProductDetailEntity> entity;
    std::weak_ptr<RPNetworkShopCarViewController> shopCarVC;
    std::weak_ptr<RPShopCarTableViewCellDelegate> delegate;

    std::shared_ptr<platform::View> topView;
    std::shared_ptr<platform::Button> forkBtn;
    std::shared_ptr<platform::Button> editBtn;
    std::shared_ptr<platform::Button> deleteBtn;
    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::ImageView> shopImageView;
    std::shared_ptr<platform::TextView> titleTV;
    std::shared_ptr<platform::Label> shopTypeLable;
    std::shared_ptr<platform::Label> shopPrice;
    std::shared_ptr<platform::Label> shopLoseLabel;
    std::shared_ptr<platform::Label> countLabel;
    std::shared_ptr<platform::ImageView> addImage;
    std::shared_ptr<platform::View> addView;
    std::shared_ptr<platform::ImageView> reduceImage;
    std::shared_ptr<platform::View> reduceView;
    std::shared_ptr<platform::Label> againLabel;
    std::shared_ptr<platform::View> sepView;

private:
    void buildViews();
};
