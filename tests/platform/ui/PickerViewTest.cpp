/*
 * Checks a three-column picker against AreaColumns, a single object that serves as both data
 * source and delegate. When the left column settles, its didSelectRow reloads the middle column.
 * The fixture runs the shared Clock by hand, so flings and animations move only when a test
 * advances it. It reaches each scrolling column through the picker's subviews, as a finger would.
 * A second fixture puts the picker in a shown window on a sheet that counts its own taps, and
 * drives it with Qt mouse and wheel events.
 */
#include "platform/ui/PickerView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <map>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerColumn.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"

#include "support/Gestures.h"

using namespace platform;

namespace {

// Province, city and district columns, the cities and districts following the choice to their left.
class AreaColumns : public PickerViewDataSource, public PickerViewDelegate {
public:
    // These are the row counts per component that numberOfRows returns. didSelectRow rewrites
    // rows[1], so a settled choice in column 0 changes the count the picker reads when it reloads.
    std::vector<int> rows{34, 20, 12};
    // Every didSelectRow call is kept in order, and tests compare the whole list, so a repeated or
    // missing notice shows up.
    std::vector<std::pair<int, int>> chosen;  // (row, component)
    // When this is false, viewForRow returns nullptr and the picker shows titleForRow's text in a
    // label of its own, as the first test's "0-0" shows.
    bool customViews = false;
    // This counts fresh labels; the reuse test needs it above zero before it expects any reuse.
    int viewsMade = 0;
    int viewsReused = 0;

    int numberOfComponents(PickerView &) override { return 3; }
    int numberOfRows(PickerView &, int component) override { return rows[component]; }
    QString titleForRow(PickerView &, int row, int component) override
    {
        // Titles read "component-row", so row 5 of column 2 reads "2-5".
        return QString("%1-%2").arg(component).arg(row);
    }
    std::shared_ptr<View> viewForRow(PickerView &, int row, int component,
                                     const std::shared_ptr<View> &reusing) override
    {
        if (!customViews) return nullptr;
        // A reused view counts only if it is a Label; a null or any other view gets a fresh label
        // instead.
        auto label = std::dynamic_pointer_cast<Label>(reusing);
        if (label) {
            ++viewsReused;
        } else {
            ++viewsMade;
            // At 78 points this is narrower than either column, which lets the reuse test check
            // that the picker keeps a row view's own width.
            label = makeView<Label>(QRectF(0, 0, 78, 30));
        }
        label->setText(QString("row %1 of %2").arg(row).arg(component));
        return label;
    }
    // Column 0 is 80 wide and the others 100; with two spacings of 5, the 290 points start (320 -
    // 290) / 2 = 15 from the left.
    double widthForComponent(PickerView &, int component) override { return component == 0 ? 80 : 100; }
    void didSelectRow(PickerView &picker, int row, int component) override
    {
        chosen.emplace_back(row, component);
        // Only a settled province reloads the cities. Settling on row 3 gives 5 + 3 = 8 cities,
        // and the city column returns to row 0 without animation and without being reported.
        if (component == 0) {
            rows[1] = 5 + row;
            picker.reloadComponent(1);
            picker.selectRow(0, 1, false);
        }
    }
};

class PickerViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the clock manual, flings and animations step only on advance, so the measured
        // positions are exact.
        Clock::shared().setManual(true);
        picker = makeView<PickerView>(QRectF(0, 0, 320, PickerView::kDefaultHeight));
        // The same AreaColumns answers both roles, so its rows vector drives both the counts and
        // the reload inside didSelectRow.
        picker->setDataSource(columns);
        picker->setDelegate(columns);
        // Columns and rows are laid out before any test reads positions or views.
        picker->layoutIfNeeded();
    }

    // The scrolling column of `component`, as a finger finds it.
    PickerColumn &column(int component) const
    {
        std::vector<PickerColumn *> found;
        for (const auto &view : picker->subviews())
            if (auto *wheel = dynamic_cast<PickerColumn *>(view.get())) found.push_back(wheel);
        // Columns come in subview order; at() throws when fewer than component + 1 are found,
        // which fails the test rather than reading past the end.
        return *found.at(component);
    }

    // It is built before SetUp runs, because SetUp hands it to the picker.
    std::shared_ptr<AreaColumns> columns = std::make_shared<AreaColumns>();
    std::shared_ptr<PickerView> picker;
};

