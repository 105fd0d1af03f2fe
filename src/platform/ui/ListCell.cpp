/*
 * Keeps a content view and an optional selected-background view filling the cell. The background
 * shows only while the cell is selected or highlighted and showsSelectedBackground allows it.
 * Every state setter and the background setter end in updateSelectedBackground.
 */
#include "platform/ui/ListCell.h"

namespace platform {

ListCell::ListCell(const QRectF &frame)
    : ReusableView(frame), m_contentView(View::make(QRectF(QPointF(), frame.size())))
{
    addSubview(m_contentView);
}

const std::shared_ptr<View> &ListCell::contentView() const { return m_contentView; }

bool ListCell::isSelected() const { return m_selected; }

void ListCell::setSelected(bool selected, bool)
{
    m_selected = selected;
    updateSelectedBackground();
}

bool ListCell::isHighlighted() const { return m_highlighted; }

void ListCell::setHighlighted(bool highlighted, bool)
{
    m_highlighted = highlighted;
    updateSelectedBackground();
}

std::shared_ptr<View> ListCell::selectedBackgroundView() const { return m_selectedBackground; }

void ListCell::setSelectedBackgroundView(const std::shared_ptr<View> &view)
{
    if (m_selectedBackground) m_selectedBackground->removeFromSuperview();
    m_selectedBackground = view;
    if (!view) return;
    view->setFrame(bounds());
    // Index 0 puts the background behind the content view, which the constructor added first.
    insertSubview(view, 0);
    updateSelectedBackground();
}

void ListCell::layoutSubviews()
{
    m_contentView->setFrame(contentRect());
    if (m_selectedBackground) m_selectedBackground->setFrame(QRectF(QPointF(), bounds().size()));
}

QRectF ListCell::contentRect() const { return QRectF(QPointF(), bounds().size()); }

void ListCell::updateSelectedBackground()
{
    if (!m_selectedBackground) return;
    // Shown only when all hold: a highlighted cell whose subclass returns false from
    // showsSelectedBackground keeps it hidden.
    m_selectedBackground->setHidden(!(showsSelectedBackground() && (m_selected || m_highlighted)));
}

}  // namespace platform
