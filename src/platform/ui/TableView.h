#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RowHeights.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

namespace platform {

class Button;

// A vertical list of rows in sections, asked of a data source and a delegate (both held weakly; see
// their headers). Only the rows on screen, plus a margin, have cells; a cell that scrolls out goes back
// to the queue of its reuse identifier and is handed out again by dequeueReusableCell() (ListView).
//
// A reload asks for the section counts and the section header and footer heights, and, in a table of
// up to kEagerRowLimit rows, every row's height, so that the content size is exact at once, as on the
// phone. A longer table asks a row's height only when the row comes near the screen (until then it
// counts at estimatedRowHeight); when a row above what is shown turns out taller or shorter than its
// estimate, the offset moves by the difference so that what is on screen stays put.
//
// Plain style: section headers stick to the top (and footers to the bottom) while their section is in
// view; white background. Grouped style: headers and footers scroll with their rows; grey background.
//
// The implementation is one file per concern: TableView.cpp (set-up and the data source's structure),
// TableViewHeights.cpp (geometry and measuring), TableViewLayout.cpp, TableViewReuse.cpp (cells and
// what is on screen), TableViewSelection.cpp (scrolling to rows, selection) and TableViewEditing.cpp
// (swipe to delete, deleting rows).
class TableView : public ListView {
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class RowAnimation { None, Fade, Right, Left, Automatic };
    enum class SeparatorStyle { None, SingleLine };

    // A row height that asks the table to measure the row's filled cell (TableViewCell::sizeThatFits).
    static constexpr double kAutomaticDimension = -1;
    static constexpr double kRowAnimationDuration = 0.3;
    static constexpr double kDeleteButtonWidth = 74;
    static constexpr std::size_t kEagerRowLimit = 1000;

    explicit TableView(const QRectF &frame = QRectF(), Style style = Style::Plain);
    ~TableView() override;

    Style style() const;

    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);

    // Registration: a class (made with its frame constructor) or a builder, under a reuse identifier.
    // Registering again under the same identifier replaces the earlier one.
    template <class Cell>
    void registerClass(const QString &identifier)
    {
        reuseQueue().registerBuilder(identifier,
                                     [](const QRectF &frame) { return std::make_shared<Cell>(frame); });
    }
    void registerBuilder(const QString &identifier, std::function<std::shared_ptr<TableViewCell>()> builder);
    // A cell waiting for reuse, else a new one of the registered kind, else nullptr.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const QString &identifier);
    // The same, for a row being shown; an identifier nobody registered gives a plain cell (logged).
    std::shared_ptr<TableViewCell> dequeueReusableCell(const QString &identifier, const IndexPath &indexPath);

    // Heights used when the delegate does not say; rowHeight may be kAutomaticDimension. The estimate
    // (rowHeight when 0) stands for rows not yet measured.
    double rowHeight() const;
    void setRowHeight(double height);
    double estimatedRowHeight() const;
    void setEstimatedRowHeight(double height);
    double sectionHeaderHeight() const;
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const;
    void setSectionFooterHeight(double height);

    // Views above the first section and below the last, as tall as their frames.
    std::shared_ptr<View> tableHeaderView() const;
    void setTableHeaderView(const std::shared_ptr<View> &view);
    std::shared_ptr<View> tableFooterView() const;
    void setTableFooterView(const std::shared_ptr<View> &view);

    SeparatorStyle separatorStyle() const;
    void setSeparatorStyle(SeparatorStyle style);
    QColor separatorColor() const;
    void setSeparatorColor(const QColor &color);
    // Only left and right count.
    EdgeInsets separatorInset() const;
    void setSeparatorInset(const EdgeInsets &inset);

    // Asks the data source again (on the next layout, or the next question asked of the table).
    void reloadData();
    void reloadSections(const std::set<int> &sections);
    // The data source has already dropped these rows: they leave with `animation`, and the rows below
    // move up over kRowAnimationDuration.
    void deleteRows(const std::vector<IndexPath> &indexPaths, RowAnimation animation);

    int numberOfSections();
    int numberOfRows(int section);

    // Content coordinates.
    QRectF rectForRow(const IndexPath &indexPath);
    QRectF rectForHeader(int section);
    QRectF rectForFooter(int section);
    std::optional<IndexPath> indexPathForRow(const QPointF &point);

    // Cells on screen (and in the margin), in row order.
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::shared_ptr<TableViewCell> cellForRow(const IndexPath &indexPath);
    std::optional<IndexPath> indexPathForCell(const TableViewCell *cell);
    // The header or footer view on screen for the section, if any.
    std::shared_ptr<View> headerView(int section);
    std::shared_ptr<View> footerView(int section);

