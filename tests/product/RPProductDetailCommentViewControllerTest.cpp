/*
 * Tests RPProductDetailCommentViewController, the reviews page. SetUp routes review requests to
 * pages of 20 built from total, refuses pages listed in failPages, and delays the answer for
 * slowPage. open() pushes the page for product 1001 and settles, and TearDown settles again before
 * releasing it. The tests cover the request body and layout, paging with up() and down(), failed
 * and stale answers, a product with no reviews, and the review row alone. They also cover the
 * photo row, the photo browser and the "+N" sign over the fourth thumbnail.
 */
#include "product/RPProductDetailCommentViewController.h"

#include <QImage>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhotoBrowser.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Window.h"

#include "ui/base/RPHUDView.h"

#include "ui/shared/RPProductScoreView.h"

#include "product/ProductFixture.h"
#include "product/RPNewProductCommentCell.h"
#include "product/RPProductCommentImageCell.h"

using platform::IndexPath;
using platform::RefreshControl;

namespace {

// The reviews page of product 1001, whose store has `total` reviews, 20 a page.
class ReviewsPageTest : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        store.route(QStringLiteral("/product/comment/v3"), [this](const RecordedRequest &request) {
            // The page comes from the body's currentPage, or 0 without a body.
            const qint64 page = request.json ? (*request.json)[QStringLiteral("currentPage")].intValue() : 0;
            if (failPages.contains(int(page)))
                return TestReply::json(refusal(QStringLiteral("评论加载失败")));
            const int first = int(page - 1) * 20;
            // Page 3 of 45 gives first = 40 and count = min(20, 5) = 5. Page 4 gives first = 60
            // and count = max(0, −15) = 0, an empty result.
            const int count = std::max(0, std::min(20, total - first));
            return TestReply::json(success({{"result", reviews(first, count)}}))
                .delayed(page == slowPage ? 300 : 0);
        });
    }

    void open()
    {
        page = std::make_shared<RPProductDetailCommentViewController>();
        page->setProductId(QStringLiteral("1001"));
        navigation = showInNavigation<platform::NavigationController>(page);
        ASSERT_TRUE(settle());
    }

    void TearDown() override
    {
        if (page) {
            EXPECT_TRUE(settle());
        }
        navigation.reset();
        page.reset();
        ProductFixture::TearDown();
    }

    platform::TableView &table() const { return *page->commentTableView(); }
    platform::RefreshFooter &footer() const { return *table().refreshFooter(); }
    QStringList askedPages() const
    {
        QStringList pages;
        // Pages are listed in the order the store recorded their requests, as the text each body
        // carried.
        for (const RecordedRequest &request : store.requests("/product/comment/v3"))
            pages.append((*request.json)["currentPage"].text());
        return pages;
    }

    int total = 45;
    QList<int> failPages;
    int slowPage = 0;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<RPProductDetailCommentViewController> page;
};

