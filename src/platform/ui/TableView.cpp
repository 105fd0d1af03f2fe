#include "platform/ui/TableView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QColor kPlainBackground = Qt::white;
const QColor kGroupedBackground(239, 239, 244);
const QColor kDeleteRed(255, 59, 48);
constexpr double kGroupedSupplementHeight = 10;
constexpr double kFallbackEstimate = 44;

double sanitized(double height) { return std::isfinite(height) && height > 0 ? height : 0.0; }

using RowsBySection = std::map<int, std::set<int>>;

int removedCount(const RowsBySection &removed, int section)
{
    const auto found = removed.find(section);
    return found == removed.end() ? 0 : static_cast<int>(found->second.size());
}

bool isRemoved(const RowsBySection &removed, const IndexPath &indexPath)
{
    const auto found = removed.find(indexPath.section);
    return found != removed.end() && found->second.contains(indexPath.row);
}

// A surviving row moves up by the number of removed rows above it in its section.
IndexPath pathAfterDeletion(const RowsBySection &removed, const IndexPath &old)
{
    const auto found = removed.find(old.section);
    if (found == removed.end()) return old;
    const auto earlier = std::distance(found->second.begin(), found->second.lower_bound(old.row));
    return IndexPath{old.section, old.row - static_cast<int>(earlier)};
}

}  // namespace

// Set-up ------------------------------------------------------------------------------------------

TableView::TableView(const QRectF &frame, Style style)
    : ListView(frame),
      m_style(style),
      m_sectionHeaderHeight(style == Style::Grouped ? kGroupedSupplementHeight : 0),
      m_sectionFooterHeight(style == Style::Grouped ? kGroupedSupplementHeight : 0)
{
    setBackgroundColor(style == Style::Grouped ? kGroupedBackground : kPlainBackground);
}

TableView::~TableView() = default;

TableView::Style TableView::style() const { return m_style; }

void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource)
{
    m_dataSource = std::move(dataSource);
    reloadData();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate)
{
    ScrollView::setDelegate(delegate);
    m_delegate = std::move(delegate);
    reloadData();
}

std::shared_ptr<TableViewDataSource> TableView::dataSource() const { return m_dataSource.lock(); }

std::shared_ptr<TableViewDelegate> TableView::tableDelegate() const { return m_delegate.lock(); }

void TableView::registerBuilder(const QString &identifier,
                                std::function<std::shared_ptr<TableViewCell>()> builder)
{
    reuseQueue().registerBuilder(identifier,
                                 [builder = std::move(builder)](const QRectF &) { return builder(); });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const QString &identifier)
{
    const QRectF frame(0, 0, bounds().width(), m_rowHeight > 0 ? m_rowHeight : kFallbackEstimate);
    return std::dynamic_pointer_cast<TableViewCell>(reuseQueue().dequeue(identifier, frame));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const QString &identifier,
                                                              const IndexPath &indexPath)
{
    const double height = isValid(indexPath) ? m_rows.height(flatRow(indexPath)) : kFallbackEstimate;
    auto cell = std::dynamic_pointer_cast<TableViewCell>(
        reuseQueue().dequeue(identifier, QRectF(0, 0, bounds().width(), height)));
    if (cell) return cell;
    qWarning() << "TableView: no cell registered for" << identifier;
    cell = std::make_shared<TableViewCell>(QRectF(0, 0, bounds().width(), height));
    cell->setReuseIdentifier(identifier);
    return cell;
}

double TableView::rowHeight() const { return m_rowHeight; }

void TableView::setRowHeight(double height)
{
    m_rowHeight = height;
    reloadData();
}

double TableView::estimatedRowHeight() const { return m_estimatedRowHeight; }

void TableView::setEstimatedRowHeight(double height)
{
    m_estimatedRowHeight = height;
    reloadData();
}

double TableView::sectionHeaderHeight() const { return m_sectionHeaderHeight; }

void TableView::setSectionHeaderHeight(double height)
{
    m_sectionHeaderHeight = height;
    reloadData();
}

double TableView::sectionFooterHeight() const { return m_sectionFooterHeight; }

void TableView::setSectionFooterHeight(double height)
{
    m_sectionFooterHeight = height;
    reloadData();
}

std::shared_ptr<View> TableView::tableHeaderView() const { return m_tableHeader; }

