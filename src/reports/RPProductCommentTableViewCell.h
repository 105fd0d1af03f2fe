#pragma once

#include <memory>

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailCommentEntity.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

// One comment of a daily report on a white card: the author's round avatar, name and day, and the text
// over as many lines as it takes. A row is never shown selected; what a tap does is the screen's.
class RPProductCommentTableViewCell : public platform::TableViewCell {
public:
    explicit RPProductCommentTableViewCell(const QRectF &frame = QRectF());

    // Registers the row with `table`, which dequeue() then takes it from.
    static void registerIn(platform::TableView &table);
    // The row of `table` for `indexPath`, filled with `comment`.
    static std::shared_ptr<RPProductCommentTableViewCell> dequeue(
        platform::TableView &table, const platform::IndexPath &indexPath,
        const RPProductDetailCommentEntity &comment);
    // The height of the comment's text and 70 for the name, the day and the margins.
    static double height(const RPProductDetailCommentEntity &comment);

    void initWithEntity(const RPProductDetailCommentEntity &entity);
    void setSelected(bool selected, bool animated) override;

    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::ImageView> infoIamgeView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> timeLable;
    std::shared_ptr<platform::Label> conTextLabel;
    std::shared_ptr<platform::View> lineView;
};