TEST_F(ReviewsPageTest, AsksForTheFirstPageUnderTheLoadingViewAndShowsEachReviewAsTwoRows)
{
    storeLogin("42", "tk");
    // One fixed, delayed reply stands for every page. The first review has 21 characters and two
    // photos; the second has one character and no imageUrlArray key at all.
    store.route(QStringLiteral("/product/comment/v3"),
                TestReply::json(success({{"result", Value::Array{review(1, 21, 2), review(2, 1, -1)}}}))
                    .delayed(200));
    page = std::make_shared<RPProductDetailCommentViewController>();
    page->setProductId(QStringLiteral("1001"));
    navigation = showInNavigation<platform::NavigationController>(page);
    // Checked before settling, while the delayed first answer is still on its way.
    EXPECT_FALSE(page->hudView()->isHidden()) << "the loading view shows until the first answer";
    ASSERT_TRUE(settle());
    EXPECT_TRUE(page->hudView()->isHidden());

    EXPECT_EQ(page->titleLbl->text(), "商品评价");
    const Value asked = lastBody("/product/comment/v3");
    EXPECT_EQ(asked, (Value(Value::Object{{"token", "tk"},
                                          {"userId", "42"},
                                          {"productId", "1001"},
                                          {"currentPage", "1"},
                                          {"number", "20"}})));

    EXPECT_EQ(table().style(), platform::TableView::Style::Grouped);
    // Both the table's container and the loading view start below the 64-point bar and fill the
    // rest of the 667-point height.
    EXPECT_EQ(table().superview()->frame(), QRectF(0, 64, 375, 667 - 64));
    EXPECT_EQ(page->hudView()->frame(), QRectF(0, 64, 375, 667 - 64));
    // Each review is a section of two rows: the text row at text height + 60, and the photo row.
    ASSERT_EQ(table().numberOfSections(), 2);
    EXPECT_EQ(table().numberOfRows(0), 2);
    // 21 characters take two lines of the review width: 45 high; one character 30.
    EXPECT_EQ(table().rectForRow(IndexPath{0, 0}).height(), 45 + 60);
    EXPECT_DOUBLE_EQ(table().rectForRow(IndexPath{0, 1}).height(), 375 / 5.8 + 10);
    EXPECT_EQ(table().rectForRow(IndexPath{1, 0}).height(), 30 + 60);
    EXPECT_EQ(table().rectForRow(IndexPath{1, 1}).height(), 0) << "no photo list: no photo row";
    EXPECT_EQ(table().rectForHeader(0).height(), 10);
    EXPECT_DOUBLE_EQ(table().rectForHeader(1).height(), 0.01);
    EXPECT_DOUBLE_EQ(table().rectForFooter(0).height(), 0.5);
    EXPECT_TRUE(table().refreshHeader());
    EXPECT_EQ(footer().title(RefreshControl::State::Idle), "");
}

TEST_F(ReviewsPageTest, PagesOnUntilAnEmptyPageAndStartsAgainOnPullDown)
{
    // With 40 reviews, pages 1 and 2 are full and page 3 is empty. An empty page sets NoMoreData,
    // after which up() asks for nothing.
    total = 40;
    open();
    EXPECT_EQ(page->commentArr().size(), 20u);
    page->up();
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->commentArr().size(), 40u);
    EXPECT_EQ(page->commentArr()[20]->screenName, "买家20");
    page->up();
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->commentArr().size(), 40u);
    EXPECT_EQ(footer().state(), RefreshControl::State::NoMoreData);
    page->up();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (QStringList{"1", "2", "3"})) << "no more pages after an empty one";

    total = 5;
    // Pulling down asks for page 1 again and replaces the list; the loading view shows while it
    // loads.
    page->down();
    EXPECT_FALSE(table().refreshHeader()->isRefreshing()) << "the header ends at once";
    EXPECT_FALSE(page->hudView()->isHidden());
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->commentArr().size(), 5u) << "page 1 replaces the list";
    EXPECT_NE(footer().state(), RefreshControl::State::NoMoreData);
    EXPECT_EQ(askedPages().last(), "1");
}

TEST_F(ReviewsPageTest, AFailedPageIsAskedForAgainAndAStaleAnswerIsDropped)
{
    // Page 2 is refused once: its message shows as an alert, the list keeps 20 reviews, and the
    // next up() asks for page 2 again.
    failPages = {2};
    open();
    page->up();
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{"评论加载失败"});
    EXPECT_EQ(page->commentArr().size(), 20u);
    closeAlerts();
    failPages.clear();
    page->up();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (QStringList{"1", "2", "2"}));
    EXPECT_EQ(page->commentArr().size(), 40u);

    // A pull-down while page 3 is on its way: page 3's answer belongs to the old list.
    slowPage = 3;
    page->up();
    page->down();
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->commentArr().size(), 20u);
    EXPECT_EQ(page->currentPage(), 2);
}

TEST_F(ReviewsPageTest, AProductWithoutReviewsShowsNothingMore)
{
    // No reviews means no sections and a footer already at NoMoreData after the first page.
    total = 0;
    open();
    EXPECT_EQ(table().numberOfSections(), 0);
    EXPECT_EQ(footer().state(), RefreshControl::State::NoMoreData);
}