void TableView::setTableHeaderView(const std::shared_ptr<View> &view)
{
    if (m_tableHeader) m_tableHeader->removeFromSuperview();
    m_tableHeader = view;
    if (view) addSubview(view);
    setNeedsLayout();
}

std::shared_ptr<View> TableView::tableFooterView() const { return m_tableFooter; }

void TableView::setTableFooterView(const std::shared_ptr<View> &view)
{
    if (m_tableFooter) m_tableFooter->removeFromSuperview();
    m_tableFooter = view;
    if (view) addSubview(view);
    setNeedsLayout();
}

TableView::SeparatorStyle TableView::separatorStyle() const { return m_separatorStyle; }

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    configureShownCells();
}

QColor TableView::separatorColor() const { return m_separatorColor; }

void TableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    configureShownCells();
}

EdgeInsets TableView::separatorInset() const { return m_separatorInset; }

void TableView::setSeparatorInset(const EdgeInsets &inset)
{
    m_separatorInset = inset;
    configureShownCells();
}

// Data --------------------------------------------------------------------------------------------

void TableView::reloadData()
{
    m_needsReload = true;
    setNeedsLayout();
}

void TableView::reloadSections(const std::set<int> &)
{
    // Section counts may change with the rows, so the whole structure is asked again; only the rows
    // on screen are asked for their heights, as after any reload.
    reloadData();
}

int TableView::numberOfSections()
{
    updateDataIfNeeded();
    return static_cast<int>(m_sections.size());
}

int TableView::numberOfRows(int section)
{
    updateDataIfNeeded();
    return section >= 0 && section < numberOfSections() ? m_sections[section].rowCount : 0;
}

void TableView::updateDataIfNeeded()
{
    if (m_needsReload) {
        loadStructure();
    } else if (bounds().width() != m_measuredWidth) {
        // Fitting heights depend on the width: measure again as rows come into view.
        m_rows.reset(m_rows.count(), estimatedHeight());
        m_measuredWidth = bounds().width();
        if (m_rows.count() <= kEagerRowLimit) measureAllRows();
    }
}

void TableView::loadStructure()
{
    m_needsReload = false;
    setSwipe(std::nullopt, 0);
    recycleAll();
    forgetSelection();

    const auto source = dataSource();
    const auto delegate = tableDelegate();
    const int sectionCount = source ? std::max(0, source->numberOfSections(*this)) : 0;
    m_sections.assign(sectionCount, Section());
    std::size_t rows = 0;
    double extras = 0;
    for (int s = 0; s < sectionCount; ++s) {
        Section &section = m_sections[s];
        section.firstRow = rows;
        section.rowCount = std::max(0, source->numberOfRows(*this, s));
        section.headerHeight =
            sanitized(delegate ? delegate->heightForHeader(*this, s) : m_sectionHeaderHeight);
        section.footerHeight =
            sanitized(delegate ? delegate->heightForFooter(*this, s) : m_sectionFooterHeight);
        section.extrasBefore = extras;
        extras += section.headerHeight + section.footerHeight;
        rows += static_cast<std::size_t>(section.rowCount);
    }
    m_rows.reset(rows, estimatedHeight());
    m_measuredWidth = bounds().width();
    if (rows <= kEagerRowLimit) measureAllRows();
    updateContentSize();
}

double TableView::estimatedHeight() const
{
    return m_estimatedRowHeight > 0 ? m_estimatedRowHeight
                                    : (m_rowHeight > 0 ? m_rowHeight : kFallbackEstimate);
}

void TableView::updateContentSize()
{
    const double extras = m_sections.empty()
                              ? 0.0
                              : m_sections.back().extrasBefore + m_sections.back().headerHeight +
                                    m_sections.back().footerHeight;
    setContentSize(
        QSizeF(bounds().width(), tableHeaderHeight() + extras + m_rows.total() + tableFooterHeight()));
}

double TableView::tableHeaderHeight() const { return m_tableHeader ? m_tableHeader->frame().height() : 0.0; }

double TableView::tableFooterHeight() const { return m_tableFooter ? m_tableFooter->frame().height() : 0.0; }

// Geometry ----------------------------------------------------------------------------------------

std::size_t TableView::flatRow(const IndexPath &indexPath) const
{
    return m_sections[indexPath.section].firstRow + static_cast<std::size_t>(indexPath.row);
}

bool TableView::isValid(const IndexPath &indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < static_cast<int>(m_sections.size()) &&
           indexPath.row >= 0 && indexPath.row < m_sections[indexPath.section].rowCount;
}

