/*
 * Tests TableView's cell reuse, lazy row measurement, section layout, selection, swipe-to-delete,
 * separators and the loss of its data source. Rows serves as both data source and delegate. It
 * counts the table's requests for heights and header views and logs selections, displayed rows and
 * button taps. RecordCell counts its instances, keeps the record it shows and logs each selection
 * hook call. The fixture makes a 320 by 480 table with RecordCell registered under "cell" and the
 * clock in manual mode, so animations finish only when a test advances the clock. makeTable can
 * rebuild the table in another style while keeping the same rows.
 */
#include "platform/ui/TableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include "support/Gestures.h"

using namespace platform;

namespace {

// A row that says which record it shows and carries a button, as the client's rows do.
class RecordCell : public TableViewCell {
public:
    explicit RecordCell(const QRectF &frame) : TableViewCell(frame)
    {
        ++made;
        // The button is 60 wide and 30 tall and sits 70 points in from the right edge, inside the
        // content view.
        button->setFrame(QRectF(frame.width() - 70, 5, 60, 30));
        contentView()->addSubview(button);
    }
    // Logs every selection change after the base class has applied it.
    void setSelected(bool selected, bool animated) override
    {
        TableViewCell::setSelected(selected, animated);
        selectedHookCalls.push_back(selected);
    }

    // The count is static, so SetUp resets it before each test.
    static inline int made = 0;
    // Stays -1 until cellForRow fills it in.
    int record = -1;
    std::shared_ptr<Button> button = makeView<Button>();
    std::vector<bool> selectedHookCalls;
};

// Sections of rows whose heights come from a function; counts what the table asks.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    // Defaults to one section of 20 rows.
    std::vector<int> counts{20};
    std::function<double(const IndexPath &)> height = [](const IndexPath &) { return 50.0; };
    double headerHeight = 0;
    double footerHeight = 0;
    bool deletable = false;

    int heightCalls = 0;
    int headerViewCalls = 0;
    std::vector<IndexPath> selected;
    std::vector<IndexPath> deselected;
    std::vector<IndexPath> displayed;
    std::vector<IndexPath> buttonTaps;

    int numberOfSections(TableView &) override { return static_cast<int>(counts.size()); }
    int numberOfRows(TableView &, int section) override { return counts[section]; }
    std::shared_ptr<TableViewCell> cellForRow(TableView &table, const IndexPath &indexPath) override
    {
        // Every cell comes from the reuse queue, so old actions are removed before the new one for
        // this index path is added. Without that, a reused cell's button would report every row it
        // had ever shown.
        auto cell = std::static_pointer_cast<RecordCell>(table.dequeueReusableCell("cell", indexPath));
        // Packs section and row into one number: section 0 row 12 gives 12, and section 1 row 3
        // gives 100003.
        cell->record = indexPath.section * 100000 + indexPath.row;
        cell->button->removeAllActions();
        cell->button->addAction([this, indexPath](Button &) { buttonTaps.push_back(indexPath); });
        return cell;
    }
    void commitEditingStyle(TableView &table, EditingStyle, const IndexPath &indexPath) override
    {
        // The count is lowered before deleteRows, so the table finds that the new count matches
        // the deletion (see DeletionThatDoesNotMatchTheCountsReloads).
        --counts[indexPath.section];
        table.deleteRows({indexPath}, TableView::RowAnimation::Right);
    }

    double heightForRow(TableView &, const IndexPath &indexPath) override
    {
        ++heightCalls;
        return height(indexPath);
    }
    double heightForHeader(TableView &, int) override { return headerHeight; }
    double heightForFooter(TableView &, int) override { return footerHeight; }
    std::shared_ptr<View> viewForHeader(TableView &, int section) override
    {
        ++headerViewCalls;
        auto label = makeView<Label>();
        label->setText(QString("section %1").arg(section));
        return label;
    }
    void willDisplayCell(TableView &, TableViewCell &, const IndexPath &indexPath) override
    {
        displayed.push_back(indexPath);
    }
    void didSelectRow(TableView &, const IndexPath &indexPath) override { selected.push_back(indexPath); }
    void didDeselectRow(TableView &, const IndexPath &indexPath) override { deselected.push_back(indexPath); }
    EditingStyle editingStyleForRow(TableView &, const IndexPath &) override
    {
        return deletable ? EditingStyle::Delete : EditingStyle::None;
    }
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        RecordCell::made = 0;
        makeTable(TableView::Style::Plain);
    }

    void makeTable(TableView::Style style)
    {
        table = makeView<TableView>(QRectF(0, 0, 320, 480), style);
        table->registerClass<RecordCell>("cell");
        table->setDataSource(rows);
        // The table does not keep rows alive: once rows is released, the table has no data source.
        table->setDelegate(rows);
    }

    // Lists the visible cells' records in the order visibleCells returns them.
    std::vector<int> shownRecords()
    {
        std::vector<int> records;
        for (const auto &cell : table->visibleCells())
            records.push_back(std::static_pointer_cast<RecordCell>(cell)->record);
        return records;
    }

    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<TableView> table;
};