TEST_F(PickerViewTest, ColumnsAreCentredWithTheFirstRowsSelected)
{
    EXPECT_EQ(picker->numberOfComponents(), 3);
    EXPECT_EQ(picker->numberOfRows(0), 34);
    for (int component = 0; component < 3; ++component) EXPECT_EQ(picker->selectedRow(component), 0);
    const auto first = picker->viewForRow(0, 0);
    ASSERT_TRUE(first);
    // 80 + 100 + 100 and two spacings of 5, centred in 320: the first column starts at 15.
    EXPECT_EQ(first->convertToWindow(QPointF()).x(), 15);
    // Seven whole rows fill the wheel's 216 points; the first row stands in the middle one.
    EXPECT_DOUBLE_EQ(picker->rowHeight(0), PickerView::kDefaultHeight / 7);
    // Row 0 at rest sits in the fourth of seven bands, three row heights from the top.
    EXPECT_DOUBLE_EQ(first->convertToWindow(QPointF()).y(), 3 * PickerView::kDefaultHeight / 7);
    EXPECT_EQ(std::static_pointer_cast<Label>(first)->text(), "0-0");
    // Row 20 is far from the centred row 0, so no view exists for it.
    EXPECT_FALSE(picker->viewForRow(20, 0)) << "rows out of sight have no views";
}

TEST_F(PickerViewTest, SettlingOnARowTellsTheDelegateButSelectingDoesNot)
{
    // selectRow from code moves the wheel silently; only settleOnRow, as when a wheel stops, tells
    // the delegate.
    picker->selectRow(5, 2, false);
    EXPECT_EQ(picker->selectedRow(2), 5);
    EXPECT_TRUE(columns->chosen.empty());

    picker->settleOnRow(3, 0);
    EXPECT_EQ(picker->selectedRow(0), 3);
    EXPECT_EQ(columns->chosen, (std::vector<std::pair<int, int>>{{3, 0}}));
    // Province 3 gives 5 + 3 = 8 cities through didSelectRow's reload.
    EXPECT_EQ(picker->numberOfRows(1), 8) << "the delegate reloaded the cities";
    EXPECT_EQ(picker->selectedRow(1), 0);
}

TEST_F(PickerViewTest, SettlingOnAMissingRowMovesNothing)
{
    // Row 10 of the 12 districts exists. chosen is cleared afterwards, so only the next settle is
    // counted.
    picker->settleOnRow(10, 2);
    EXPECT_EQ(picker->selectedRow(2), 10);
    columns->chosen.clear();
    picker->settleOnRow(11, 2);
    EXPECT_EQ(columns->chosen, (std::vector<std::pair<int, int>>{{11, 2}}));

    // Row 100 lies past the 12 districts, so the selection stays on 11 and the delegate hears
    // nothing.
    picker->settleOnRow(100, 2);
    EXPECT_EQ(picker->selectedRow(2), 11);
    EXPECT_EQ(columns->chosen.size(), 1u);
}

TEST_F(PickerViewTest, AFlingComesToRestExactlyOnARowAndTellsTheDelegateThen)
{
    auto &districts = column(2);
    // This drags the district column up 100 points and lets go while it is still moving upward.
    dragContent(districts, QPointF(0, -100), QPointF(0, -300));
    EXPECT_TRUE(columns->chosen.empty()) << "nothing is told while the column still moves";

    // Five seconds is well past the fling, so the column has come to rest on a row.
    Clock::shared().advance(5);
    const int row = picker->selectedRow(2);
    // With rows 216 / 7 ≈ 30.9 points high, 100 points of drag is about 3.2 rows, so a row beyond
    // 3 means the release velocity carried it further.
    EXPECT_GT(row, 3) << "the fling carried the column on past where the finger left it";
    EXPECT_EQ(columns->chosen, (std::vector<std::pair<int, int>>{{row, 2}}));
    const auto shown = picker->viewForRow(row, 2);
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->convertToWindow(QPointF()).y(), 3 * PickerView::kDefaultHeight / 7)
        << "the row stands exactly in the middle band";
}