double TableView::sectionTop(int section) const
{
    const Section &s = m_sections[section];
    return tableHeaderHeight() + s.extrasBefore + m_rows.offsetOf(s.firstRow);
}

double TableView::rowTop(const IndexPath &indexPath) const
{
    const Section &s = m_sections[indexPath.section];
    return tableHeaderHeight() + s.extrasBefore + s.headerHeight + m_rows.offsetOf(flatRow(indexPath));
}

double TableView::footerTop(int section) const
{
    const Section &s = m_sections[section];
    return tableHeaderHeight() + s.extrasBefore + s.headerHeight +
           m_rows.offsetOf(s.firstRow + static_cast<std::size_t>(s.rowCount));
}

int TableView::sectionAt(double y) const
{
    // The last section that starts at or before y.
    int low = 0;
    int high = static_cast<int>(m_sections.size()) - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (sectionTop(middle) <= y)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

IndexPath TableView::rowAt(double y) const
{
    const int section = sectionAt(y);
    const Section &s = m_sections[section];
    if (s.rowCount == 0) return IndexPath{section, -1};
    const double intoRows = y - (sectionTop(section) + s.headerHeight);
    const std::size_t flat = m_rows.rowAt(intoRows + m_rows.offsetOf(s.firstRow));
    const int row =
        static_cast<int>(std::clamp<std::size_t>(flat, s.firstRow, s.firstRow + s.rowCount - 1) - s.firstRow);
    return IndexPath{section, row};
}

QRectF TableView::rectForRow(const IndexPath &indexPath)
{
    updateDataIfNeeded();
    if (!isValid(indexPath)) return QRectF();
    const double height = measureRow(indexPath);
    return QRectF(0, rowTop(indexPath), bounds().width(), height);
}

QRectF TableView::rectForHeader(int section)
{
    updateDataIfNeeded();
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return QRectF();
    return QRectF(0, sectionTop(section), bounds().width(), m_sections[section].headerHeight);
}

QRectF TableView::rectForFooter(int section)
{
    updateDataIfNeeded();
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return QRectF();
    return QRectF(0, footerTop(section), bounds().width(), m_sections[section].footerHeight);
}

std::optional<IndexPath> TableView::indexPathForRow(const QPointF &point)
{
    updateDataIfNeeded();
    if (m_sections.empty()) return std::nullopt;
    const IndexPath candidate = rowAt(point.y());
    if (!isValid(candidate)) return std::nullopt;
    if (!rectForRow(candidate).contains(
            QPointF(std::clamp(point.x(), 0.0, bounds().width() - 0.01), point.y())))
        return std::nullopt;
    return candidate;
}

// Measuring ---------------------------------------------------------------------------------------

double TableView::askRowHeight(const IndexPath &indexPath)
{
    const auto delegate = tableDelegate();
    const double asked = delegate ? delegate->heightForRow(*this, indexPath) : m_rowHeight;
    if (asked != kAutomaticDimension) return sanitized(asked);
    const auto source = dataSource();
    const auto cell = source ? source->cellForRow(*this, indexPath) : nullptr;
    if (!cell) return 0;
    const double width = bounds().width();
    cell->setFrame(QRectF(0, 0, width, cell->frame().height()));
    const double fitted = sanitized(cell->sizeThatFits(QSizeF(width, 0)).height());
    if (cell->superview() != this) reuseQueue().enqueue(cell);
    return fitted;
}

// A row above the rows already shown (or, when the view jumped away from them, above the top of the
// screen) pushes what is shown when it turns out taller or shorter than its estimate.
bool TableView::isAboveWhatIsShown(const IndexPath &indexPath) const
{
    const auto &shown = shownCells();
    if (!shown.empty()) {
        const IndexPath first = shown.begin()->first;
        const double top = rowTop(first);
        const QRectF area = prefetchRect();
        if (top < area.bottom() && top + m_rows.height(flatRow(first)) > area.top())
            return flatRow(indexPath) < flatRow(first);
    }
    return rowTop(indexPath) < contentOffset().y();
}

double TableView::measureRow(const IndexPath &indexPath)
{
    const std::size_t flat = flatRow(indexPath);
    if (m_rows.isMeasured(flat)) return m_rows.height(flat);
    const bool above = isAboveWhatIsShown(indexPath);
    const double height = askRowHeight(indexPath);
    const double moved = m_rows.setHeight(flat, height);
    if (moved != 0 && above) shiftContentOffset(QPointF(0, moved));
    return height;
}

void TableView::measureAllRows()
{
    for (int s = 0; s < static_cast<int>(m_sections.size()); ++s)
        for (int r = 0; r < m_sections[s].rowCount; ++r)
            m_rows.setHeight(flatRow(IndexPath{s, r}), askRowHeight(IndexPath{s, r}));
}

void TableView::measureVisibleRows()
{
    // Measuring changes what the rectangle holds, so look again until every row in it is measured.
    bool measured = true;
    while (measured) {
        measured = false;
        for (const IndexPath &indexPath : rowsIn(prefetchRect())) {
            if (m_rows.isMeasured(flatRow(indexPath))) continue;
            measureRow(indexPath);
            measured = true;
        }
    }
}

void TableView::measureRowsFrom(const IndexPath &indexPath, double extent, bool downwards)
{
    double covered = 0;
    IndexPath at = indexPath;
    while (covered < extent && isValid(at)) {
        covered += measureRow(at);
        at.row += downwards ? 1 : -1;
        if (isValid(at)) continue;
        // Carry on into the neighbouring non-empty section.
        int section = at.section + (downwards ? 1 : -1);
        while (section >= 0 && section < static_cast<int>(m_sections.size()) &&
               m_sections[section].rowCount == 0)
            section += downwards ? 1 : -1;
        if (section < 0 || section >= static_cast<int>(m_sections.size())) break;
        at = IndexPath{section, downwards ? 0 : m_sections[section].rowCount - 1};
    }
}

// Layout ------------------------------------------------------------------------------------------

void TableView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    layoutVisibleContent();
}

