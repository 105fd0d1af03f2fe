#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPAfterSaleScheduleModel;

namespace platform {
class ImageView;
class Label;
class TextView;
}  // namespace platform

// One step of a case's progress: its time in a chip, then a bubble with the step's heading and text,
// on the right in white for the shopper's steps and on the left in yellow for the store's.
class RPAfterSaleCellTableViewCell : public platform::TableViewCell {
public:
    explicit RPAfterSaleCellTableViewCell(const QRectF &frame = QRectF());

    // The row's height for the step: its text's height plus 135.
    static double heightFor(const RPAfterSaleScheduleModel &step);
    void initWithEntity(const RPAfterSaleScheduleModel &step);

    std::shared_ptr<platform::Label> timeLable;
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::TextView> detailTextView;
    std::shared_ptr<platform::View> line;
    std::shared_ptr<platform::ImageView> jiantou;
    std::shared_ptr<platform::View> backView;
};
