/*
 * Tests PagedRecords<int>, a list filled page by page. Its pager hands out a request through
 * reload() or nextPage(). The caller passes that request back with the page that arrived, to
 * pageArrived or reloadArrived. The returned Outcome says what the list did: Replace for a first
 * page, Append for a later page, End for an empty page, and Dropped for a reload that a newer
 * reload overtook.
 */
#include "ui/shared/paging/PagedRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Outcome = RecordPager::Outcome;
using Records = PagedRecords<int>::Records;

// Wraps each value in a shared_ptr, as Records holds them.
Records page(std::vector<int> values)
{
    Records records;
    for (int value : values) records.push_back(std::make_shared<int>(value));
    return records;
}

// Reads the list's records back as plain ints so they can be compared with a vector.
std::vector<int> values(const PagedRecords<int> &list)
{
    std::vector<int> shown;
    for (const auto &record : list.records()) shown.push_back(*record);
    return shown;
}

TEST(PagedRecords, PageOneReplacesTheListAndLaterPagesAppend)
{
    PagedRecords<int> list;
    // The first reload's page becomes the list; nextPage then gives the request for page 2.
    list.pageArrived(list.pager.reload(), page({1, 2}));
    EXPECT_EQ(list.pageArrived(*list.pager.nextPage(), page({3})), Outcome::Append);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(list.pageArrived(list.pager.reload(), page({7})), Outcome::Replace);
    EXPECT_EQ(values(list), (std::vector<int>{7}));
}

// The list scrolled to its end: the empty page after it ends the paging and takes nothing away.
TEST(PagedRecords, AnEmptyLaterPageEndsTheListAndKeepsWhatItShows)
{
    PagedRecords<int> list;
    list.pageArrived(list.pager.reload(), page({1, 2}));
    list.pageArrived(*list.pager.nextPage(), page({3}));
    const auto third = list.pager.nextPage();
    ASSERT_TRUE(third);
    EXPECT_EQ(list.pageArrived(*third, page({})), Outcome::End);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(list.pager.isFinished());
}

// By default, an empty first page clears the list. setEmptyFirstPageClears(false) keeps it
// instead.
TEST(PagedRecords, AnEmptyFirstPageEmptiesTheListUnlessTheListKeepsIt)
{
    PagedRecords<int> emptied;
    emptied.pageArrived(emptied.pager.reload(), page({1, 2}));
    EXPECT_EQ(emptied.pageArrived(emptied.pager.reload(), page({})), Outcome::End);
    EXPECT_TRUE(emptied.records().empty());

    PagedRecords<int> kept;
    kept.setEmptyFirstPageClears(false);
    kept.reloadArrived(kept.pager.reload(), page({1, 2}));
    // After a reload fails, nextPage is asked for the next request. An empty page for it ends the
    // list without clearing the kept records.
    kept.pager.pageFailed(kept.pager.reload());
    const auto first = kept.pager.nextPage();
    ASSERT_TRUE(first);
    EXPECT_EQ(kept.pageArrived(*first, page({})), Outcome::End);
    EXPECT_EQ(values(kept), (std::vector<int>{1, 2}));
    EXPECT_TRUE(kept.pager.isFinished());
}

TEST(PagedRecords, AReloadsFirstPageBecomesTheListUnlessALaterReloadOvertookIt)
{
    PagedRecords<int> list;
    const auto overtaken = list.pager.reload();
    const auto latest = list.pager.reload();
    // The older reload arrives after a newer one was asked for, so its page is thrown away.
    EXPECT_EQ(list.reloadArrived(overtaken, page({1})), Outcome::Dropped);
    EXPECT_TRUE(list.records().empty());

    EXPECT_EQ(list.reloadArrived(latest, page({5, 6})), Outcome::Replace);
    EXPECT_EQ(values(list), (std::vector<int>{5, 6}));
    // The reload filled page 1, so the pager moves on to 2.
    EXPECT_EQ(list.pager.index(), 2) << "the next page asked for is page 2";
}

}  // namespace