// Both ends are inclusive, so range(0, 10) holds 11 values.
std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int i = first; i <= last; ++i) values.push_back(i);
    return values;
}

TEST_F(TableViewTest, OnlyRowsOnScreenAndInTheMarginHaveCells)
{
    table->layoutIfNeeded();
    // 480 points of 50-point rows plus the 60-point margin below: rows 0 to 10.
    EXPECT_EQ(shownRecords(), range(0, 10));
    // 20 rows of 50 points make 1000 points of content.
    EXPECT_EQ(table->contentSize(), QSizeF(320, 20 * 50));

    table->setContentOffset(QPointF(0, 400));
    // Cells reach 60 points above and below the screen: 400 - 60 = 340 falls in row 6, and 400 +
    // 480 + 60 = 940 falls in row 18 (900 to 950).
    EXPECT_EQ(shownRecords(), range(6, 18)) << "340 to 940 points";
    for (const auto &cell : table->visibleCells())
        EXPECT_EQ(cell->frame(), table->rectForRow(*table->indexPathForCell(cell.get())));

    table->setContentOffset(QPointF(0, 520));
    // At offset 520 the span is 460 to 1060, clipped to the 1000-point content, which gives rows 9
    // to 19.
    EXPECT_EQ(shownRecords(), range(9, 19));
}

TEST_F(TableViewTest, ScrollingReusesTheSameCells)
{
    rows->counts = {1000};
    table->layoutIfNeeded();
    std::set<TableViewCell *> instances;
    // Steps of 37 points across 20000 points of the 50000-point content stop at many offsets that
    // do not line up with rows.
    for (int y = 0; y < 20000; y += 37) {
        table->setContentOffset(QPointF(0, y));
        for (const auto &cell : table->visibleCells()) instances.insert(cell.get());
    }
    // Only as many cells as fill the screen plus both margins are ever made: 600 points of
    // 50-point rows, plus partial rows at the edges.
    EXPECT_LE(RecordCell::made, 14);
    // Each cell that was made was shown at some point, so none were made and left unused.
    EXPECT_EQ(static_cast<int>(instances.size()), RecordCell::made);
}

// Rows keep their laid-out texts across a reload of the same records only if each gets its own cell.
TEST_F(TableViewTest, ReloadGivesEachShownRowTheCellThatShowedIt)
{
    table->layoutIfNeeded();
    std::map<int, TableViewCell *> before;
    for (const auto &cell : table->visibleCells())
        before[table->indexPathForCell(cell.get())->row] = cell.get();
    // More than one row is needed for the mapping to mean anything.
    ASSERT_GT(before.size(), 1U);

    table->reloadData();
    table->layoutIfNeeded();
    std::map<int, TableViewCell *> after;
    for (const auto &cell : table->visibleCells())
        after[table->indexPathForCell(cell.get())->row] = cell.get();
    // After the reload each row keeps the very cell object it had, rather than a reshuffle of the
    // pool.
    EXPECT_EQ(after, before);
}

TEST_F(TableViewTest, HeightsAreAskedForRowsComingIntoViewOnly)
{
    rows->counts = {100000};
    // Odd rows are 80 points tall and even rows 40.
    rows->height = [](const IndexPath &indexPath) { return indexPath.row % 2 ? 80.0 : 40.0; };
    table->reloadData();
    table->layoutIfNeeded();
    // The first layout measures only the rows near the screen, not all 100000.
    EXPECT_LT(rows->heightCalls, 30);

    // The last row, measured on the way, ends exactly at the bottom of the screen.
    const int before = rows->heightCalls;
    table->scrollToRow(IndexPath::forRow(99999, 0), TableView::ScrollPosition::Bottom, false);
    // Jumping to the last row measures only the rows around where it lands.
    EXPECT_LT(rows->heightCalls - before, 30);
    const QRectF last = table->rectForRow(IndexPath::forRow(99999, 0));
    // The last row's bottom lines up with the bottom of the 480-point screen.
    EXPECT_DOUBLE_EQ(last.bottom() - table->contentOffset().y(), 480);
    EXPECT_EQ(shownRecords().back(), 99999);

    // Rows above that turn out shorter than their estimate do not move what is shown.
    const double lastOnScreen = last.top() - table->contentOffset().y();
    // Scrolling 300 points up and back down brings rows above into view and measures them.
    table->setContentOffset(table->contentOffset() - QPointF(0, 300));
    table->setContentOffset(table->contentOffset() + QPointF(0, 300));
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath::forRow(99999, 0)).top() - table->contentOffset().y(),
                     lastOnScreen);
}