TEST_F(ReviewsPageTest, AReviewRowShowsNameStarsDateAndText)
{
    // The row is built without a table, so its frames come from the fixed 375-point width alone.
    RPNewProductCommentCell row;
    RPProductDetailCommentEntity review;
    review.initWithDictionary(Value::Object{{"content", "好看"},
                                            {"userName", "一二三四五六七八九"},
                                            {"level", 3},
                                            {"createTime", 1'450'000'000'000LL}});
    row.initWithCommentEntity(review);
    EXPECT_EQ(row.nameLabel()->text(), "一二三四五六七八") << "nine characters are cut to eight";
    EXPECT_EQ(row.nameLabel()->frame(), QRectF(65, 18, 375 - 220, 25));
    EXPECT_FALSE(row.scoreView()->isHidden());
    EXPECT_EQ(row.scoreView()->frame(), QRectF(375 - 165, 25, 180, 13));
    // Level 3 gives a red star view 52 wide.
    EXPECT_EQ(row.scoreView()->redView()->frame(), QRectF(0, -0.5, 52, 13)) << "three red stars";
    EXPECT_EQ(row.timeLable()->text(), review.createTime);
    EXPECT_EQ(row.timeLable()->frame(), QRectF(375 - 115, 19.5, 100, 25));
    EXPECT_EQ(row.conTextLabel()->frame(), QRectF(65, 19.5 + 32, 375 - 68, 30))
        << "as wide as it was measured";
    EXPECT_EQ(row.baseView()->frame(), QRectF(0, 0, 375, 90));
    EXPECT_FALSE(row.infoIamgeView()->image().isNull()) << "the avatar placeholder";

    review.screenName = "一二三四五六七八";
    review.level = 0;
    // An eight-character name is kept whole, and level 0 hides the score view.
    row.initWithCommentEntity(review);
    EXPECT_EQ(row.nameLabel()->text(), "一二三四五六七八");
    EXPECT_TRUE(row.scoreView()->isHidden());

    // The product page's variant: 10 points taller, a separator 5 above the bottom, one however often filled.
    row.initWithEntity(review);
    // Filling twice still leaves five subviews and one separator in baseView.
    row.initWithEntity(review);
    EXPECT_EQ(row.baseView()->frame(), QRectF(0, 0, 375, 100));
    ASSERT_TRUE(row.lineView());
    EXPECT_EQ(row.lineView()->frame(), QRectF(65, 95, 375 - 65, 0.5));
    EXPECT_EQ(row.baseView()->subviews().size(), 5u);
}

TEST_F(ReviewsPageTest, AReviewShowsFourOfItsPhotosAndATapOpensThemInTheBrowser)
{
    // The first review has six photos. The second has an empty list, which differs from no list
    // and keeps its photo row.
    store.route(QStringLiteral("/product/comment/v3"),
                TestReply::json(success({{"result", Value::Array{review(1, 10, 6), review(2, 10, 0)}}})));
    open();
    const auto photos =
        std::dynamic_pointer_cast<RPProductCommentImageCell>(table().cellForRow(IndexPath{0, 1}));
    ASSERT_TRUE(photos);
    ASSERT_EQ(photos->contentView()->subviews().size(), 4u);
    // side ≈ 64.66. Thumbnail i sits at x = 65 + i × (side + 8) with tag 1526 + i, so tag 1529 is
    // the fourth.
    const double side = 375 / 5.8;
    for (int i = 0; i < 4; ++i) {
        const auto thumbnail = photos->contentView()->viewWithTag(1526 + i);
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->frame(), QRectF(i * (side + 8) + 65, 0, side, side));
        EXPECT_TRUE(thumbnail->isUserInteractionEnabled());
    }
    ASSERT_TRUE(tap(photos->contentView()->viewWithTag(1529)));
    advance(0.4);
    const auto *browser =
        dynamic_cast<platform::PhotoBrowser *>(window().rootViewController()->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->photos().size(), 6u) << "the browser goes on to the photos past the fourth";
    EXPECT_EQ(browser->currentIndex(), 3);
    // The browser gets the full photo address rather than the thumbnail's, and links back to the
    // tapped thumbnail as its source view.
    EXPECT_EQ(browser->photos()[3].url, QUrl(missing("p3.jpg"))) << "the photo itself, not its thumbnail";
    EXPECT_EQ(browser->photos()[3].sourceView.lock().get(), photos->contentView()->viewWithTag(1529));
    window().rootViewController()->dismissViewController(false);

    EXPECT_DOUBLE_EQ(table().rectForRow(IndexPath{1, 1}).height(), side + 10)
        << "an empty list keeps its row";
    const auto empty =
        std::dynamic_pointer_cast<RPProductCommentImageCell>(table().cellForRow(IndexPath{1, 1}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->contentView()->subviews().empty());
}

