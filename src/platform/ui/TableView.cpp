/*
 * Sets up a TableView and keeps its picture of the data source's structure. Setters that change
 * heights or sources mark a reload, and each question about sections or rows first runs
 * updateDataIfNeeded. loadStructure clears the swipe, cells and selection, asks every section for
 * its row count and header and footer heights, and resets the row height store to the estimate,
 * measuring every row at once when the table is small. Sections keep running sums, so the content
 * size is the table header, all section extras, all row heights and the table footer.
 */
#include "platform/ui/TableView.h"

#include <algorithm>

namespace platform {

namespace {

const QColor kPlainBackground = Qt::white;
const QColor kGroupedBackground(239, 239, 244);
constexpr double kGroupedSupplementHeight = 10;

}  // namespace

// Grouped tables start with 10-point section headers and footers, plain tables with none.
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
    // The delegate is handed to ScrollView too, so the scroll callbacks reach the same object.
    ScrollView::setDelegate(delegate);
    m_delegate = std::move(delegate);
    reloadData();
}

std::shared_ptr<TableViewDataSource> TableView::dataSource() const { return m_dataSource.lock(); }

std::shared_ptr<TableViewDelegate> TableView::tableDelegate() const { return m_delegate.lock(); }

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
    // The old header leaves the view tree before the new one is added; a null view only removes
    // it.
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
    // A separator change reconfigures the cells already shown and does not reload the data.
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

void TableView::reloadData()
{
    // The reload only sets a flag, so several setters in a row cost one reload, done at the next
    // layout or question.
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
    // A section out of range gives 0 rows.
    return section >= 0 && section < numberOfSections() ? m_sections[section].rowCount : 0;
}

void TableView::updateDataIfNeeded()
{
    // A width change keeps the structure but resets every row to the estimate, because measured
    // heights depend on the width.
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
    // The swipe, cells and selection refer to the old index paths, so they are cleared before the
    // counts are asked again.
    setSwipe(std::nullopt, 0);
    recycleAll();
    forgetSelection();

    const auto source = dataSource();
    const auto delegate = tableDelegate();
    // Without a data source there are no sections; negative counts are clamped to 0.
    const int sectionCount = source ? std::max(0, source->numberOfSections(*this)) : 0;
    m_sections.assign(sectionCount, Section());
    std::size_t rows = 0;
    double extras = 0;
    for (int s = 0; s < sectionCount; ++s) {
        Section &section = m_sections[s];
        // Flat index of the section's first row: sections of 3 and 2 rows get firstRow 0 and 3, 5
        // rows in all.
        section.firstRow = rows;
        section.rowCount = std::max(0, source->numberOfRows(*this, s));
        // Whenever a delegate exists its heights are used instead of the table's defaults;
        // usableHeight turns negative or NaN into 0.
        section.headerHeight =
            usableHeight(delegate ? delegate->heightForHeader(*this, s) : m_sectionHeaderHeight);
        section.footerHeight =
            usableHeight(delegate ? delegate->heightForFooter(*this, s) : m_sectionFooterHeight);
        // With 10-point headers and footers in three sections, extrasBefore is 0, 20 and 40.
        section.extrasBefore = extras;
        extras += section.headerHeight + section.footerHeight;
        rows += static_cast<std::size_t>(section.rowCount);
    }
    m_rows.reset(rows, estimatedHeight());
    m_measuredWidth = bounds().width();
    // Beyond kEagerRowLimit rows, rows count at the estimate until they come near the screen.
    if (rows <= kEagerRowLimit) measureAllRows();
    updateContentSize();
}

double TableView::estimatedHeight() const
{
    // estimatedRowHeight when positive, else rowHeight when positive, else 44; a rowHeight of
    // kAutomaticDimension with no estimate gives 44.
    return m_estimatedRowHeight > 0 ? m_estimatedRowHeight
                                    : (m_rowHeight > 0 ? m_rowHeight : kFallbackRowHeight);
}

void TableView::updateContentSize()
{
    // The last section's extrasBefore plus its own header and footer: 40 + 10 + 10 = 60 in the
    // example above.
    const double extras = m_sections.empty()
                              ? 0.0
                              : m_sections.back().extrasBefore + m_sections.back().headerHeight +
                                    m_sections.back().footerHeight;
    // A 100-point table header, extras of 60 and five 44-point rows with no footer give a height
    // of 380; the width follows the bounds.
    setContentSize(
        QSizeF(bounds().width(), tableHeaderHeight() + extras + m_rows.total() + tableFooterHeight()));
}

double TableView::tableHeaderHeight() const { return m_tableHeader ? m_tableHeader->frame().height() : 0.0; }

double TableView::tableFooterHeight() const { return m_tableFooter ? m_tableFooter->frame().height() : 0.0; }

}  // namespace platform