TEST_F(TableViewTest, AutomaticHeightComesFromTheFilledCell)
{
    class TallCell : public RecordCell {
    public:
        using RecordCell::RecordCell;
        // Reports 123 points of height for any width.
        QSizeF sizeThatFits(const QSizeF &size) const override { return QSizeF(size.width(), 123); }
    };
    table->registerClass<TallCell>("cell");
    // Asks the table to size each row from the filled cell's sizeThatFits.
    rows->height = [](const IndexPath &) { return TableView::kAutomaticDimension; };
    rows->counts = {3};
    table->reloadData();
    table->layoutIfNeeded();
    // Row 2 starts after two 123-point rows: 2 * 123 = 246.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(2, 0)), QRectF(0, 246, 320, 123));
}

TEST_F(TableViewTest, SectionHeadersAndFootersFrameTheirRows)
{
    makeTable(TableView::Style::Grouped);
    // Section 1 has no rows, but in the grouped style it still gets a header and a footer.
    rows->counts = {2, 0, 3};
    rows->headerHeight = 30;
    rows->footerHeight = 10;
    auto header = View::make(QRectF(0, 0, 320, 100));
    table->setTableHeaderView(header);
    auto footer = View::make(QRectF(0, 0, 320, 20));
    table->setTableFooterView(footer);
    table->layoutIfNeeded();

    // Row 1 of section 0 starts after the table header (100), the section header (30) and row 0
    // (50), at y 180.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(1, 0)), QRectF(0, 100 + 30 + 50, 320, 50));
    // Section 0 takes 30 + 2 * 50 + 10 = 140 and the empty section 1 takes 30 + 10 = 40, so the
    // third header starts at 100 + 140 + 40 = 280.
    EXPECT_EQ(table->rectForHeader(2), QRectF(0, 100 + 40 + 100 + 40, 320, 30));
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 2)), QRectF(0, 100 + 40 + 100 + 40 + 30, 320, 50));
    // Three header and footer pairs of 40, five rows of 50, the 100-point table header and the
    // 20-point table footer: 100 + 120 + 250 + 20 = 490.
    EXPECT_EQ(table->contentSize().height(), 100 + 3 * 40 + 5 * 50 + 20);
    EXPECT_EQ(footer->frame(), QRectF(0, table->contentSize().height() - 20, 320, 20));
    EXPECT_EQ(table->headerView(2)->frame(), table->rectForHeader(2));
    // y 190 lies in row 1, which runs from 180 to 230.
    EXPECT_EQ(table->indexPathForRow(QPointF(10, 100 + 30 + 60)), IndexPath::forRow(1, 0));
    // y 105 falls in the table header, not in any row.
    EXPECT_EQ(table->indexPathForRow(QPointF(10, 100 + 5)), std::nullopt);
}

TEST_F(TableViewTest, HeaderViewsAreAskedEachTimeTheyComeIntoView)
{
    makeTable(TableView::Style::Grouped);
    rows->counts = {30, 30};
    rows->headerHeight = 40;
    table->layoutIfNeeded();
    // Section 1's header starts at 40 + 30 * 50 = 1540, beyond the first screen and its 60-point
    // margin, so only section 0's header is requested.
    EXPECT_EQ(rows->headerViewCalls, 1);

    table->setContentOffset(QPointF(0, 1500));  // section 1's header in view
    EXPECT_EQ(rows->headerViewCalls, 2);
    table->setContentOffset(QPointF(0, 1510));
    EXPECT_EQ(rows->headerViewCalls, 2) << "still in view: not asked again";
    table->setContentOffset(QPointF(0, 0));
    table->setContentOffset(QPointF(0, 1500));
    // Returning to 0 requests section 0's header again, and going back to 1500 requests section
    // 1's again: 2 + 2 = 4.
    EXPECT_EQ(rows->headerViewCalls, 4);
}