// A wheel of any height shows whole rows, the chosen one in the middle: none is cut at its top or
// bottom edge, whichever row it rests on.
TEST_F(PickerViewTest, RowsInSightAreWholeAtAnyHeight)
{
    // The heights include some that are not whole multiples of a row, as well as the default 216.
    for (const double height : {100.0, 160.0, 216.0, 250.0}) {
        picker->setFrame(QRectF(0, 0, 320, height));
        for (const int row : {0, 5, 11}) {
            SCOPED_TRACE(QString("%1 high, at row %2").arg(height).arg(row).toStdString());
            picker->selectRow(row, 2, false);
            // Selecting without animation and then laying out puts every view at its rest position
            // before measuring.
            picker->layoutIfNeeded();
            const auto chosen = picker->viewForRow(row, 2);
            ASSERT_TRUE(chosen);
            EXPECT_NEAR(chosen->alpha(), 1, 1e-9);
            // At every height the chosen row is centred on the picker's mid-height.
            EXPECT_NEAR(chosen->convertRect(chosen->bounds(), picker.get()).center().y(), height / 2, 1e-9);
            for (int component = 0; component < 3; ++component) {
                for (const auto &shown : column(component).subviews()) {
                    const QRectF at = shown->convertRect(shown->bounds(), picker.get());
                    // Views wholly outside the picker are skipped; any view that shows even partly
                    // must lie fully inside.
                    if (at.intersected(picker->bounds()).height() < 1e-9) continue;
                    EXPECT_GE(at.top(), -1e-9) << "cut at the top";
                    EXPECT_LE(at.bottom(), height + 1e-9) << "cut at the bottom";
                    // Only views more than a point off the middle must be paler; the chosen row
                    // was already checked at full alpha.
                    if (std::abs(at.center().y() - height / 2) > 1) {
                        EXPECT_LT(shown->alpha(), 1) << "a row off the middle pales, as on a drum";
                    }
                }
            }
        }
    }
}

TEST_F(PickerViewTest, ReloadKeepsTheSelectionWithinTheRows)
{
    picker->selectRow(10, 2, false);
    columns->rows[2] = 4;
    picker->reloadComponent(2);
    // Row 10 with only 4 rows left is clamped to the last row, 3.
    EXPECT_EQ(picker->selectedRow(2), 3);
}

TEST_F(PickerViewTest, CustomRowViewsAreOfferedBackForReuse)
{
    columns->customViews = true;
    // Switching to custom views takes a full reload and a layout before viewForRow is asked.
    picker->reloadAllComponents();
    picker->layoutIfNeeded();
    const int made = columns->viewsMade;
    EXPECT_GT(made, 0);
    // Settling scrolls column 0 far and, through didSelectRow, reloads column 1; either way the
    // picker has views to pass back as reusing.
    picker->settleOnRow(20, 0);
    EXPECT_GT(columns->viewsReused, 0);
    const auto view = picker->viewForRow(20, 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frame().width(), 78) << "a narrower row view keeps its width";
    // The label keeps its 78 points in the 80-point column and sits at (80 - 78) / 2 = 1.
    EXPECT_EQ(view->frame().left(), 1);
}

// The picker in a shown window, on a sheet whose own tap closes it, used with a mouse: Qt's events on the
// window's host widget.
class PickerViewMouseTest : public PickerViewTest {
protected:
    void SetUp() override
    {
        // The base SetUp has already laid the picker out; here it is moved to the window's bottom
        // edge.
        PickerViewTest::SetUp();
        window = std::make_unique<Window>(QSizeF(320, 480));
        const auto sheet = View::make(window->bounds());
        auto tap = TapGestureRecognizer::make();
        // The sheet's own tap count shows whether a click meant for the picker reaches the view
        // beneath.
        tap->addAction([this](GestureRecognizer &) { ++sheetTaps; });
        sheet->addGestureRecognizer(tap);
        window->rootView()->addSubview(sheet);
        picker->setFrame(QRectF(0, 480 - PickerView::kDefaultHeight, 320, PickerView::kDefaultHeight));
        sheet->addSubview(picker);
        window->show();
        // If the window never appears, Qt events would go nowhere, so the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->hostWidget()));
    }

