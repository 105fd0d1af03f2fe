/*
 * Tests the product page's three-tab block: a description web view, a parameter list, and a review
 * list whose refresh footer pages reviews from /product/comment/v3. SetUp builds the page for
 * product 1001 as the block's superVC and shows the block in a host. It routes the review endpoint
 * to answer with nextPage reviews, so each test sets nextPage before a pull to choose how many
 * come back. The pull helper asks for the next page directly, while ::pull drags the footer.
 * TearDown waits for outstanding replies before dropping the block and the page.
 */
#include "product/RPProductDetailSiftTableViewCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TextView.h"

#include "product/RPProductDetailIntroduceView.h"
#include "product/RPProductDetailSiftCommentTableViewCell.h"
#include "product/RPProductDetailViewController.h"

#include "WebTestBase.h"
#include "support/Gestures.h"

namespace {

using platform::RefreshControl;
using platform::Value;

// The three-tab block of a product page, 400 high, with the page of product 1001 behind it.
class ProductDetailSiftTest : public WebTestBase {
protected:
    void SetUp() override
    {
        WebTestBase::SetUp();
        // A fixed text measurer gives text-derived frames, such as the review content's, exact
        // numbers to compare against.
        useFixedTextMeasurer();
        page = std::make_shared<RPProductDetailViewController>();
        // The block's requests take the product id from this page, which is why the test sees
        // productId "1001".
        page->takeInputs(ProductDetailScene{QStringLiteral("1001"), false});
        page->view();
        block = RPProductDetailSiftTableViewCell::initWithFrame(QRectF(0, 0, 375, 400));
        block->superVC = page;
        auto host = std::make_shared<platform::ViewController>();
        host->view()->addSubview(block);
        show(host);
        // The handler reads nextPage when each reply is made, so changing it between pulls changes
        // the next answer.
        store.route("/product/comment/v3", [this](const RecordedRequest &) {
            return TestReply::json(Value::Object{{"status", 0}, {"result", reviews(nextPage)}});
        });
    }

    void TearDown() override
    {
        EXPECT_TRUE(waitForReplies());
        block.reset();
        page.reset();
        WebTestBase::TearDown();
    }

    // The first review has an empty userName so the guest-name rule can be checked; the rest are
    // named.
    static Value reviews(int count)
    {
        Value::Array items;
        for (int i = 0; i < count; ++i)
            items.push_back(Value::Object{{"content", "好"}, {"userName", i == 0 ? "" : "买家"}});
        return items;
    }

    std::shared_ptr<RPProductDetailSiftEntity> entity(int reviewCount, const QString &page = QString())
    {
        auto shown = std::make_shared<RPProductDetailSiftEntity>();
        for (int i = 0; i < reviewCount; ++i)
            shown->commentsArr.push_back(std::make_shared<RPProductDetailCommentEntity>());
        shown->paramsArr.push_back(std::make_shared<RPProductDetailParamEntity>());
        // With no page given, the description points at /missing.html, where the store serves
        // nothing.
        shown->urlString = page.isEmpty() ? store.url("/missing.html") : store.url(page);
        return shown;
    }

    void pull()
    {
        block->requestProductComments();
        ASSERT_TRUE(waitForReplies());
    }

    platform::RefreshFooter &footer() const { return *block->commentTV()->refreshFooter(); }

