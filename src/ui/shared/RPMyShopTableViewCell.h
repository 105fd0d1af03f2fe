#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPIndentDetailsEntity;

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
class ViewController;
}  // namespace platform

// The product row of an order line: picture, title, count and unit price; for an order awaiting
// receipt with a variant, the variant under the title. Its "申请售后" button, shown for orders awaiting
// receipt or under after-sale (or by the after-sale product picker), opens the after-sale application
// for the line on `baseVC`'s navigation stack.
class RPMyShopTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 82;
    static constexpr double kHeightWithVariant = 100;

    explicit RPMyShopTableViewCell(const QRectF &frame = QRectF());

    // Shows `entity` for an order in state `typeID`.
    void initWithMyShopTableViewCellWithEntity(const std::shared_ptr<RPIndentDetailsEntity> &entity,
                                               qint64 typeID);
    void initWithTelPhoneStr(const QString &telPhone) { telPhoneStr = telPhone; }
    void setBaseVC(const std::weak_ptr<platform::ViewController> &screen) { baseVC = screen; }
    // The after-sale button: the application for this row's line.
    void clickOmbrel();

    std::shared_ptr<platform::ImageView> shopImage;
    std::shared_ptr<platform::TextView> shopTitle;
    std::shared_ptr<platform::Label> skuSecsLabel;
    std::shared_ptr<platform::Label> shopTextConut;
    std::shared_ptr<platform::Label> shopConut;
    std::shared_ptr<platform::Label> shopTextPrice;
    std::shared_ptr<platform::Label> shopPrice;
    std::shared_ptr<platform::Button> putInBtn;
    std::shared_ptr<platform::View> lineView;
    std::shared_ptr<platform::View> downLineView;
    QString telPhoneStr;
    std::shared_ptr<RPIndentDetailsEntity> model;
    std::weak_ptr<platform::ViewController> baseVC;
};
