#pragma once

#include <functional>
#include <memory>

#include "platform/ui/TableViewCell.h"

#include "orders/records/RPMyIndentEntity.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace platform

// One order of the all-orders list: a white card with the order's picture, total, number and time, and
// a button titled with its state (red while the order waits for the shopper, grey once it has ended).
class RPMyIndentTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 120;

    RPMyIndentTableViewCell();

    void initWithMyIndenModel(const RPMyIndentEntity &record);
    // The state button: tells ChosenIDBlock the row's index.
    void clickRow();

    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::ImageView> clockImageView;
    std::shared_ptr<platform::Label> trendsLabel;
    std::shared_ptr<platform::Button> evaluateBtn;
    std::shared_ptr<platform::ImageView> titileImage;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> indentNumberLabel;
    std::shared_ptr<platform::Label> indentTimeLabel;
    std::shared_ptr<platform::Label> priceLabel;
    qint32 type = 0;
    qint64 indexpath = 0;
    std::function<void(qint64 row)> ChosenIDBlock;
    RPMyIndentEntity model;
};