// A review with more photos than its row shows says how many more on its fourth thumbnail, and the
// browser opened from any thumbnail goes on to them; with four or fewer there is nothing to say.
TEST_F(ReviewsPageTest, PhotosPastTheFourthAreCountedOnTheFourthThumbnail)
{
    const struct {
        const char *name;
        int photos;
        const char *sign;  // nullptr: none
    } cases[] = {{"four", 4, nullptr}, {"five", 5, "+1"}, {"six", 6, "+2"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/product/comment/v3"),
                    TestReply::json(success({{"result", Value::Array{review(1, 10, c.photos)}}})));
        // Each pass opens a fresh page, so the route set just before it answers.
        open();
        const auto row =
            std::dynamic_pointer_cast<RPProductCommentImageCell>(table().cellForRow(IndexPath{0, 1}));
        ASSERT_TRUE(row);
        const platform::View *fourth = row->contentView()->viewWithTag(1529);
        ASSERT_TRUE(fourth);
        // A nullptr target gives the thumbnail's rect in window coordinates, for sampling the
        // rendered image.
        const QRectF fourthRect = fourth->convertRect(fourth->bounds(), nullptr);
        const platform::Label *sign = nullptr;
        // If the fourth thumbnail holds more than one Label, the last one found is kept.
        for (const auto &view : fourth->subviews())
            if (const auto *label = dynamic_cast<const platform::Label *>(view.get())) sign = label;
        QImage drawn(window().bounds().size().toSize(), QImage::Format_ARGB32);
        window().render(drawn);
        const QColor third =
            drawn.pixelColor(row->contentView()->viewWithTag(1528)->convertToWindow(QPointF(4, 4)).toPoint());
        // Both points sit 4 points inside their thumbnails. Every photo address is missing, so the
        // two match unless the fourth is shaded.
        const QColor fourthCorner = drawn.pixelColor((fourthRect.topLeft() + QPointF(4, 4)).toPoint());
        if (!c.sign) {
            EXPECT_FALSE(sign);
            EXPECT_EQ(fourthCorner, third);
        } else {
            ASSERT_TRUE(sign);
            EXPECT_EQ(sign->text(), QString::fromUtf8(c.sign));
            EXPECT_FALSE(sign->isHidden());
            EXPECT_EQ(sign->convertRect(sign->bounds(), nullptr), fourthRect) << "over the whole thumbnail";
            EXPECT_LT(fourthCorner.lightness(), third.lightness() - 60)
                << "the fourth is shaded under its sign";
        }
        ASSERT_TRUE(tap(fourth));
        advance(0.4);
        const auto *browser =
            dynamic_cast<platform::PhotoBrowser *>(window().rootViewController()->presentedViewController());
        ASSERT_TRUE(browser);
        // Whatever the count, the browser holds every photo, opens at index 3, and ends with
        // p(photos − 1).
        EXPECT_EQ(int(browser->photos().size()), c.photos);
        EXPECT_EQ(browser->currentIndex(), 3);
        EXPECT_EQ(browser->photos().back().url, QUrl(missing(QStringLiteral("p%1.jpg").arg(c.photos - 1))));
        window().rootViewController()->dismissViewController(false);
        // Settling after dismissing lets the browser go before the next case opens a new page.
        ASSERT_TRUE(settle());
    }
}

}  // namespace