TEST_F(TableViewTest, PlainHeadersStickToTheTopWhileTheirSectionShows)
{
    rows->counts = {10, 10};
    rows->headerHeight = 30;
    table->layoutIfNeeded();

    table->setContentOffset(QPointF(0, 200));
    // At offset 200 section 0 (0 to 530) is still showing, so its header sits at the top of the
    // visible area.
    EXPECT_EQ(table->headerView(0)->frame().top(), 200);
    // Section 0 ends at 530: its header is pushed up by the end of its section.
    table->setContentOffset(QPointF(0, 510));
    // The header's bottom may not pass the end of its section: 530 - 30 = 500.
    EXPECT_EQ(table->headerView(0)->frame().top(), 500);
    // Section 1's header has not reached the top yet, so it stays at its own position.
    EXPECT_EQ(table->headerView(1)->frame().top(), 530);
}

TEST_F(TableViewTest, TapSelectsTheRowButATapOnAButtonInsideOnlyPressesTheButton)
{
    Window window(QSizeF(320, 480));
    // The table goes on a window so that touches reach it through hit-testing.
    window.rootView()->addSubview(table);
    window.layoutIfNeeded();
    auto cell = std::static_pointer_cast<RecordCell>(table->cellForRow(IndexPath::forRow(2, 0)));

    // The button takes the tap: its action records row 2, and the table selects nothing.
    EXPECT_TRUE(window.tap(cell->button.get()));
    EXPECT_EQ(rows->buttonTaps, std::vector<IndexPath>{IndexPath::forRow(2, 0)});
    EXPECT_TRUE(rows->selected.empty());

    // (40, 125) is inside row 2 (100 to 150) and left of its button, which starts at x 250.
    window.touch(QPointF(40, 125));
    EXPECT_EQ(rows->selected, std::vector<IndexPath>{IndexPath::forRow(2, 0)});
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(2, 0));
    EXPECT_EQ(cell->selectedHookCalls, std::vector<bool>{true});

    // The touch on row 0 moves the selection there, and the delegate hears that row 2 was
    // deselected.
    window.touch(QPointF(40, 25));
    EXPECT_EQ(rows->deselected, std::vector<IndexPath>{IndexPath::forRow(2, 0)});
    EXPECT_EQ(cell->selectedHookCalls, (std::vector<bool>{true, false}));

    // Deselecting row 0 from code leaves no row selected.
    table->deselectRow(IndexPath::forRow(0, 0), true);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, SelectionStyleNoneKeepsTheRowsLook)
{
    table->layoutIfNeeded();
    auto plain = table->cellForRow(IndexPath::forRow(0, 0));
    auto quiet = table->cellForRow(IndexPath::forRow(1, 0));
    quiet->setSelectionStyle(TableViewCell::SelectionStyle::None);

    table->selectRow(IndexPath::forRow(0, 0), false, TableView::ScrollPosition::None);
    EXPECT_FALSE(plain->selectedBackgroundView()->isHidden());
    // Selecting row 1 deselects row 0, whose highlight hides. Row 1 counts as selected but shows
    // no highlight.
    table->selectRow(IndexPath::forRow(1, 0), false, TableView::ScrollPosition::None);
    EXPECT_TRUE(plain->selectedBackgroundView()->isHidden());
    EXPECT_TRUE(quiet->isSelected());
    EXPECT_TRUE(quiet->selectedBackgroundView()->isHidden());
}

TEST_F(TableViewTest, SelectingFromCodeScrollsWithoutTellingTheDelegate)
{
    table->layoutIfNeeded();
    table->selectRow(IndexPath::forRow(12, 0), false, TableView::ScrollPosition::Top);

    // Row 12 starts at 600, but 1000 points of content allow an offset of at most 1000 - 480 =
    // 520.
    EXPECT_EQ(table->contentOffset(), QPointF(0, 1000 - 480)) << "as near the top as the content allows";
    EXPECT_TRUE(rows->selected.empty());
    EXPECT_TRUE(table->cellForRow(IndexPath::forRow(12, 0))->isSelected());
    EXPECT_FALSE(table->cellForRow(IndexPath::forRow(11, 0))->isSelected());

    table->selectRow(IndexPath::forRow(3, 0), true, TableView::ScrollPosition::Top);
    // An animated scroll completes only when the clock is advanced.
    Clock::shared().advance(1);
    // Row 3 starts at 3 * 50 = 150 and is now at the top.
    EXPECT_EQ(table->contentOffset(), QPointF(0, 150));
    // Only one row is selected at a time, so selecting row 3 deselected row 12.
    EXPECT_FALSE(table->cellForRow(IndexPath::forRow(12, 0))->isSelected());
}

