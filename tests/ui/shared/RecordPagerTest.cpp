/*
 * Exercises RecordPager, which decides which page of a paged list to ask for next and how each
 * answer changes the list: Replace, Append, End or Dropped. A caller gets a request from reload,
 * nextPage or nextPageForRow and hands that same request back to reloadArrived, pageArrived or
 * pageFailed; index is the page the next request will carry. While a request is under way no other
 * is given out, a reload turns earlier requests stale, and whether an empty page ends the list
 * depends on the EmptyPage rule.
 */
#include "ui/shared/paging/RecordPager.h"

#include <gtest/gtest.h>

namespace {

using Outcome = RecordPager::Outcome;

// A pager whose list holds page 1 (20 records), as after a first load.
RecordPager loadedPager()
{
    RecordPager pager;
    // reloadArrived takes no record count; here it replaces the list and moves index from 1 to 2.
    EXPECT_EQ(pager.reloadArrived(pager.reload()), Outcome::Replace);
    return pager;
}

TEST(RecordPager, AsksForTheNextPageFiveItemsBeforeTheEnd)
{
    RecordPager pager = loadedPager();
    EXPECT_EQ(pager.index(), 2);
    // With 20 rows the trigger is row 15 (20 − 5); rows 16 and 19 lie past it yet ask for nothing,
    // so only that one row asks.
    for (qint64 row : {0, 14, 16, 19}) {
        EXPECT_FALSE(pager.nextPageForRow(row, 20)) << row;
    }
    const auto request = pager.nextPageForRow(15, 20);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->page, 2);

    // After page 2 appends there are 40 rows, so row 35 (40 − 5) asks for page 3.
    EXPECT_EQ(pager.pageArrived(*request, 20), Outcome::Append);
    EXPECT_EQ(pager.index(), 3);
    const auto third = pager.nextPageForRow(35, 40);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->page, 3);
}

TEST(RecordPager, OneRequestAtATimeUntilItIsAnsweredOrFails)
{
    RecordPager pager = loadedPager();
    const auto request = pager.nextPageForRow(15, 20);
    ASSERT_TRUE(request);
    EXPECT_TRUE(pager.isLoading());
    // While page 2 is under way, both ways of asking return nothing.
    EXPECT_FALSE(pager.nextPageForRow(15, 20));
    EXPECT_FALSE(pager.nextPage());

    // pageFailed returns true for the current request and leaves index at 2, so the same page is
    // asked for again.
    EXPECT_TRUE(pager.pageFailed(*request));
    EXPECT_EQ(pager.index(), 2) << "a failed page is asked for again";
    const auto again = pager.nextPage();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, 2);
}

TEST(RecordPager, AnEmptyPageEndsTheListUntilAReload)
{
    RecordPager pager = loadedPager();
    const auto request = pager.nextPageForRow(15, 20);
    ASSERT_TRUE(request);
    // An empty page gives End and leaves index at 2; once finished, neither way of asking gives a
    // request.
    EXPECT_EQ(pager.pageArrived(*request, 0), Outcome::End);
    EXPECT_TRUE(pager.isFinished());
    EXPECT_EQ(pager.index(), 2);
    EXPECT_FALSE(pager.nextPageForRow(15, 20));
    EXPECT_FALSE(pager.nextPage());

    // reload clears finished at once, before its page arrives.
    const auto first = pager.reload();
    EXPECT_EQ(first.page, 1);
    EXPECT_FALSE(pager.isFinished());
    EXPECT_EQ(pager.reloadArrived(first), Outcome::Replace);
    const auto next = pager.nextPageForRow(15, 20);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 2);
}

TEST(RecordPager, AReloadWhoseFirstPageIsEmptyStillPagesOn)
{
    RecordPager pager;
    // With no count passed, the reload's page cannot be seen as empty.
    EXPECT_EQ(pager.reloadArrived(pager.reload()), Outcome::Replace);
    EXPECT_FALSE(pager.isFinished()) << "only an empty next page ends the list";
    EXPECT_EQ(pager.index(), 2);
    const auto next = pager.nextPage();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 2);
}

