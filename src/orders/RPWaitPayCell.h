#pragma once

#include <QStringList>

#include <array>
#include <functional>
#include <memory>

#include "platform/ui/TableViewCell.h"

#include "orders/records/RPMyIndentEntity.h"

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace platform

// One order of the awaiting-payment and invalid-order lists: up to three product pictures, the title
// of a single product or the number of products, the amount to pay, and by list the time, the number
// and "去支付", or the order's state, "删除" and, while its goods are on sale, "重新购买".
class RPWaitPayCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 151;
    static constexpr double kOffShelfHeight = 109;
    static constexpr int kShownPictures = 3;

    RPWaitPayCell();

    // An awaiting-payment row.
    void initWithModel(const RPMyIndentEntity &record);
    // An invalid-order row.
    void initWithLoseModel(const RPMyIndentEntity &record);

    // What "去支付" / "重新购买" and "删除" do; the list sets them.
    std::function<void()> openOrder;
    std::function<void()> deleteOrder;

    RPMyIndentEntity model;
    QStringList imageArr;

    std::shared_ptr<platform::ImageView> clockImageView;
    std::shared_ptr<platform::Label> clockLabel;
    std::shared_ptr<platform::Label> orderIdLabel;
    std::shared_ptr<platform::ImageView> exerciseImageView;
    std::shared_ptr<platform::Label> exerciseLabel;
    std::shared_ptr<platform::Button> deleteBtn;
    std::shared_ptr<platform::Label> deleteLabel;
    std::shared_ptr<platform::TextView> titleTV;
    std::shared_ptr<platform::Label> shopCountLabel;
    std::shared_ptr<platform::ImageView> leaveOutImage;
    std::shared_ptr<platform::View> twoSepView;
    std::shared_ptr<platform::Label> payPriceLabel;
    std::shared_ptr<platform::Button> pushPayBtn;
    std::shared_ptr<platform::Button> againBtn;
    std::array<std::shared_ptr<platform::ImageView>, kShownPictures> shopImageViews;

private:
    void fillProducts(const RPMyIndentEntity &record);
    // Shows the parts of one kind of row and hides those of the other.
    void showPayingParts(bool paying);
};