void TableView::contentOffsetDidChange() { layoutVisibleContent(); }

void TableView::layoutVisibleContent()
{
    // A data source that asks the table something while handing out a cell must not start a second pass.
    if (m_laying) return;
    m_laying = true;
    auto alive = retainSelf();
    updateDataIfNeeded();
    measureVisibleRows();
    updateContentSize();
    const QRectF rect = prefetchRect();
    const double width = bounds().width();
    placeCells(rowsIn(rect), [this, width](const IndexPath &indexPath) {
        return QRectF(0, rowTop(indexPath), width, m_rows.height(flatRow(indexPath)));
    });
    placeSupplements(rect);
    if (m_tableHeader) m_tableHeader->setFrame(QRectF(0, 0, width, tableHeaderHeight()));
    if (m_tableFooter)
        m_tableFooter->setFrame(
            QRectF(0, contentSize().height() - tableFooterHeight(), width, tableFooterHeight()));
    m_laying = false;
}

std::vector<IndexPath> TableView::rowsIn(const QRectF &rect) const
{
    std::vector<IndexPath> rows;
    if (m_sections.empty()) return rows;
    for (int s = sectionAt(rect.top()); s < static_cast<int>(m_sections.size()); ++s) {
        const Section &section = m_sections[s];
        if (sectionTop(s) >= rect.bottom()) break;
        if (section.rowCount == 0) continue;
        IndexPath at{s, 0};
        if (rect.top() > sectionTop(s)) at = rowAt(rect.top());
        if (at.section != s || at.row < 0) at = IndexPath{s, 0};
        double top = rowTop(at);
        for (; at.row < section.rowCount && top < rect.bottom(); ++at.row) {
            const double height = m_rows.height(flatRow(at));
            if (top + height >= rect.top()) rows.push_back(at);
            top += height;
        }
    }
    return rows;
}

std::shared_ptr<ListCell> TableView::makeCell(const IndexPath &indexPath)
{
    const auto source = dataSource();
    auto cell = source ? source->cellForRow(*this, indexPath) : nullptr;
    if (!cell) {
        qWarning() << "TableView: the data source gave no cell for section" << indexPath.section << "row"
                   << indexPath.row;
        cell = std::make_shared<TableViewCell>();
    }
    configureCell(*cell, indexPath);
    return cell;
}

void TableView::configureCell(TableViewCell &cell, const IndexPath &indexPath)
{
    cell.setSeparator(m_separatorStyle == SeparatorStyle::SingleLine, m_separatorColor, m_separatorInset);
    cell.setSwipeOffset(m_swipedRow == indexPath ? m_swipeOffset : 0);
}

