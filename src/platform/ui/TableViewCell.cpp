/*
 * Provides a table row's look: white background, a grey selected-background view, a hairline
 * separator along the bottom and an optional disclosure chevron. The table sets the separator and
 * the swipe offset through its friend access. Layout, drawing and the content rect all subtract
 * the swipe offset, so the separator, chevron and content slide left together as the row is
 * swiped.
 */
#include "platform/ui/TableViewCell.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

const QColor kSelectedBackground(217, 217, 217);
const QColor kIndicatorColor(199, 199, 204);
constexpr double kHairline = 0.5;

}  // namespace

TableViewCell::TableViewCell(const QRectF &frame) : ListCell(frame), m_separator(View::make())
{
    setBackgroundColor(Qt::white);
    auto selected = View::make();
    selected->setBackgroundColor(kSelectedBackground);
    setSelectedBackgroundView(selected);
    // The separator stays hidden until the table calls setSeparator.
    m_separator->setHidden(true);
    addSubview(m_separator);
}

TableViewCell::SelectionStyle TableViewCell::selectionStyle() const { return m_selectionStyle; }

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    updateSelectedBackground();
}

TableViewCell::AccessoryType TableViewCell::accessoryType() const { return m_accessory; }

void TableViewCell::setAccessoryType(AccessoryType type)
{
    m_accessory = type;
    setNeedsLayout();
    setNeedsDisplay();
}

void TableViewCell::layoutSubviews()
{
    ListCell::layoutSubviews();
    const QRectF b(QPointF(), bounds().size());
    // Bounds of 320 × 44 with a left inset of 15 and no swipe give (15, 43.5, 305, 0.5); a swipe
    // offset of 74 moves x to −59.
    m_separator->setFrame(QRectF(m_separatorInset.left - m_swipeOffset, b.height() - kHairline,
                                 b.width() - m_separatorInset.left - m_separatorInset.right, kHairline));
    // Brought to the front so content views added later do not cover the line.
    bringSubviewToFront(m_separator.get());
}

void TableViewCell::draw(QPainter &painter) const
{
    if (m_accessory != AccessoryType::DisclosureIndicator) return;
    // A chevron 8 × 13 points, 15 points from the right edge, centred vertically.
    const QRectF box(bounds().width() - 15 - 8 - m_swipeOffset, (bounds().height() - 13) / 2, 8, 13);
    QPainterPath chevron(box.topLeft());
    chevron.lineTo(box.right(), box.center().y());
    chevron.lineTo(box.bottomLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kIndicatorColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(chevron);
    painter.restore();
}

QRectF TableViewCell::contentRect() const
{
    // Any accessory takes 33 points off the content's width.
    const double accessory = m_accessory == AccessoryType::None ? 0 : kAccessoryWidth;
    return QRectF(-m_swipeOffset, 0, bounds().width() - accessory, bounds().height());
}

bool TableViewCell::showsSelectedBackground() const { return m_selectionStyle != SelectionStyle::None; }

void TableViewCell::setSeparator(bool shown, const QColor &color, const EdgeInsets &inset)
{
    m_separator->setHidden(!shown);
    m_separator->setBackgroundColor(color);
    m_separatorInset = inset;
    setNeedsLayout();
}

void TableViewCell::setSwipeOffset(double offset)
{
    // An unchanged offset returns early; otherwise the layout runs at once, so the separator
    // follows the swipe without waiting for the next layout pass.
    if (offset == m_swipeOffset) return;
    m_swipeOffset = offset;
    setNeedsLayout();
    layoutIfNeeded();
    setNeedsDisplay();
}

}  // namespace platform
