/*
 * Drives RPTagDetailViewController through HomePageFixture against the kList path. The products
 * sit under "result", and the list's name and images sit beside them in the reply. openList opens
 * the page for a tag id and waits for the first page. The tests check the request, the header
 * filled from that page, paging to the end, a pull-down that starts the list again, an empty list,
 * a refused list and a tap that opens a product.
 */
#include "home/RPTagDetailViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/RefreshHeader.h"

#include "home/HomePageFixture.h"
#include "home/RPCollectionReusableView.h"

#include "support/Gestures.h"

namespace {

const QString kList = QStringLiteral("/catalog/product");

class RPTagDetailViewControllerTest : public HomePageFixture {
protected:
    // The reply fields that name the list; the header shows catalogName as its title and recommend
    // as its description.
    static Value listHeader(const QString &name)
    {
        return Value::Object{{QStringLiteral("catalogName"), name},
                             {QStringLiteral("recommend"), name + QStringLiteral("精选")},
                             {QStringLiteral("imageUrl"), QString()},
                             {QStringLiteral("imageUrlBig"), QString()}};
    }

    // settle() must succeed so the first page and header are in before checks run.
    std::shared_ptr<RPTagDetailViewController> openList(const QString &tagId = QStringLiteral("12"))
    {
        auto page = open<RPTagDetailViewController>(TagDetailScene{tagId});
        EXPECT_TRUE(settle());
        return page;
    }

    // Returns the grid's first section header as the page's header view type.
    RPCollectionReusableView &header(RPTagDetailViewController &page)
    {
        return *std::dynamic_pointer_cast<RPCollectionReusableView>(page.collectView()->headerView(0));
    }
};

TEST_F(RPTagDetailViewControllerTest, PagesThroughTheListAndAPullDownStartsAgain)
{
    routeProducts(kList, 30, QStringLiteral("result"), listHeader(QStringLiteral("上衣")));
    const auto page = openList();
    EXPECT_EQ(page->titleLbl->text(), QStringLiteral("标签详情"));
    const Value first = bodies(kList).front();
    // The tag id is sent as pid, with paging fields like those of the theme page.
    EXPECT_EQ(first[QStringLiteral("pid")], Value("12"));
    EXPECT_EQ(first[QStringLiteral("currentPage")], Value(1));
    EXPECT_EQ(first[QStringLiteral("number")], Value("20"));
    EXPECT_EQ(header(*page).tagTitleLbl()->text(), QStringLiteral("上衣"));
    EXPECT_EQ(header(*page).descrLbl()->text(), QStringLiteral("上衣精选"));
    // The header has a fixed height of 226 regardless of the text.
    EXPECT_EQ(page->collectView()->frameForHeader(0).height(), 226);

    platform::CollectionView &grid = *page->collectView();
    scrollTo(grid, 15);
    ASSERT_TRUE(settle());
    // Scrolling to item 15 brings page 2, which holds the remaining 10 of 30 products.
    EXPECT_EQ(page->contents().size(), 30u);
    scrollTo(grid, 25);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(page->isFinished());
    scrollTo(grid, 0);
    scrollTo(grid, 25);
    ASSERT_TRUE(settle());
    // Page 3 comes back empty and marks the list finished, so the later scroll asks nothing.
    EXPECT_EQ(askedPages(kList), (std::vector<qint64>{1, 2, 3}));

    routeProducts(kList, 3, QStringLiteral("result"), listHeader(QStringLiteral("裙装")));
    grid.setContentOffset(QPointF());
    pull(*grid.refreshHeader());
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->contents().size(), 3u);
    // Unlike the theme page, a refresh renames the list from its new first page.
    EXPECT_EQ(page->tagEntity()->tag, QStringLiteral("裙装")) << "the first page names the list again";
    EXPECT_EQ(header(*page).tagTitleLbl()->text(), QStringLiteral("裙装"));
    EXPECT_FALSE(page->isFinished());
}

TEST_F(RPTagDetailViewControllerTest, AnEmptyListStillNamesItselfAndAPullDownToEmptyEmptiesIt)
{
    routeProducts(kList, 0, QStringLiteral("result"), listHeader(QStringLiteral("家电")));
    const auto page = openList(QStringLiteral("109"));
    EXPECT_TRUE(page->contents().empty());
    EXPECT_EQ(header(*page).tagTitleLbl()->text(), QStringLiteral("家电"));
    // The header image is round-cornered with radius 40 and a white border.
    EXPECT_EQ(header(*page).tagImage()->cornerRadius(), 40);
    EXPECT_EQ(header(*page).tagImage()->borderColor(), QColor(Qt::white));

    routeProducts(kList, 2, QStringLiteral("result"), listHeader(QStringLiteral("家电")));
    pull(*page->collectView()->refreshHeader());
    ASSERT_TRUE(settle());
    ASSERT_EQ(page->contents().size(), 2u);
    // The content offset is reset because the pull-down is done from the top.
    routeProducts(kList, 0, QStringLiteral("result"), listHeader(QStringLiteral("家电")));
    page->collectView()->setContentOffset(QPointF());
    pull(*page->collectView()->refreshHeader());
    ASSERT_TRUE(settle());
    // The grid shows no items either, not the two from before.
    EXPECT_TRUE(page->contents().empty()) << "an empty first page replaces the list";
    EXPECT_EQ(page->collectView()->numberOfItems(0), 0);
}

TEST_F(RPTagDetailViewControllerTest, ARefusedListIsShownAndItsButtonClosesThePage)
{
    store.route(kList, refusal(QStringLiteral("没有这个分类")));
    const auto page = openList();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("没有这个分类")});
    // With the first page refused there is no tag entity, and the header title stays empty.
    EXPECT_FALSE(page->tagEntity());
    EXPECT_TRUE(header(*page).tagTitleLbl()->text().isEmpty());
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(top(), root);
}

TEST_F(RPTagDetailViewControllerTest, ACardOpensItsProduct)
{
    routeProducts(kList, 3, QStringLiteral("result"), listHeader(QStringLiteral("上衣")));
    const auto page = openList();
    ASSERT_TRUE(tap(page->collectView()->cellForItem({0, 0}).get()));
    const auto detail = top<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    // The first card holds product 1.
    EXPECT_EQ(detail->productId(), QStringLiteral("1"));
}

}  // namespace