void TableView::configureShownCells()
{
    for (const auto &[indexPath, cell] : shownCells())
        configureCell(static_cast<TableViewCell &>(*cell), indexPath);
}

void TableView::willDisplayCell(ListCell &cell, const IndexPath &indexPath)
{
    if (const auto delegate = tableDelegate())
        delegate->willDisplayCell(*this, static_cast<TableViewCell &>(cell), indexPath);
}

void TableView::cellWillLeave(const IndexPath &indexPath)
{
    if (m_swipedRow == indexPath) setSwipe(std::nullopt, 0);
}

std::shared_ptr<TableViewCell> TableView::shownTableCell(const IndexPath &indexPath) const
{
    return std::static_pointer_cast<TableViewCell>(shownCell(indexPath));
}

void TableView::placeSupplements(const QRectF &rect)
{
    const std::set<Supplement> needed = supplementsIn(rect);
    for (auto it = m_supplements.begin(); it != m_supplements.end();) {
        if (needed.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second && it->second->superview() == this) it->second->removeFromSuperview();
        it = m_supplements.erase(it);
    }
    const auto delegate = tableDelegate();
    for (const Supplement &supplement : needed) {
        auto found = m_supplements.find(supplement);
        if (found == m_supplements.end()) {
            // Asked each time the header or footer comes into view; nullptr is remembered as "none".
            std::shared_ptr<View> view;
            if (delegate)
                view = supplement.header ? delegate->viewForHeader(*this, supplement.section)
                                         : delegate->viewForFooter(*this, supplement.section);
            if (view) addSubview(view);
            found = m_supplements.emplace(supplement, view).first;
        }
        if (found->second) found->second->setFrame(stickyFrame(supplement));
    }
}

// The headers and footers with a height that show in `rect`; in plain style a header shows while any
// of its section does, since it sticks to the top.
std::set<TableView::Supplement> TableView::supplementsIn(const QRectF &rect) const
{
    std::set<Supplement> needed;
    if (m_sections.empty()) return needed;
    const bool sticky = m_style == Style::Plain;
    for (int s = sectionAt(rect.top()); s < static_cast<int>(m_sections.size()); ++s) {
        const Section &section = m_sections[s];
        const double top = sectionTop(s);
        if (top >= rect.bottom()) break;
        const bool headerShows = sticky || top + section.headerHeight >= rect.top();
        if (section.headerHeight > 0 && headerShows) needed.insert({s, true});
        if (section.footerHeight > 0 && footerTop(s) + section.footerHeight >= rect.top())
            needed.insert({s, false});
    }
    return needed;
}

QRectF TableView::stickyFrame(const Supplement &supplement) const
{
    const Section &section = m_sections[supplement.section];
    const double width = bounds().width();
    const double sectionStart = sectionTop(supplement.section);
    const double footer = footerTop(supplement.section);
    const double sectionEnd = footer + section.footerHeight;
    const EdgeInsets inset = adjustedContentInset();
    if (supplement.header) {
        double y = sectionStart;
        if (m_style == Style::Plain)
            y = std::min(std::max(y, contentOffset().y() + inset.top), sectionEnd - section.headerHeight);
        return QRectF(0, y, width, section.headerHeight);
    }
    double y = footer;
    if (m_style == Style::Plain) {
        const double visibleBottom = contentOffset().y() + bounds().height() - inset.bottom;
        y = std::max(std::min(y, visibleBottom - section.footerHeight), sectionStart + section.headerHeight);
    }
    return QRectF(0, y, width, section.footerHeight);
}

void TableView::recycleAll()
{
    recycleCells();
    for (const auto &[supplement, view] : m_supplements)
        if (view && view->superview() == this) view->removeFromSuperview();
    m_supplements.clear();
}

// Queries -----------------------------------------------------------------------------------------

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells()
{
    return laidOutCells<TableViewCell>();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() { return laidOutIndexPaths(); }

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath &indexPath)
{
    layoutIfNeeded();
    return shownTableCell(indexPath);
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell *cell)
{
    return indexPathOfShownCell(cell);
}

std::shared_ptr<View> TableView::headerView(int section)
{
    return shownSupplement(Supplement{section, true});
}

std::shared_ptr<View> TableView::footerView(int section)
{
    return shownSupplement(Supplement{section, false});
}

std::shared_ptr<View> TableView::shownSupplement(const Supplement &supplement)
{
    layoutIfNeeded();
    const auto found = m_supplements.find(supplement);
    return found == m_supplements.end() ? nullptr : found->second;
}

