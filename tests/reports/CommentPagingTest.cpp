/*
 * Checks CommentPaging, which decides how many comment rows to show and which page to ask for
 * next. A capped first pull only uncaps the rows already held, and later pulls produce page
 * requests. The page counter moves on only when pageArrived confirms a requested page, and restart
 * makes requests issued before it stale. Each test drives one object through pull, pageArrived,
 * pageFailed and restart in a fixed order, so that order is part of what is checked.
 */
#include "reports/CommentPaging.h"

#include <gtest/gtest.h>

namespace {

TEST(CommentPaging, CappedFirstPageShowsThreeThenAllThenAsksForPageTwo)
{
    struct Case {
        const char *name;
        qint64 comments;
        qint64 capped;
        bool noMoreAfterFirstPull;
    };
    // Fewer than 20 comments means the first page was short, so the first pull already reports no
    // more data. For example, 19 shows 3 capped rows, then all 19, with noMoreData true. Exactly
    // 20 leaves it false, because a second page may exist.
    const Case cases[] = {{"a full first page", 20, 3, false},
                          {"nineteen", 19, 3, true},
                          {"twelve", 12, 3, true},
                          {"two", 2, 2, true},
                          {"none", 0, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CommentPaging paging(/*startsCapped=*/true);
        EXPECT_EQ(paging.shownCount(c.comments), c.capped);
        const CommentPaging::Pull first = paging.pull(c.comments);
        EXPECT_FALSE(first.request) << "the first pull asks for nothing";
        EXPECT_EQ(first.noMoreData, c.noMoreAfterFirstPull);
        EXPECT_EQ(paging.shownCount(c.comments), c.comments);
        const CommentPaging::Pull second = paging.pull(c.comments);
        ASSERT_TRUE(second.request);
        EXPECT_EQ(second.request->page, 2);
    }
}

TEST(CommentPaging, PageMovesOnOnlyWhenItArrived)
{
    CommentPaging paging(/*startsCapped=*/false);
    // With no cap, the very first pull asks for page 2, yet page() stays at 1 until pageArrived
    // confirms it.
    const auto second = paging.pull(20).request;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);
    EXPECT_EQ(paging.page(), 1) << "a page not yet arrived";
    EXPECT_TRUE(paging.pageFailed(*second));
    EXPECT_EQ(paging.pull(20).request->page, 2) << "after a failure the same page is asked for again";
    EXPECT_TRUE(paging.pageArrived(*second, 20));
    EXPECT_EQ(paging.page(), 2);
    EXPECT_EQ(paging.pull(40).request->page, 3);
}

TEST(CommentPaging, ReplacedCommentsStartTheNextPagesAgainAndDropAnswersAskedBefore)
{
    CommentPaging paging(/*startsCapped=*/true);
    // The first pull only uncaps the rows. The next two pulls fetch pages 2 and 3, each confirmed
    // with 20 comments, so the following request is for page 4.
    paging.pull(20);
    ASSERT_TRUE(paging.pageArrived(*paging.pull(20).request, 20));
    ASSERT_TRUE(paging.pageArrived(*paging.pull(40).request, 20));
    const auto fourth = paging.pull(60).request;
    ASSERT_EQ(fourth->page, 4);

    paging.restart();
    EXPECT_FALSE(paging.pageArrived(*fourth, 20)) << "its comments were replaced meanwhile";
    EXPECT_EQ(paging.page(), 1);
    EXPECT_FALSE(paging.isFirst()) << "the rows stay uncapped";
    EXPECT_EQ(paging.shownCount(20), 20);
    EXPECT_EQ(paging.pull(20).request->page, 2) << "page 2 comes again, none is left out";
}

}  // namespace
