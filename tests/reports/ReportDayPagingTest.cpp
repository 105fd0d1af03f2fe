/*
 * Checks ReportDayPaging on its own, with no table. reload() and nextPage() hand out page
 * requests, and the caller passes each one back to pageArrived(), which merges the answer's day
 * groups into the caller's sections and returns what it did, or to pageFailed(). Passing the
 * request back is how an answer from before a pull-down is told apart and dropped.
 * rowWillDisplay() is called once for each row shown and returns true when the next page is due.
 * The first group of an answer is kept only from page 1 and never counts toward the trigger.
 */
#include "reports/ReportDayPaging.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/Printers.h"

using platform::Value;

namespace {

using Sections = std::vector<ReportDayPaging::Section>;

// Day groups of the given sizes, the reports numbered on from `firstId`.
Value groups(std::initializer_list<int> sizes, int firstId = 1)
{
    Value::Array days;
    int id = firstId;
    for (int size : sizes) {
        Value::Array day;
        // Records carry only dailyId; e.g. groups({2, 3}, 100) gives [100, 101], [102, 103, 104].
        for (int i = 0; i < size; ++i) day.push_back(Value::Object{{"dailyId", id++}});
        days.push_back(day);
    }
    return days;
}

std::vector<int> sizesOf(const Sections &sections)
{
    std::vector<int> sizes;
    for (const auto &section : sections) sizes.push_back(int(section.size()));
    return sizes;
}

// How many row displays after an answer pass until the next page is due; -1 when none is within 200.
int displaysUntilNextPage(ReportDayPaging &paging)
{
    // Each call also moves the paging's display counter, so the helper changes the paging it
    // measures, and a later call starts where this one stopped.
    for (int display = 1; display <= 200; ++display) {
        if (paging.rowWillDisplay()) return display;
    }
    return -1;
}

TEST(ReportDayPaging, FirstGroupShowsOnlyFromTheFirstPageAndNeverCounts)
{
    ReportDayPaging paging;
    Sections sections;
    // The page 1 request stays open until an answer is passed back for it.
    const auto first = paging.reload();
    EXPECT_EQ(first.page, 1);
    EXPECT_FALSE(paging.requestIsFinished());
    EXPECT_EQ(paging.pageArrived(first, groups({3, 20, 30}), sections), ReportDayPaging::Outcome::Replaced);
    EXPECT_EQ(sizesOf(sections), (std::vector<int>{3, 20, 30}));
    // Counted: 20 + 30 = 50, leaving out the first group of 3. index() is 2 after page 1 and 3
    // after page 2, which is the page asked for next.
    EXPECT_EQ(paging.countedReports(), 50) << "the first group does not count";
    EXPECT_EQ(paging.index(), 2);
    EXPECT_TRUE(paging.requestIsFinished());

    const auto second = paging.nextPage().value();
    EXPECT_EQ(second.page, 2);
    EXPECT_EQ(paging.countedReports(), 0) << "emptied when a page is asked for";
    EXPECT_EQ(paging.pageArrived(second, groups({4, 25, 25}, 100), sections),
              ReportDayPaging::Outcome::Appended);
    // Page 2's first group (ids 100 to 103) is dropped, so the appended sections start at 104.
    EXPECT_EQ(sizesOf(sections), (std::vector<int>{3, 20, 30, 25, 25}))
        << "a later page skips its first group";
    EXPECT_EQ(sections[3].front()->dailyId, "104");
    EXPECT_EQ(paging.index(), 3);

    const auto again = paging.reload();
    EXPECT_EQ(again.page, 1);
    EXPECT_EQ(paging.pageArrived(again, groups({2, 5}), sections), ReportDayPaging::Outcome::Replaced);
    EXPECT_EQ(sizesOf(sections), (std::vector<int>{2, 5})) << "a pull-down replaces every section";
}

// The trigger, as the list states it: the counted reports of the last page equal the displays since the
// last first page (counted 0 to 49 and round again) plus 15.
TEST(ReportDayPaging, NextPageIsDueWhenTheCountedReportsAreFifteenAheadOfTheDisplays)
{
    struct Case {
        const char *name;
        Value firstPage;
        int displays;  // until the next page is due; -1 for never
    };
    // 50 counted meets 35 + 15 at the 36th display, 20 meets 5 + 15 at the 6th, and 15 meets 0 +
    // 15 at once; 0 and 14 stay below 15, and 70 would need a counter of 55, past the cycle's 49.
    const Case cases[] = {
        {"a full page: the 36th display", groups({5, 25, 25}), 36},
        {"twenty counted: the 6th display", groups({5, 20}), 6},
        {"fifteen counted: at once", groups({5, 15}), 1},
        {"only the first group: never", groups({50}), -1},
        {"fourteen counted: never", groups({5, 14}), -1},
        {"more than the cycle holds: never", groups({0, 70}), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReportDayPaging paging;
        Sections sections;
        paging.pageArrived(paging.reload(), c.firstPage, sections);
        EXPECT_EQ(displaysUntilNextPage(paging), c.displays);
    }
}

TEST(ReportDayPaging, CounterKeepsRunningAcrossPagesAndComesRoundAfterFortyNine)
{
    ReportDayPaging paging;
    Sections sections;
    paging.pageArrived(paging.reload(), groups({5, 25, 25}), sections);
    ASSERT_EQ(displaysUntilNextPage(paging), 36);
    EXPECT_EQ(paging.indexD(), 35) << "the counter does not move on the display that asks";

    const auto second = paging.nextPage().value();
    // While page 2 is out, rowWillDisplay() never returns true, but the counter still moves: (35 +
    // 20) − 50 = 5.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(paging.rowWillDisplay()) << "a page is under way";
    EXPECT_EQ(paging.indexD(), 5) << "35 + 20 comes round after 49";
    paging.pageArrived(second, groups({5, 50}, 100), sections);
    EXPECT_EQ(paging.indexD(), 5) << "only a first page starts the counter again";
    // Page 2 also counts 50, so the trigger waits for the counter to come round to 35, which takes
    // 31 displays from 5.
    EXPECT_EQ(displaysUntilNextPage(paging), 31) << "the counter comes back to 35";
}

TEST(ReportDayPaging, AnEmptyPageEndsLoadingMoreForGoodAndKeepsTheSections)
{
    ReportDayPaging paging;
    Sections sections;
    paging.pageArrived(paging.reload(), groups({5, 15}), sections);
    const auto second = paging.nextPage().value();
    EXPECT_EQ(paging.pageArrived(second, Value::Array{}, sections), ReportDayPaging::Outcome::Ended);
    EXPECT_TRUE(paging.isFinished());
    EXPECT_TRUE(paging.requestIsFinished());
    EXPECT_EQ(paging.index(), 2) << "the empty page is not passed";
    EXPECT_EQ(sizesOf(sections), (std::vector<int>{5, 15}));

    // This answer counts 15 and would otherwise trigger at once, so the -1 shows that the ended
    // state lasts through a reload.
    paging.pageArrived(paging.reload(), groups({5, 15}), sections);
    EXPECT_EQ(displaysUntilNextPage(paging), -1) << "a pull-down does not reopen loading more";
}

TEST(ReportDayPaging, AFailedPageIsAskedForAgainAndHoldsBackLoadingMore)
{
    ReportDayPaging paging;
    Sections sections;
    paging.pageArrived(paging.reload(), groups({5, 15}), sections);
    const auto second = paging.nextPage().value();
    // pageFailed returns true for the open request; index() stays 2, scrolling alone never
    // triggers, and the next nextPage() asks for page 2 again.
    EXPECT_TRUE(paging.pageFailed(second));
    EXPECT_EQ(paging.index(), 2);
    EXPECT_FALSE(paging.requestIsFinished());
    EXPECT_EQ(displaysUntilNextPage(paging), -1) << "nothing is loaded by scrolling until a request succeeds";
    EXPECT_EQ(paging.nextPage().value().page, 2);
}

TEST(ReportDayPaging, AnAnswerFromBeforeAPullDownIsDropped)
{
    ReportDayPaging paging;
    Sections sections;
    paging.pageArrived(paging.reload(), groups({5, 15}), sections);
    const auto second = paging.nextPage().value();
    // The pull-down takes the place of the open request, so the page 2 answer is Dropped and
    // pageFailed on it returns false; neither the sections nor the index move, and index() reads 1
    // until the pull-down's answer arrives.
    const auto pullDown = paging.reload();

    EXPECT_EQ(paging.pageArrived(second, groups({5, 40}, 100), sections), ReportDayPaging::Outcome::Dropped);
    EXPECT_FALSE(paging.pageFailed(second));
    EXPECT_EQ(sizesOf(sections), (std::vector<int>{5, 15}));
    EXPECT_EQ(paging.index(), 1);

    EXPECT_EQ(paging.pageArrived(pullDown, groups({6, 16}, 200), sections),
              ReportDayPaging::Outcome::Replaced);
    EXPECT_EQ(sizesOf(sections), (std::vector<int>{6, 16}));
    EXPECT_EQ(paging.index(), 2);
}

}  // namespace
