#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPLogisticsEntity;

namespace platform {
class Button;
class Label;
class TextView;
}  // namespace platform

// One step of a parcel's trace: a dot on a vertical time line, the step's text and its time. In its
// own layout it is the order detail's tracking row (the latest step under "物流信息"); the trace screen
// lays it out as a row of the time line (setTraceRow).
class RPLogisticsTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 90;

    RPLogisticsTableViewCell();

    void logisticsEntityModel(const RPLogisticsEntity &entry);
    // Row `row` of a trace of `count` steps: the newest (row 0) with the filled dot and red text, the
    // line joining each dot to the next and ending below the last.
    void setTraceRow(int row, int count);

    std::shared_ptr<platform::Button> catchingBtn;
    std::shared_ptr<platform::View> verticalLine;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::TextView> dynamicTextView;
    std::shared_ptr<platform::Label> logTimeLabel;
    std::shared_ptr<platform::View> lineView;
};
