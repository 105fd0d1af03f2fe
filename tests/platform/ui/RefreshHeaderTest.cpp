/*
 * Checks a header placed kHeight above a scroll view's content, using the manual clock and an
 * action that counts its runs. A pull far enough runs the action and holds the header in view
 * until endRefreshing, which also stamps the last-updated text; a short pull only shows the
 * header. Other cases cover one title for every state, ending inside the action and beginning from
 * code. The rest cover replacing the header, a header outliving its scroll view, and the same
 * header on a table.
 */
#include "platform/ui/RefreshHeader.h"

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"

#include "support/Gestures.h"

using namespace platform;

namespace {

class RefreshHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        scroll = makeView<ScrollView>(QRectF(0, 0, 320, 480));
        scroll->setContentSize(QSizeF(320, 2000));
        header = RefreshHeader::withAction([this] { ++actions; });
        scroll->setRefreshHeader(header);
    }

    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<RefreshHeader> header;
    int actions = 0;
};

TEST_F(RefreshHeaderTest, PullingFarEnoughRefreshesUntilTold)
{
    EXPECT_EQ(header->frame(), QRectF(0, -RefreshHeader::kHeight, 320, RefreshHeader::kHeight));
    // Before any refresh, the last-updated line shows its no-record text.
    EXPECT_EQ(header->lastUpdatedText(), "最后更新：无记录");

    pull(*header);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(header->state(), RefreshControl::State::Refreshing);
    EXPECT_EQ(header->currentTitle(), "正在刷新...");
    Clock::shared().advance(1);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -RefreshHeader::kHeight)) << "held in view";

    header->endRefreshing();
    Clock::shared().advance(1);
    EXPECT_EQ(header->state(), RefreshControl::State::Idle);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    // Ending a refresh writes today's time into the last-updated text.
    EXPECT_TRUE(header->lastUpdatedText().startsWith("最后更新：今天 "));
}

TEST_F(RefreshHeaderTest, AShortPullOnlyShowsTheHeader)
{
    scroll->dragBegan(QPointF(160, 240));
    scroll->dragMoved(QPointF(0, 60));  // 30 points of header
    EXPECT_EQ(header->state(), RefreshControl::State::Idle);
    // dragMoved takes the finger's travel since dragBegan, so 2 × kHeight of travel shows kHeight
    // of header, enough for Pulling.
    scroll->dragMoved(QPointF(0, 2 * RefreshHeader::kHeight));
    EXPECT_EQ(header->state(), RefreshControl::State::Pulling);
    EXPECT_EQ(header->currentTitle(), "释放立即刷新");
    // Back at 60 points of travel, only 30 points of header show, which is under the threshold;
    // the release runs nothing and the content springs back to 0.
    scroll->dragMoved(QPointF(0, 60));
    scroll->dragEnded(QPointF());
    Clock::shared().advance(1);

    EXPECT_EQ(actions, 0);
    EXPECT_EQ(header->state(), RefreshControl::State::Idle);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
}

TEST_F(RefreshHeaderTest, OneTitleInEveryStateAndNoTime)
{
    for (auto state : {RefreshControl::State::Idle, RefreshControl::State::Pulling,
                       RefreshControl::State::Refreshing, RefreshControl::State::NoMoreData})
        header->setTitle("返回闪电专区", state);
    // One title serves every state, and the time line is hidden.
    header->setLastUpdatedTimeHidden(true);
    header->layoutIfNeeded();
    EXPECT_EQ(header->currentTitle(), "返回闪电专区");

    // This action ends the refresh while it runs; the header must still come back to Idle at
    // offset 0 rather than keep its room.
    header->setAction([this] {
        ++actions;
        header->endRefreshing();  // ended at once, in the action
    });
    pull(*header);
    Clock::shared().advance(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(header->state(), RefreshControl::State::Idle);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
}

TEST_F(RefreshHeaderTest, BeginningFromCodeScrollsItIntoViewAndRunsTheAction)
{
    scroll->setContentOffset(QPointF(0, 300));
    // Starting from 300 down, the action runs at once; the offset then animates to -kHeight, and
    // kHeight is added to the top inset.
    header->beginRefreshing();
    EXPECT_EQ(actions, 1);
    Clock::shared().advance(1);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -RefreshHeader::kHeight));
    EXPECT_EQ(scroll->adjustedContentInset().top, RefreshHeader::kHeight);
}

TEST_F(RefreshHeaderTest, AttachingAgainReplacesTheHeader)
{
    header->beginRefreshing();
    auto again = RefreshHeader::withAction([] {});
    scroll->setRefreshHeader(again);

    // The replaced header is fully detached, and its inset is removed.
    EXPECT_EQ(header->superview(), nullptr);
    EXPECT_EQ(header->scrollView(), nullptr);
    EXPECT_EQ(scroll->refreshHeader(), again);
    EXPECT_EQ(scroll->adjustedContentInset().top, 0) << "the old header's room is given back";
}

TEST_F(RefreshHeaderTest, AHeaderKeptAfterItsViewIsGoneDoesNothing)
{
    header->beginRefreshing();
    // The scroll view is freed while refreshing, so the header's link to it goes null; the later
    // end and pull on the orphan must not crash.
    scroll.reset();
    EXPECT_EQ(header->scrollView(), nullptr);
    header->endRefreshing();
    pull(*header);
    EXPECT_EQ(header->state(), RefreshControl::State::Idle);
}

TEST_F(RefreshHeaderTest, AttachedToATableItPullsTheSameWay)
{
    class OneRow : public TableViewDataSource {
        // The section argument is ignored, so every section reports one row with a default cell.
        int numberOfRows(TableView &, int) override { return 1; }
        std::shared_ptr<TableViewCell> cellForRow(TableView &, const IndexPath &) override
        {
            return std::make_shared<TableViewCell>();
        }
    };
    auto rows = std::make_shared<OneRow>();
    auto table = makeView<TableView>(QRectF(0, 0, 320, 480));
    table->setDataSource(rows);
    table->setRefreshHeader(header);
    table->layoutIfNeeded();
    // Setting the header on the table takes it off the first scroll view.
    EXPECT_FALSE(scroll->refreshHeader()) << "a header belongs to one view at a time";

    pull(*header);
    EXPECT_EQ(actions, 1);
    Clock::shared().advance(1);
    EXPECT_EQ(table->contentOffset(), QPointF(0, -RefreshHeader::kHeight));
    // With the header held open, the table's one row still shows.
    EXPECT_EQ(table->visibleCells().size(), 1u);
}

}  // namespace