    void scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated);
    // Selection from code: no delegate call. A null index path deselects.
    void selectRow(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position);
    void deselectRow(const IndexPath &indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;

    // The row whose delete button is uncovered, and the button itself (tests tap it).
    std::optional<IndexPath> indexPathForSwipedRow() const;
    std::shared_ptr<Button> deleteConfirmationButton() const;

    void layoutSubviews() override;

    void dragBegan(const QPointF &location) override;
    void dragMoved(const QPointF &translation) override;
    void dragEnded(const QPointF &velocity) override;

protected:
    void contentOffsetDidChange() override;
    bool shouldBeginDrag(const QPointF &location, const QPointF &translation) override;
    std::shared_ptr<ListCell> makeCell(const IndexPath &indexPath) override;
    void willDisplayCell(ListCell &cell, const IndexPath &indexPath) override;
    void cellWillLeave(const IndexPath &indexPath) override;
    bool interceptsTouch() override;
    void didSelectByTouch(const IndexPath &indexPath) override;
    void didDeselectByTouch(const IndexPath &indexPath) override;

private:
    struct Section {
        std::size_t firstRow = 0;
        int rowCount = 0;
        double headerHeight = 0;
        double footerHeight = 0;
        double extrasBefore = 0;  // header and footer heights of the sections before
    };
    struct Supplement {
        int section;
        bool header;
        auto operator<=>(const Supplement &) const = default;
    };
    // Rows of a deletion: section -> rows.
    using RowsBySection = std::map<int, std::set<int>>;

    // The height of a row nobody has said anything about.
    static constexpr double kFallbackRowHeight = 44;
    // A height from a delegate or a cell, with what cannot be a height (negative, NaN) as 0.
    static double usableHeight(double height);

    std::shared_ptr<TableViewDataSource> dataSource() const;
    std::shared_ptr<TableViewDelegate> tableDelegate() const;

    void updateDataIfNeeded();
    void loadStructure();
    double estimatedHeight() const;
    void updateContentSize();
    double tableHeaderHeight() const;
    double tableFooterHeight() const;

    std::size_t flatRow(const IndexPath &indexPath) const;
    bool isValid(const IndexPath &indexPath) const;
    double sectionTop(int section) const;
    double rowTop(const IndexPath &indexPath) const;
    double footerTop(int section) const;
    int sectionAt(double y) const;
    IndexPath rowAt(double y) const;

    bool isAboveWhatIsShown(const IndexPath &indexPath) const;
    double measureRow(const IndexPath &indexPath);
    double askRowHeight(const IndexPath &indexPath);
    void measureAllRows();
    void measureVisibleRows();
    void measureRowsFrom(const IndexPath &indexPath, double extent, bool downwards);

    void layoutVisibleContent();
    std::vector<IndexPath> rowsIn(const QRectF &rect) const;
    void placeSupplements(const QRectF &rect);
    std::set<Supplement> supplementsIn(const QRectF &rect) const;
    std::shared_ptr<View> shownSupplement(const Supplement &supplement);
    QRectF stickyFrame(const Supplement &supplement) const;
    void configureCell(TableViewCell &cell, const IndexPath &indexPath);
    void configureShownCells();
    void recycleAll();
    std::shared_ptr<TableViewCell> shownTableCell(const IndexPath &indexPath) const;

    bool canSwipe(const IndexPath &indexPath);
    void setSwipe(const std::optional<IndexPath> &indexPath, double offset);
    void closeSwipe();
    void commitDelete();

    void measureRowsAround(const IndexPath &indexPath, ScrollPosition position, double visibleHeight);
    double offsetShowing(const QRectF &row, ScrollPosition position, const EdgeInsets &inset,
                         double visibleHeight) const;

    bool rowCountsMatch(const RowsBySection &removed);
    void renumberRows(const RowsBySection &removed);
    void closeSwipeAfterDeletion(const RowsBySection &removed);
    std::map<ListCell *, QRectF> keepSurvivingCells(const RowsBySection &removed, RowAnimation animation);
    void animateRemoval(const std::shared_ptr<TableViewCell> &cell, RowAnimation animation);
    void animateMovedCells(const std::map<ListCell *, QRectF> &before);

    Style m_style;
    std::weak_ptr<TableViewDataSource> m_dataSource;
    std::weak_ptr<TableViewDelegate> m_delegate;

    double m_rowHeight = 44;
    double m_estimatedRowHeight = 0;
    double m_sectionHeaderHeight;
    double m_sectionFooterHeight;
    std::shared_ptr<View> m_tableHeader;
    std::shared_ptr<View> m_tableFooter;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor = QColor(200, 199, 204);
    EdgeInsets m_separatorInset = EdgeInsets{0, 15, 0, 0};

    bool m_needsReload = true;
    double m_measuredWidth = -1;
    std::vector<Section> m_sections;
    RowHeights m_rows;
    bool m_laying = false;

    std::map<Supplement, std::shared_ptr<View>> m_supplements;

    // Swipe to delete: the row being swiped or uncovered, and how far.
    std::optional<IndexPath> m_swipedRow;
    double m_swipeOffset = 0;
    double m_swipeStart = 0;
    IndexPath m_swipeDragRow;
    bool m_swiping = false;
    QPointF m_dragLocation;
    bool m_dragDecided = false;
    std::shared_ptr<Button> m_deleteButton;
};

}  // namespace platform
