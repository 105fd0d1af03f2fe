// Giving cells, headers and footers to what is on screen after every layout pass and every scroll.

#include <algorithm>

#include "platform/ui/TableView.h"

namespace platform {

void TableView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    // Cells are placed after the scroll view's own layout.
    layoutVisibleContent();
}

// Every offset change, including each scroll step, repositions the cells, headers and footers.
void TableView::contentOffsetDidChange() { layoutVisibleContent(); }

void TableView::layoutVisibleContent()
{
    // A data source that asks the table something while handing out a cell must not start a second pass.
    if (m_laying) return;
    m_laying = true;
    auto alive = retainSelf();
    // The order matters: pending data first, then the rows near the screen are measured, then the
    // content size takes their heights, and only then are cells placed.
    updateDataIfNeeded();
    measureVisibleRows();
    updateContentSize();
    const QRectF rect = prefetchRect();
    const double width = bounds().width();
    placeCells(rowsIn(rect), [this, width](const IndexPath &indexPath) {
        return QRectF(0, rowTop(indexPath), width, m_rows.height(flatRow(indexPath)));
    });
    placeSupplements(rect);
    // The table header sits at the top of the content and the footer at its bottom.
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
        // Sections are in order, so the first one starting below the rect ends the walk.
        if (sectionTop(s) >= rect.bottom()) break;
        if (section.rowCount == 0) continue;
        IndexPath at{s, 0};
        // When the section began above the rect, the walk starts at the row under its top. A
        // result in another section, or -1, falls back to row 0.
        if (rect.top() > sectionTop(s)) at = rowAt(rect.top());
        if (at.section != s || at.row < 0) at = IndexPath{s, 0};
        double top = rowTop(at);
        for (; at.row < section.rowCount && top < rect.bottom(); ++at.row) {
            const double height = m_rows.height(flatRow(at));
            // A row whose bottom just touches the rect's top is included.
            if (top + height >= rect.top()) rows.push_back(at);
            top += height;
        }
    }
    return rows;
}

void TableView::placeSupplements(const QRectF &rect)
{
    // Views no longer needed are dropped first, then the newly needed ones are asked for.
    const std::set<Supplement> needed = supplementsIn(rect);
    for (auto it = m_supplements.begin(); it != m_supplements.end();) {
        if (needed.contains(it->first)) {
            ++it;
            continue;
        }
        // A view is removed from the table only if the table is still its superview.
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
            // A nullptr is stored too, so the delegate is not asked again while that header or
            // footer stays in view.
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
        // A plain-style header counts while any part of its section is in the rect, because it
        // sticks to the top.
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
        // A footer clings to the visible bottom while its section reaches below it, but never
        // rises above the section's first row.
        y = std::max(std::min(y, visibleBottom - section.footerHeight), sectionStart + section.headerHeight);
    }
    return QRectF(0, y, width, section.footerHeight);
}

}  // namespace platform
