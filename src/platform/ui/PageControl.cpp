/*
 * Draws a centred row of page dots and keeps the page count and the current page consistent. Every
 * setter that changes what shows asks for a redraw, and setting the count re-clamps the current
 * page through setCurrentPage. The static sizeForNumberOfPages gives the row's size, and both
 * sizeThatFits and dotCenter use it, so the drawn dots and the fitted size agree.
 */
#include "platform/ui/PageControl.h"

#include <QPainter>

#include <algorithm>

namespace platform {

PageControl::PageControl(const QRectF &frame) : View(frame) {}

int PageControl::numberOfPages() const { return m_pages; }

void PageControl::setNumberOfPages(int pages)
{
    // Negative counts become zero. Re-applying the current page pulls it into the new range: page
    // 4, with the count cut to 3, becomes page 2.
    m_pages = std::max(0, pages);
    setCurrentPage(m_current);
}

int PageControl::currentPage() const { return m_current; }

void PageControl::setCurrentPage(int page)
{
    // With no pages the upper bound is max(0, −1) = 0, so the current page stays 0 even when the
    // row is empty.
    m_current = std::clamp(page, 0, std::max(0, m_pages - 1));
    setNeedsDisplay();
}

bool PageControl::hidesForSinglePage() const { return m_hidesForSinglePage; }

void PageControl::setHidesForSinglePage(bool hides)
{
    m_hidesForSinglePage = hides;
    setNeedsDisplay();
}

QColor PageControl::pageIndicatorTintColor() const { return m_tint; }

void PageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_tint = color;
    setNeedsDisplay();
}

QColor PageControl::currentPageIndicatorTintColor() const { return m_currentTint; }

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentTint = color;
    setNeedsDisplay();
}

QSizeF PageControl::sizeForNumberOfPages(int pages)
{
    if (pages <= 0) return QSizeF(0, kHeight);
    // The width runs from the first dot's left edge to the last dot's right edge: 3 pages give 2 ×
    // 16 + 7 = 39 points.
    return QSizeF((pages - 1) * kDotPitch + kDotDiameter, kHeight);
}

QPointF PageControl::dotCenter(int page) const
{
    const QRectF box = bounds();
    const double rowWidth = sizeForNumberOfPages(m_pages).width();
    // The row is centred in the bounds. In a 100-point-wide box with 3 pages, the row is 39 wide,
    // the first centre is at 50 − 19.5 + 3.5 = 34, and the others follow at 50 and 66.
    const double firstCenter = box.center().x() - rowWidth / 2 + kDotDiameter / 2;
    return QPointF(firstCenter + page * kDotPitch, box.center().y());
}

QSizeF PageControl::sizeThatFits(const QSizeF &) const { return sizeForNumberOfPages(m_pages); }

void PageControl::draw(QPainter &painter) const
{
    // Nothing is drawn without pages, or for a single page when hidesForSinglePage is set.
    if (m_pages == 0 || (m_pages == 1 && m_hidesForSinglePage)) return;
    // save and restore keep the pen and brush changes from reaching the caller's painter.
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_pages; ++page) {
        painter.setBrush(page == m_current ? m_currentTint : m_tint);
        painter.drawEllipse(dotCenter(page), kDotDiameter / 2, kDotDiameter / 2);
    }
    painter.restore();
}

}  // namespace platform
