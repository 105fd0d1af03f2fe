#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
class TextField;
}  // namespace platform

// The note row of the confirmation lists: "买家留言:" and the note, or its placeholder. The field takes
// no touches: a tap on the row opens the note editor.
class RPOrderSureRemarkTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 44;

    explicit RPOrderSureRemarkTableViewCell(const QRectF &frame = QRectF());

    void initWithStr(const QString &note);

    std::shared_ptr<platform::Label> titleLbl;
    std::shared_ptr<platform::TextField> textfield;
};