// Scrolling and selection -------------------------------------------------------------------------

void TableView::scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    updateDataIfNeeded();
    if (!isValid(indexPath)) {
        qWarning() << "TableView: no row" << indexPath.row << "in section" << indexPath.section
                   << "to scroll to";
        return;
    }
    const EdgeInsets inset = adjustedContentInset();
    const double visibleHeight = bounds().height() - inset.top - inset.bottom;
    measureRowsAround(indexPath, position, visibleHeight);
    updateContentSize();
    const double y = offsetShowing(rectForRow(indexPath), position, inset, visibleHeight);
    setContentOffset(
        QPointF(contentOffset().x(), std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y())),
        animated);
}

// Measures the rows that will share the screen with this one, so that the offset holds once shown.
void TableView::measureRowsAround(const IndexPath &indexPath, ScrollPosition position, double visibleHeight)
{
    switch (position) {
        case ScrollPosition::Top:
            measureRowsFrom(indexPath, visibleHeight, true);
            break;
        case ScrollPosition::Bottom:
            measureRowsFrom(indexPath, visibleHeight, false);
            break;
        case ScrollPosition::Middle:
            measureRowsFrom(indexPath, visibleHeight / 2, true);
            measureRowsFrom(indexPath, visibleHeight / 2, false);
            break;
        case ScrollPosition::None:
            measureRow(indexPath);
            break;
    }
}

// The vertical offset that shows `row` at `position`; None moves only as far as it takes to show it.
double TableView::offsetShowing(const QRectF &row, ScrollPosition position, const EdgeInsets &inset,
                                double visibleHeight) const
{
    const double toTop = row.top() - inset.top;
    const double toBottom = row.bottom() - bounds().height() + inset.bottom;
    switch (position) {
        case ScrollPosition::Top:
            return toTop;
        case ScrollPosition::Bottom:
            return toBottom;
        case ScrollPosition::Middle:
            return row.center().y() - inset.top - visibleHeight / 2;
        case ScrollPosition::None:
            break;
    }
    const double visibleTop = contentOffset().y() + inset.top;
    if (row.top() < visibleTop) return toTop;
    if (row.bottom() > visibleTop + visibleHeight) return toBottom;
    return contentOffset().y();
}

