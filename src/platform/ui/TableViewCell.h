#pragma once

#include <QColor>

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/ListCell.h"

namespace platform {

// A row of a TableView. Subclasses build their content in contentView() when made (the constructor
// gets the row's first frame) and fill it each time the table's data source hands the row out.
// The table draws the separator line at the bottom; the accessory sits at the right of the content.
class TableViewCell : public ListCell {
public:
    enum class SelectionStyle { None, Default };
    enum class AccessoryType { None, DisclosureIndicator };

    // Room the disclosure indicator takes at the right of the row.
    static constexpr double kAccessoryWidth = 33;

    explicit TableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    // None keeps the row's look while it is highlighted or selected; the hooks are still called.
    SelectionStyle selectionStyle() const;
    void setSelectionStyle(SelectionStyle style);
    AccessoryType accessoryType() const;
    void setAccessoryType(AccessoryType type);

    void layoutSubviews() override;
    void draw(QPainter &painter) const override;

protected:
    QRectF contentRect() const override;
    bool showsSelectedBackground() const override;

private:
    friend class TableView;
    void setSeparator(bool shown, const QColor &color, const EdgeInsets &inset);
    // How far the content is slid left to uncover the delete button.
    void setSwipeOffset(double offset);

    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    AccessoryType m_accessory = AccessoryType::None;
    std::shared_ptr<View> m_separator;
    EdgeInsets m_separatorInset;
    double m_swipeOffset = 0;
};

}  // namespace platform