TEST(RecordPager, AnEmptyFirstPageEndsTheListUnlessTheListSaysOtherwise)
{
    RecordPager ending;
    EXPECT_EQ(ending.pageArrived(ending.reload(), 0), Outcome::End);
    EXPECT_TRUE(ending.isFinished());

    RecordPager open;
    // Under EndsAfterResults an empty page before any records still reports End, but index stays
    // at 1 so page 1 is asked for again.
    open.setEmptyPageRule(RecordPager::EmptyPage::EndsAfterResults);
    EXPECT_EQ(open.pageArrived(open.reload(), 0), Outcome::End);
    EXPECT_FALSE(open.isFinished()) << "nothing found yet";
    EXPECT_EQ(open.index(), 1);
    const auto first = open.nextPage();
    ASSERT_TRUE(first);
    EXPECT_EQ(open.pageArrived(*first, 20), Outcome::Replace);
    // The empty page after 20 records both reports End and finishes the list.
    EXPECT_EQ(open.pageArrived(*open.nextPage(), 0), Outcome::End);
    EXPECT_TRUE(open.isFinished()) << "an empty page after results ends it";
}

TEST(RecordPager, AListThatAsksAgainAsksForAnEmptyPageOnTheNextPull)
{
    RecordPager pager;
    pager.setEmptyPageRule(RecordPager::EmptyPage::AsksAgain);
    // Under AsksAgain an empty page never finishes the list; index stays put, so the next pull
    // repeats that page.
    EXPECT_EQ(pager.pageArrived(pager.reload(), 0), Outcome::End);
    EXPECT_FALSE(pager.isFinished());
    const auto first = pager.nextPage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 1) << "no reviews yet: page 1 again";
    EXPECT_EQ(pager.pageArrived(*first, 20), Outcome::Replace);

    const auto second = pager.nextPage();
    ASSERT_TRUE(second);
    EXPECT_EQ(pager.pageArrived(*second, 0), Outcome::End);
    EXPECT_FALSE(pager.isFinished());
    EXPECT_EQ(pager.index(), 2);
    const auto again = pager.nextPage();
    ASSERT_TRUE(again) << "an empty page does not end the list";
    EXPECT_EQ(again->page, 2);
    EXPECT_EQ(pager.pageArrived(*again, 7), Outcome::Append) << "records came since";
    EXPECT_EQ(pager.index(), 3);
}

TEST(RecordPager, AnswersToRequestsMadeBeforeAReloadAreDropped)
{
    RecordPager pager = loadedPager();
    const auto old = pager.nextPageForRow(15, 20);
    ASSERT_TRUE(old);
    const auto first = pager.reload();
    EXPECT_FALSE(pager.nextPage()) << "the reload's own page is under way";

    // Answers to the stale request are dropped whether they carry records or none, and a failure
    // is refused with false; index and loading stay as the reload left them.
    EXPECT_EQ(pager.pageArrived(*old, 20), Outcome::Dropped);
    EXPECT_FALSE(pager.pageFailed(*old));
    EXPECT_EQ(pager.pageArrived(*old, 0), Outcome::Dropped);
    EXPECT_FALSE(pager.isFinished()) << "an old empty page does not end the new list";
    EXPECT_EQ(pager.index(), 1);
    EXPECT_TRUE(pager.isLoading());

    EXPECT_EQ(pager.reloadArrived(first), Outcome::Replace);
    EXPECT_EQ(pager.index(), 2);
}

TEST(RecordPager, AFailedReloadAsksForPageOneNext)
{
    RecordPager pager = loadedPager();
    const auto appended = pager.nextPage();
    ASSERT_TRUE(appended);
    pager.pageArrived(*appended, 20);

    // A failed reload sets index back to 1 even though two pages were loaded.
    EXPECT_TRUE(pager.pageFailed(pager.reload()));
    EXPECT_EQ(pager.index(), 1);
    const auto next = pager.nextPageForRow(35, 40);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 1);
    EXPECT_EQ(pager.pageArrived(*next, 20), Outcome::Replace) << "page 1 takes the place of the old list";
    EXPECT_EQ(pager.index(), 2);
}

TEST(RecordPager, ShortListsNeverReachTheLookAheadItem)
{
    RecordPager pager;
    // With four rows the look-ahead row would be before row 0, so no row reaches it.
    pager.pageArrived(pager.reload(), 4);
    for (qint64 row = 0; row < 4; ++row) {
        EXPECT_FALSE(pager.nextPageForRow(row, 4)) << row;
    }
}

}  // namespace