void TableView::selectRow(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position)
{
    updateDataIfNeeded();
    const bool valid = indexPath && isValid(*indexPath);
    setSelection(valid ? indexPath : std::nullopt, animated);
    if (valid && position != ScrollPosition::None) scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath &indexPath, bool animated)
{
    if (selection() == indexPath) setSelection(std::nullopt, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const { return selection(); }

void TableView::didSelectByTouch(const IndexPath &indexPath)
{
    if (const auto delegate = tableDelegate()) delegate->didSelectRow(*this, indexPath);
}

void TableView::didDeselectByTouch(const IndexPath &indexPath)
{
    if (const auto delegate = tableDelegate()) delegate->didDeselectRow(*this, indexPath);
}

bool TableView::interceptsTouch()
{
    // A touch anywhere first puts an uncovered delete button away.
    if (!m_swipedRow) return false;
    closeSwipe();
    return true;
}

// Swipe to delete ---------------------------------------------------------------------------------

bool TableView::canSwipe(const IndexPath &indexPath)
{
    const auto delegate = tableDelegate();
    return isValid(indexPath) && delegate &&
           delegate->editingStyleForRow(*this, indexPath) == TableViewDataSource::EditingStyle::Delete;
}

bool TableView::shouldBeginDrag(const QPointF &location, const QPointF &translation)
{
    if (ScrollView::shouldBeginDrag(location, translation)) return true;
    if (std::abs(translation.x()) <= std::abs(translation.y())) return false;
    const auto row = indexPathForRow(location);
    return m_swipedRow.has_value() || (row && canSwipe(*row));
}

void TableView::dragBegan(const QPointF &location)
{
    m_dragLocation = location;
    m_dragDecided = false;
    m_swiping = false;
}

void TableView::dragMoved(const QPointF &translation)
{
    if (!m_dragDecided) {
        m_dragDecided = true;
        const auto row = indexPathForRow(m_dragLocation);
        const bool sideways = std::abs(translation.x()) > std::abs(translation.y());
        if (m_swipedRow && !(sideways && row == m_swipedRow)) closeSwipe();
        m_swiping = sideways && row && canSwipe(*row);
        if (m_swiping) {
            m_swipeDragRow = *row;
            m_swipeStart = m_swipedRow == row ? m_swipeOffset : 0;
        } else {
            ScrollView::dragBegan(m_dragLocation);
        }
    }
    if (!m_swiping) {
        ScrollView::dragMoved(translation);
        return;
    }
    setSwipe(m_swipeDragRow, std::clamp(m_swipeStart - translation.x(), 0.0, bounds().width()));
}

void TableView::dragEnded(const QPointF &velocity)
{
    if (!m_dragDecided) return;
    if (!m_swiping) {
        ScrollView::dragEnded(velocity);
        return;
    }
    m_swiping = false;
    const bool open = velocity.x() < -kMinimumFlingVelocity ||
                      (velocity.x() <= kMinimumFlingVelocity && m_swipeOffset > kDeleteButtonWidth / 2);
    if (open)
        setSwipe(m_swipeDragRow, kDeleteButtonWidth);
    else
        closeSwipe();
}

void TableView::setSwipe(const std::optional<IndexPath> &indexPath, double offset)
{
    if (m_swipedRow && m_swipedRow != indexPath) {
        if (const auto previous = shownTableCell(*m_swipedRow)) previous->setSwipeOffset(0);
    }
    m_swipedRow = offset > 0 ? indexPath : std::nullopt;
    m_swipeOffset = m_swipedRow ? offset : 0;
    if (!m_swipedRow) {
        if (m_deleteButton) m_deleteButton->setHidden(true);
        return;
    }
    const auto cell = shownTableCell(*m_swipedRow);
    if (!cell) return;
    cell->setSwipeOffset(m_swipeOffset);
    if (!m_deleteButton) {
        m_deleteButton = makeView<Button>();
        m_deleteButton->setBackgroundColor(kDeleteRed);
        m_deleteButton->setTitleColor(Qt::white);
        m_deleteButton->addAction(weak_from_this(), [this](Button &) { commitDelete(); });
    }
    const auto delegate = tableDelegate();
    m_deleteButton->setTitle(delegate ? delegate->titleForDeleteConfirmationButton(*this, *m_swipedRow)
                                      : QStringLiteral("删除"));
    const QRectF row = cell->frame();
    m_deleteButton->setFrame(QRectF(row.right() - m_swipeOffset, row.top(), m_swipeOffset, row.height()));
    m_deleteButton->setHidden(false);
    if (m_deleteButton->superview() != this) addSubview(m_deleteButton);
    bringSubviewToFront(m_deleteButton.get());
}

void TableView::closeSwipe() { setSwipe(std::nullopt, 0); }

std::optional<IndexPath> TableView::indexPathForSwipedRow() const { return m_swipedRow; }

std::shared_ptr<Button> TableView::deleteConfirmationButton() const
{
    return m_swipedRow ? m_deleteButton : nullptr;
}

void TableView::commitDelete()
{
    if (!m_swipedRow) return;
    auto alive = retainSelf();
    const IndexPath indexPath = *m_swipedRow;
    if (const auto source = dataSource())
        source->commitEditingStyle(*this, TableViewDataSource::EditingStyle::Delete, indexPath);
    // A data source that kept the row leaves it closed again.
    if (m_swipedRow == indexPath) closeSwipe();
}

// Deleting rows -----------------------------------------------------------------------------------

void TableView::deleteRows(const std::vector<IndexPath> &indexPaths, RowAnimation animation)
{
    if (m_needsReload) return;  // nothing is shown yet that could move
    RowsBySection removed;
    for (const IndexPath &indexPath : indexPaths)
        if (isValid(indexPath)) removed[indexPath.section].insert(indexPath.row);
    if (!rowCountsMatch(removed)) {
        qWarning() << "TableView: row counts after a deletion do not match; reloading instead";
        reloadData();
        return;
    }
    renumberRows(removed);
    closeSwipeAfterDeletion(removed);
    const auto before = keepSurvivingCells(removed, animation);
    if (const auto selected = selection()) {
        // The selected row's cell moved with it, so it shows the selection already.
        forgetSelection();
        if (!isRemoved(removed, *selected)) setSelection(pathAfterDeletion(removed, *selected), false);
    }
    layoutVisibleContent();
    const QPointF limit = maximumContentOffset();
    if (contentOffset().y() > limit.y()) setContentOffset(QPointF(contentOffset().x(), limit.y()));
    if (animation != RowAnimation::None) animateMovedCells(before);
}

bool TableView::rowCountsMatch(const RowsBySection &removed)
{
    const auto source = dataSource();
    if (!source || source->numberOfSections(*this) != static_cast<int>(m_sections.size())) return false;
    for (int s = 0; s < static_cast<int>(m_sections.size()); ++s) {
        const int expected = m_sections[s].rowCount - removedCount(removed, s);
        if (source->numberOfRows(*this, s) != expected) return false;
    }
    return true;
}

// Keeps what is known of the surviving rows' heights under their new positions.
void TableView::renumberRows(const RowsBySection &removed)
{
    const RowHeights oldRows = m_rows;
    const std::vector<Section> oldSections = m_sections;
    std::size_t flat = 0;
    for (int s = 0; s < static_cast<int>(m_sections.size()); ++s) {
        Section &section = m_sections[s];
        section.rowCount -= removedCount(removed, s);
        section.firstRow = flat;
        flat += static_cast<std::size_t>(section.rowCount);
    }
    m_rows.reset(flat, estimatedHeight());
    for (int s = 0; s < static_cast<int>(oldSections.size()); ++s) {
        for (int r = 0; r < oldSections[s].rowCount; ++r) {
            const std::size_t old = oldSections[s].firstRow + static_cast<std::size_t>(r);
            if (isRemoved(removed, IndexPath{s, r}) || !oldRows.isMeasured(old)) continue;
            m_rows.setHeight(flatRow(pathAfterDeletion(removed, IndexPath{s, r})), oldRows.height(old));
        }
    }
}

void TableView::closeSwipeAfterDeletion(const RowsBySection &removed)
{
    if (!m_swipedRow) return;
    if (!isRemoved(removed, *m_swipedRow)) {
        closeSwipe();
        return;
    }
    // The swiped cell is leaving as it is: it keeps its offset while it goes.
    m_swipedRow.reset();
    m_swipeOffset = 0;
    if (m_deleteButton) m_deleteButton->setHidden(true);
}

// Leaving cells slide or fade away; the others keep their cells under their new index paths. Returns
// where the survivors were.
std::map<ListCell *, QRectF> TableView::keepSurvivingCells(const RowsBySection &removed,
                                                           RowAnimation animation)
{
    std::map<IndexPath, std::shared_ptr<ListCell>> survivors;
    std::map<ListCell *, QRectF> before;
    for (const auto &[indexPath, cell] : shownCells()) {
        if (isRemoved(removed, indexPath)) {
            animateRemoval(std::static_pointer_cast<TableViewCell>(cell), animation);
            continue;
        }
        survivors[pathAfterDeletion(removed, indexPath)] = cell;
        before[cell.get()] = cell->frame();
    }
    replaceShownCells(std::move(survivors));
    return before;
}

void TableView::animateMovedCells(const std::map<ListCell *, QRectF> &before)
{
    std::vector<std::pair<std::shared_ptr<ListCell>, QRectF>> moves;
    for (const auto &[indexPath, cell] : shownCells()) {
        const auto old = before.find(cell.get());
        if (old == before.end() || old->second == cell->frame()) continue;
        moves.emplace_back(cell, cell->frame());
        cell->setFrame(old->second);
    }
    Animator::animate(kRowAnimationDuration, [&moves] {
        for (const auto &[cell, frame] : moves) cell->setFrame(frame);
    });
}

void TableView::animateRemoval(const std::shared_ptr<TableViewCell> &cell, RowAnimation animation)
{
    if (animation == RowAnimation::None) {
        reuseQueue().enqueue(cell);
        return;
    }
    const std::weak_ptr<View> table = weak_from_this();
    Animator::animate(
        kRowAnimationDuration,
        [&] {
            const double width = cell->frame().width();
            if (animation == RowAnimation::Right)
                cell->setFrame(cell->frame().translated(width, 0));
            else if (animation == RowAnimation::Left)
                cell->setFrame(cell->frame().translated(-width, 0));
            else
                cell->setAlpha(0);
        },
        [table, cell](bool) {
            cell->setAlpha(1);
            cell->removeFromSuperview();
            if (const auto owner = std::static_pointer_cast<TableView>(table.lock()))
                owner->reuseQueue().enqueue(cell);
        });
}

}  // namespace platform