    void TearDown() override
    {
        // The window goes first, while picker and columns are still alive.
        window.reset();
        PickerViewTest::TearDown();
    }

    // Where row `row` of the district column would stand with the column at rest on its first row.
    QPoint districtRow(int row) const
    {
        const double middle = picker->frame().center().y();
        // x 255 lies inside the third column, which spans 15 + 80 + 5 + 100 + 5 = 205 to 305. Row
        // 0 is the middle band, positive rows lie below it and negative rows above.
        return QPointF(255, middle + row * picker->rowHeight(2)).toPoint();
    }
    void wheel(const QPoint &at, const QPoint &angle, const QPoint &pixels = QPoint())
    {
        QWidget *host = window->hostWidget();
        // The event carries the local and mapped global point, the pixel and angle deltas, and no
        // buttons, modifiers or phase, and is sent straight to the host widget.
        QWheelEvent event(at, host->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(host, &event);
    }

    std::unique_ptr<Window> window;
    int sheetTaps = 0;
};

TEST_F(PickerViewMouseTest, AClickOnARowBringsItToTheMiddleAndChoosesIt)
{
    // Row 2 is two rows below the middle; it animates in, and the delegate is told only when it
    // arrives.
    QTest::mouseClick(window->hostWidget(), Qt::LeftButton, {}, districtRow(2));
    EXPECT_TRUE(columns->chosen.empty()) << "told once the row is there";
    Clock::shared().advance(ScrollView::kAnimationDuration);
    EXPECT_EQ(picker->selectedRow(2), 2);
    EXPECT_EQ(columns->chosen, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(sheetTaps, 0) << "the row's click is the picker's";

    // districtRow assumes rest on row 0, so -1 now points one row above the chosen row 2, which is
    // row 1.
    QTest::mouseClick(window->hostWidget(), Qt::LeftButton, {}, districtRow(-1));
    Clock::shared().advance(ScrollView::kAnimationDuration);
    EXPECT_EQ(picker->selectedRow(2), 1) << "the row above the middle";
    // The middle band now holds row 1, which is already chosen, so clicking it adds no notice.
    QTest::mouseClick(window->hostWidget(), Qt::LeftButton, {}, districtRow(0));
    Clock::shared().advance(ScrollView::kAnimationDuration);
    EXPECT_EQ(columns->chosen.size(), 2u) << "the chosen row again tells nothing";
}

TEST_F(PickerViewMouseTest, EachWheelNotchMovesOneRowAndChoosesIt)
{
    const QPoint over = districtRow(0);
    // In Qt's angle units, 120 is one standard notch; a negative y moves to the next row down.
    const QPoint notchDown(0, -120);
    wheel(over, notchDown);
    EXPECT_EQ(picker->selectedRow(2), 1);
    wheel(over, notchDown);
    EXPECT_EQ(picker->selectedRow(2), 2);
    wheel(over, -notchDown);
    EXPECT_EQ(columns->chosen, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {1, 2}}));

    // A touch pad scrolls by pixels: a row once a notch's worth has gathered.
    const QPoint pixelsDown(0, -int(View::kPointsPerWheelNotch / 2));
    // Each event carries half a notch of pixels: the first leaves the selection on row 1, and the
    // second completes a notch and moves to row 2.
    wheel(over, QPoint(0, -60), pixelsDown);
    EXPECT_EQ(picker->selectedRow(2), 1);
    wheel(over, QPoint(0, -60), pixelsDown);
    EXPECT_EQ(picker->selectedRow(2), 2);

    // Twenty notches from row 2 would reach 22, but the districts end at row 11.
    for (int i = 0; i < 20; ++i) wheel(over, notchDown);
    EXPECT_EQ(picker->selectedRow(2), 11) << "the last row";
    EXPECT_EQ(sheetTaps, 0);
}

}  // namespace