TEST_F(TableViewTest, SwipeUncoversDeleteAndTheRowSlidesAway)
{
    // Rows report the Delete editing style, so a swipe may uncover the button.
    rows->deletable = true;
    Window window(QSizeF(320, 480));
    window.rootView()->addSubview(table);
    window.layoutIfNeeded();
    auto leaving = table->cellForRow(IndexPath::forRow(1, 0));
    auto below = table->cellForRow(IndexPath::forRow(2, 0));

    // A drag of 100 points to the left, drifting 3 points down, that starts inside row 1 (y 50 to
    // 100).
    window.drag(QPointF(250, 75), QPointF(150, 78), 10, 0.3);
    EXPECT_EQ(table->indexPathForSwipedRow(), IndexPath::forRow(1, 0));
    EXPECT_EQ(table->contentOffset(), QPointF(0, 0)) << "a sideways drag does not scroll";
    auto button = table->deleteConfirmationButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentTitle(), "删除");

    // The tap reaches commitEditingStyle, which lowers the count to 19 and deletes the row.
    EXPECT_TRUE(window.tap(button.get()));
    EXPECT_EQ(rows->counts[0], 19);
    // The row below now has index 1 and moves straight up into the removed row's place.
    EXPECT_EQ(table->cellForRow(IndexPath::forRow(1, 0)), below);
    EXPECT_EQ(below->frame().top(), 50);
    EXPECT_EQ(leaving->superview(), table.get()) << "still sliding out";
    // After the full row animation the leaving cell is gone, and so is the swipe state.
    Clock::shared().advance(TableView::kRowAnimationDuration);
    EXPECT_EQ(leaving->superview(), nullptr);
    EXPECT_EQ(table->contentSize().height(), 19 * 50);
    EXPECT_FALSE(table->indexPathForSwipedRow());
}

TEST_F(TableViewTest, ATouchElsewhereClosesAnUncoveredDeleteButton)
{
    rows->deletable = true;
    table->layoutIfNeeded();
    // Drags 120 points to the left, starting at (200, 75) inside row 1, before the table is on any
    // window.
    dragContent(*table, QPointF(-120, 0), QPointF(), QPointF(200, 75));
    ASSERT_EQ(table->indexPathForSwipedRow(), IndexPath::forRow(1, 0));

    Window window(QSizeF(320, 480));
    window.rootView()->addSubview(table);
    // (40, 225) lies in row 4, away from the swiped row.
    window.touch(QPointF(40, 225));
    EXPECT_FALSE(table->indexPathForSwipedRow());
    EXPECT_TRUE(rows->selected.empty()) << "that touch only closed the button";
    EXPECT_EQ(rows->counts[0], 20);
}

TEST_F(TableViewTest, RowsThatCannotBeEditedScrollInsteadOfSwiping)
{
    table->layoutIfNeeded();
    // The same drag as above, but rows default to the None style, so no row is swiped.
    dragContent(*table, QPointF(-120, 0), QPointF(), QPointF(200, 75));
    EXPECT_FALSE(table->indexPathForSwipedRow());
}

TEST_F(TableViewTest, DeletionThatDoesNotMatchTheCountsReloads)
{
    table->layoutIfNeeded();
    table->deleteRows({IndexPath::forRow(0, 0)}, TableView::RowAnimation::Fade);  // nothing was removed
    table->layoutIfNeeded();
    // The table keeps the data source's count of 20 and shows the same rows 0 to 10 as before.
    EXPECT_EQ(table->numberOfRows(0), 20);
    EXPECT_EQ(shownRecords(), range(0, 10));
}

TEST_F(TableViewTest, SeparatorsFollowTheTableSettings)
{
    table->setSeparatorInset(EdgeInsets{0, 10, 0, 10});
    table->layoutIfNeeded();
    auto cell = table->cellForRow(IndexPath::forRow(0, 0));
    auto separator = cell->subviews().back();
    EXPECT_FALSE(separator->isHidden());
    // The separator is the cell's last subview. It is inset 10 points on each side (320 - 20 = 300
    // wide) and is 0.5 points thick at the bottom of the 50-point row (y 49.5).
    EXPECT_EQ(separator->frame(), QRectF(10, 49.5, 300, 0.5));

    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    // Changing the table's style updates the existing cell's separator at once.
    EXPECT_TRUE(separator->isHidden());
}

TEST_F(TableViewTest, DataSourceThatIsGoneLeavesAnEmptyTable)
{
    table->layoutIfNeeded();
    rows.reset();
    // With rows released, the reload finds no data source and gives zero sections.
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
}

}  // namespace