    // Defaults to 7, so the first pull in the paging test adds 7 reviews to the 20 held, giving
    // 27.
    int nextPage = 7;
    std::shared_ptr<RPProductDetailViewController> page;
    std::shared_ptr<RPProductDetailSiftTableViewCell> block;
};

TEST_F(ProductDetailSiftTest, ReviewsPageOnFromWhatTheProductAlreadyHolds)
{
    // Worked example: 20 reviews held at 20 per page means page 1 is already in, so index is 2 and
    // the first pull asks for currentPage 2; afterwards the count is 27 and index is 3.
    block->initWithEntity(entity(20), 0);
    EXPECT_EQ(block->index(), 2);
    EXPECT_EQ(footer().title(RefreshControl::State::Idle), "上拉加载更多");
    pull();
    const Value asked = *store.lastRequest("/product/comment/v3").json;
    EXPECT_EQ(asked["currentPage"], Value("2"));
    EXPECT_EQ(asked["number"], Value("20"));
    EXPECT_EQ(asked["productId"], Value("1001"));
    EXPECT_EQ(block->entity()->commentsArr.size(), 27u);
    EXPECT_EQ(block->index(), 3);

    // An empty reply leaves index at 3, so the next pull asks for page 3 again.
    nextPage = 0;
    pull();
    EXPECT_EQ(footer().title(RefreshControl::State::Idle), "没有更多评论了");
    EXPECT_EQ(block->index(), 3) << "the same page is asked for next time";
    pull();
    // The three requests asked for pages 2, 3 and 3.
    ASSERT_EQ(store.requests("/product/comment/v3").size(), 3u);
    EXPECT_EQ((*store.lastRequest("/product/comment/v3").json)["currentPage"], Value("3"));
}

TEST_F(ProductDetailSiftTest, AfterAnEmptyPageTheFootersPullAsksForThatPageAgain)
{
    // Three reviews held gives a next page of 2; the empty reply keeps it there, and the later
    // reply of 2 brings the count to 3 + 2 = 5.
    block->initWithEntity(entity(3), 0);
    ASSERT_TRUE(tap(block->buttons()[2].get()));
    nextPage = 0;
    ::pull(footer());
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(footer().title(RefreshControl::State::Idle), "没有更多评论了");
    // The footer returns to Idle after the empty page, so the next drag starts a new load.
    EXPECT_EQ(footer().state(), RefreshControl::State::Idle) << "ready for the next pull";

    nextPage = 2;
    ::pull(footer());
    ASSERT_TRUE(waitForReplies());
    const auto asked = store.requests("/product/comment/v3");
    ASSERT_EQ(asked.size(), 2u) << "the pull after an empty page asks again";
    EXPECT_EQ((*asked[0].json)["currentPage"], Value("2"));
    EXPECT_EQ((*asked[1].json)["currentPage"], Value("2"));
    EXPECT_EQ(block->entity()->commentsArr.size(), 5u);
    EXPECT_EQ(footer().title(RefreshControl::State::Idle), "上拉加载更多");
}

TEST_F(ProductDetailSiftTest, AProductWithoutReviewsInvitesTheFirstAndAsksForPageOne)
{
    // With no reviews, the footer invites the first one and the first request asks for page 1.
    block->initWithEntity(entity(0), 0);
    EXPECT_EQ(footer().title(RefreshControl::State::Idle), "亲,赶紧来抢沙发");
    pull();
    EXPECT_EQ((*store.lastRequest("/product/comment/v3").json)["currentPage"], Value("1"));

    // A reviewer without a name shows as a guest.
    ASSERT_TRUE(tap(block->buttons()[2].get()));
    window().layoutIfNeeded();
    const auto first = std::dynamic_pointer_cast<RPProductDetailSiftCommentTableViewCell>(
        block->commentTV()->cellForRow(platform::IndexPath{0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->personName()->text(), "游客");
    // The content frame starts 58 in and 55 down, with width 375 - 68 = 307 and height 30 under
    // the fixed measurer.
    EXPECT_EQ(first->contentTV()->frame(), QRectF(58, 55, 375 - 68, 30));
}

TEST_F(ProductDetailSiftTest, TheTabsShowOneListAtATimeAndTheBarFollows)
{
    block->initWithEntity(entity(3), 0);
    EXPECT_TRUE(block->buttons()[0]->isSelected());
    EXPECT_FALSE(block->webView()->isHidden());
    // The web view sits below the 44-high tab bar, filling 400 - 44 = 356.
    EXPECT_EQ(block->webView()->frame(), QRectF(0, 44, 375, 356));
    ASSERT_TRUE(tap(block->buttons()[2].get()));
    EXPECT_TRUE(block->webView()->isHidden());
    EXPECT_TRUE(block->productPramTV()->isHidden());
    EXPECT_FALSE(block->commentTV()->isHidden());
    EXPECT_EQ(block->commentTV()->numberOfRows(0), 3);
    EXPECT_TRUE(block->buttons()[2]->isSelected());
    EXPECT_FALSE(block->buttons()[0]->isSelected());
    advance(0.3);
    // After the 0.3-second slide, the bar sits under the third of three equal tabs, at 2 × 375 / 3
    // = 250.
    EXPECT_EQ(block->indicateView()->presentationFrame().left(), 2 * 375 / 3.0);
    ASSERT_TRUE(tap(block->buttons()[1].get()));
    EXPECT_FALSE(block->productPramTV()->isHidden());
    EXPECT_EQ(block->productPramTV()->numberOfRows(0), 1);

    // Scrolled back to its top, a list hands the scrolling to the page.
    platform::TableView &outer = *page->introduceView()->introduceTableView();
    // Scrolling the parameter list down and back to 0 makes it hand scrolling to the outer table:
    // the outer offset returns to 0, the list stops scrolling, and the custom nav fades to 0.
    outer.setContentOffset(QPointF(0, 300));
    block->productPramTV()->setContentOffset(QPointF(0, 20));
    block->productPramTV()->setContentOffset(QPointF(0, 0));
    advance(0.5);
    EXPECT_EQ(outer.contentOffset(), QPointF(0, 0));
    EXPECT_FALSE(block->productPramTV()->isScrollEnabled());
    EXPECT_EQ(page->customNav->alpha(), 0);
}

TEST_F(ProductDetailSiftTest, TheDescriptionPageIsShownAndMeasured)
{
    servePage(store, "/description.html",
              "<!DOCTYPE html><html><body style=\"margin:0\"><div "
              "style=\"height:1234px\">图文</div></body></html>");
    block->initWithEntity(entity(0, "/description.html"), 0);
    // documentHeight stays 0 until the page is measured; with body margin 0, the 1234-px div sets
    // the height.
    ASSERT_TRUE(pumpUntil([this] { return block->documentHeight() > 0; }, kLoadTimeoutMs));
    EXPECT_EQ(block->documentHeight(), 1234);
    EXPECT_EQ(evaluate(*block->webView(), "document.body.innerText.trim()"), Value("图文"));
}

}  // namespace
