#include "platform/ui/PickerColumn.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TapGestureRecognizer.h"

namespace platform {

// Rounds where a drag comes to rest to a row, and reports the row once the column has stopped.
struct PickerColumn::Snapper : ScrollViewDelegate {
    explicit Snapper(PickerColumn &column) : column(column) {}

    void scrollViewWillEndDragging(ScrollView &, QPointF, QPointF &target) override
    {
        const int row = column.rowAt(target.y());
        target.setY(column.offsetForRow(row));
    }
    void scrollViewDidEndDragging(ScrollView &, bool decelerate) override
    {
        if (!decelerate) column.settle();
    }
    void scrollViewDidEndDecelerating(ScrollView &) override { column.settle(); }
    void scrollViewDidEndScrollingAnimation(ScrollView &) override { column.animationEnded(); }

    PickerColumn &column;
};

PickerColumn::PickerColumn(const QRectF &frame)
    : ScrollView(frame), m_snapper(std::make_shared<Snapper>(*this))
{
    setDelegate(m_snapper);
    setShowsVerticalScrollIndicator(false);
    setAlwaysBounceVertical(true);
    auto tap = TapGestureRecognizer::make();
    tap->addAction([this](GestureRecognizer &recognizer) { rowTapped(recognizer.locationInView(this)); });
    addGestureRecognizer(tap);
}

PickerColumn::~PickerColumn() = default;

void PickerColumn::setRowProvider(RowProvider provider) { m_provider = std::move(provider); }

void PickerColumn::setSettleHandler(std::function<void(int)> settled) { m_settled = std::move(settled); }

void PickerColumn::configure(int rowCount, double rowHeight)
{
    const int selected = selectedRow();
    m_rowCount = std::max(0, rowCount);
    m_rowHeight = rowHeight > 0 ? rowHeight : 32;
    dropRowViews();
    applyGeometry(selected);
}

void PickerColumn::applyGeometry(int selectedRow)
{
    m_laidOutSize = bounds().size();
    // Room above the first row and below the last so that each can stand in the middle.
    const double room = std::max(0.0, (bounds().height() - m_rowHeight) / 2);
    setContentInset(EdgeInsets{room, 0, room, 0});
    setContentSize(QSizeF(bounds().width(), m_rowCount * m_rowHeight));
    selectRow(std::clamp(selectedRow, 0, std::max(0, m_rowCount - 1)), false);
    placeRows();
}

int PickerColumn::rowCount() const { return m_rowCount; }

double PickerColumn::rowHeight() const { return m_rowHeight; }

int PickerColumn::rowAt(double offset) const
{
    if (m_rowCount == 0) return -1;
    const int row = static_cast<int>(std::lround((offset + contentInset().top) / m_rowHeight));
    return std::clamp(row, 0, m_rowCount - 1);
}

int PickerColumn::selectedRow() const { return rowAt(contentOffset().y()); }

void PickerColumn::selectRow(int row, bool animated)
{
    m_tappedRow.reset();
    if (row < 0 || row >= m_rowCount) return;
    setContentOffset(QPointF(0, offsetForRow(row)), animated);
}

void PickerColumn::settleOnRow(int row)
{
    if (row < 0 || row >= m_rowCount) return;
    selectRow(row, false);
    settle();
}

std::shared_ptr<View> PickerColumn::viewForRow(int row) const
{
    const auto found = m_rowViews.find(row);
    return found == m_rowViews.end() ? nullptr : found->second;
}

void PickerColumn::dropRowViews()
{
    // Views made for other rows or another size are not offered again.
    for (auto &[row, view] : m_rowViews) view->removeFromSuperview();
    m_rowViews.clear();
    m_spare.clear();
}

double PickerColumn::offsetForRow(int row) const { return row * m_rowHeight - contentInset().top; }

void PickerColumn::layoutSubviews()
{
    ScrollView::layoutSubviews();
    if (bounds().size() != m_laidOutSize) {
        // Row views take the new width; the same row stays in the middle.
        const int selected = selectedRow();
        dropRowViews();
        applyGeometry(selected);
        return;
    }
    placeRows();
}

void PickerColumn::contentOffsetDidChange() { placeRows(); }

void PickerColumn::placeRows()
{
    if (!m_provider) return;
    const QRectF sight = bounds().adjusted(0, -m_rowHeight, 0, m_rowHeight);
    const int first = std::max(0, static_cast<int>(std::floor(sight.top() / m_rowHeight)));
    const int last = std::min(m_rowCount - 1, static_cast<int>(std::floor(sight.bottom() / m_rowHeight)));
    for (auto it = m_rowViews.begin(); it != m_rowViews.end();) {
        if (it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        it->second->removeFromSuperview();
        m_spare.push_back(it->second);
        it = m_rowViews.erase(it);
    }
    for (int row = first; row <= last; ++row) {
        if (m_rowViews.contains(row)) continue;
        std::shared_ptr<View> reusing;
        if (!m_spare.empty()) {
            reusing = m_spare.back();
            m_spare.pop_back();
        }
        auto view = m_provider(row, reusing);
        if (!view) continue;
        // A view narrower than the column keeps its width, centred.
        const double width =
            view->frame().width() > 0 ? std::min(view->frame().width(), bounds().width()) : bounds().width();
        view->setFrame(QRectF((bounds().width() - width) / 2, row * m_rowHeight, width, m_rowHeight));
        addSubview(view);
        m_rowViews[row] = view;
    }
    fadeRows();
}

void PickerColumn::fadeRows()
{
    // Rows pale with their distance from the middle, as on a turning drum, down to kEdgeAlpha at the
    // column's top and bottom edges: the wheel's ends show as its ends.
    const double middle = bounds().center().y();
    const double half = std::max(m_rowHeight, bounds().height() / 2);
    for (const auto &[row, view] : m_rowViews) {
        const double distance = std::abs(view->frame().center().y() - middle);
        view->setAlpha(1 - (1 - kEdgeAlpha) * std::min(1.0, distance / half));
    }
}

void PickerColumn::rowTapped(const QPointF &location)
{
    // Bounds are in content coordinates: the row under the finger, wherever the column is scrolled.
    const int row = static_cast<int>(std::floor(location.y() / m_rowHeight));
    if (row < 0 || row >= m_rowCount || row == selectedRow()) return;
    selectRow(row, true);
    m_tappedRow = row;
}

void PickerColumn::animationEnded()
{
    if (m_tappedRow && *m_tappedRow == selectedRow()) settle();
}

bool PickerColumn::scrollWheel(const QPointF &delta)
{
    if (m_rowCount == 0 || delta.y() == 0) return false;
    m_wheelRows += delta.y() / kPointsPerWheelNotch;
    const int rows = static_cast<int>(m_wheelRows);
    if (rows == 0) return true;
    m_wheelRows -= rows;
    const int row = std::clamp(selectedRow() + rows, 0, m_rowCount - 1);
    if (row != selectedRow()) settleOnRow(row);
    return true;
}

void PickerColumn::settle()
{
    m_tappedRow.reset();
    const int row = selectedRow();
    // Exactly on the row, whatever the drag left over.
    if (row >= 0) setContentOffset(QPointF(0, offsetForRow(row)));
    if (m_settled && row >= 0) m_settled(row);
}

}  // namespace platform
