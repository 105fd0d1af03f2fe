#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
class ViewController;
}  // namespace platform

// One product line of an order: picture, title, count and unit price, under an order received or in
// after-sale service the button "申请售后", which opens the after-sale application for the line from
// `baseVC`. Under a shipped order the variant shows beneath the title and the count and price move
// down to make room. The order detail and the after-sale product picker show it.
class RPMyShopTableViewCell : public platform::TableViewCell {
public:
    // Row heights on the order detail: a shipped order's line shows its variant, the others do not.
    static constexpr double kHeight = 82;
    static constexpr double kHeightWithVariant = 100;

    explicit RPMyShopTableViewCell(const QRectF &frame = QRectF());

    // The order's contact phone, handed to the after-sale application.
    void initWithTelPhoneStr(const QString &telPhone);
    void setBaseVC(const std::weak_ptr<platform::ViewController> &screen) { baseVC = screen; }
    // Fills the row with `line` of an order in state `typeID`.
    void initWithMyShopTableViewCellWithEntity(const RPIndentDetailsEntity &line, qint64 typeID);
    // "申请售后": the after-sale application for the line.
    void clickOmbrel();

    // Whether a line of an order in `typeID` shows its variant (and needs kHeightWithVariant).
    static bool showsVariant(const RPIndentDetailsEntity &line, qint64 typeID);

    void layoutSubviews() override;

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
    RPIndentDetailsEntity model;
    // The screen that opens the after-sale application.
    std::weak_ptr<platform::ViewController> baseVC;

private:
    void placeFacts(double top);
};
