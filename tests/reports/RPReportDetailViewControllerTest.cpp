/*
 * Drives RPReportDetailViewController through its scene fixture for report 88. Opening asks
 * /news/detail for the report, loads the article page in a web view, and builds a table. The table
 * header stacks a 250-point picture, the page, a 30-point bar and product grid when there are
 * products, and a 40-point heading when there are comments, with comment rows below. The web
 * engine gets a test storage folder before the fixture starts, and openArticle waits for the page
 * load and the table. Other tests cover comment paging, praise, sharing, and the screens the bar
 * buttons and the grid open.
 */
#include "reports/RPReportDetailViewController.h"

#include <gtest/gtest.h>

#include "platform/services/Settings.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"

#include "ui/base/UIColorHex.h"

#include "ui/shared/RPShareView.h"
#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/ReportDetailScene.h"

#include "reports/RPCommentViewController.h"

#include "ReportScreenFixture.h"
#include "support/AnalyticsLog.h"
#include "support/EngineFolder.h"
#include "support/PictureBytes.h"

using platform::IndexPath;
using platform::Value;

namespace {

// The article: a page 600 points high.
const QString kPage = QStringLiteral(
    "<!DOCTYPE html><html><body style=\"margin:0\"><div style=\"height:600px\">文章</div></body></html>");
// The article loads through a real web engine, so openArticle waits up to 20 seconds for the
// table.
constexpr int kLoadTimeoutMs = 20000;

class RPReportDetailViewControllerTest
    : public ReportScreenFixture<RPReportDetailViewController, ReportDetailScene> {
protected:
    void SetUp() override
    {
        platform::WebEngine &engine = platform::WebEngine::shared();
        engine.setStorageFolder(engineFolder());
        ReportScreenFixture::SetUp();
        store.route(QStringLiteral("/pages/article.html"),
                    TestReply::raw(200, "text/html; charset=utf-8", kPage.toUtf8()));
        // The article points at the store's page. The first comment page holds 20 of 23 comments,
        // leaving 3 for page 2.
        detail.content = store.url(QStringLiteral("/pages/article.html"));
        detail.comments = 20;
        detail.totalComments = 23;
        routeDetail(detail);
    }

    Value product(int id) const override
    {
        return Value::Object{{"productId", id},
                             {"imageUrl", QString()},
                             {"title", QStringLiteral("商品 %1").arg(id)},
                             {"marketPrice", 59},
                             {"basePrice", 128.5}};
    }

    // Opens the article and waits until its page has loaded and its table is built.
    void openArticle(std::shared_ptr<RPReportListEntity> item = nullptr)
    {
        open(std::move(item));
        ASSERT_TRUE(pumpUntil([this] { return screen->tableView != nullptr; }, kLoadTimeoutMs));
        ASSERT_TRUE(settle());
    }

    platform::View &header() { return *table().headerView(0); }

    void pullFooter()
    {
        pull(*table().refreshFooter());
        ASSERT_TRUE(settle());
    }

    std::vector<QString> askedPages() const
    {
        std::vector<QString> pages;
        for (const RecordedRequest &request : store.requests(QStringLiteral("/news/Comment/list")))
            pages.push_back((*request.json)["currentPage"].text());
        return pages;
    }
};

TEST_F(RPReportDetailViewControllerTest, HeaderHoldsPicturePageProductsAndHeadingOnA375WideScreen)
{
    detail.products = 5;
    routeDetail(detail);
    openArticle();
    EXPECT_EQ(screen->titleLbl->text(), QStringLiteral("日报详情"));
    EXPECT_EQ(lastBody(QStringLiteral("/news/detail")),
              (Value::Object{{"dailyId", "88"},
                             {"tokenContent", lastBody(QStringLiteral("/news/detail"))["tokenContent"]},
                             {"userId", "0"},
                             {"token", ""}}));
    // Five products fill three lines of two. Each line is 182.5 − 2 + 92 = 272.5 points, so the
    // grid is 817.5 high.
    EXPECT_EQ(screen->webviewheight, 600);
    EXPECT_EQ(screen->height, 3 * (182.5 - 2 + 92)) << "817.5: three lines of two";
    // The table sits between the 64-point top bar and the 49-point bottom bar.
    EXPECT_EQ(table().frame(), QRectF(0, 64, 375, 667 - 49 - 64));
    // 250 + 600 + 30 + 40 + 817.5 = 1737.5 points.
    EXPECT_EQ(table().rectForHeader(0).height(), 250 + 600 + 30 + 40 + 817.5);
    EXPECT_EQ(screen->webView1->frame(), QRectF(0, 250, 375, 600));
    EXPECT_EQ(screen->firstSectionView->frame(), QRectF(0, 850, 375, 30));
    // The grid is inset 10 points on each side: 375 − 20 = 355 wide.
    EXPECT_EQ(screen->productCollectionView->frame(), QRectF(10, 880, 355, 817.5));
    EXPECT_EQ(RelatedProductGrid::itemSize(), QSizeF(173, 261));
    EXPECT_EQ(screen->productCollectionView->numberOfItems(0), 5);
    EXPECT_TRUE(screen->loadview->isHidden());
    EXPECT_EQ(table().numberOfRows(0), 3) << "the first three of twenty comments";
    EXPECT_EQ(header().height(), table().rectForHeader(0).height());
    EXPECT_TRUE(recordedAnalytics().contains(QStringLiteral("DailyReport")));
}

TEST_F(RPReportDetailViewControllerTest, HeaderLeavesOutWhatTheReportLacks)
{
    struct Case {
        const char *name;
        int products;
        int comments;
        double height;
    };
    // Two products make one 272.5-point line. Without comments there is no 40-point heading and no
    // rows, and with neither only the picture and the page remain.
    const Case cases[] = {{"no products: the heading under the page", 0, 4, 250 + 600 + 40},
                          {"no comments: no heading", 2, 0, 250 + 600 + 30 + 272.5},
                          {"neither", 0, 0, 250 + 600}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        detail.products = c.products;
        detail.comments = c.comments;
        routeDetail(detail);
        // The first case opens the screen; later cases come back to it so the report is loaded
        // again with the new route.
        if (!screen) {
            openArticle();
        } else {
            comeBack();
        }
        EXPECT_EQ(table().rectForHeader(0).height(), c.height);
        EXPECT_EQ(table().numberOfRows(0), std::min(c.comments, 3));
    }
}

TEST_F(RPReportDetailViewControllerTest, FooterShowsAllThenAsksForPageTwoAsText)
{
    openArticle();
    // The first pull only uncaps the 20 rows already held, so no new page is requested. The second
    // pull asks for page 2 with currentPage as text and number as the integer 20.
    pullFooter();
    EXPECT_EQ(table().numberOfRows(0), 20);
    EXPECT_EQ(askedPages(), (std::vector<QString>{"1"})) << "the count only";
    pullFooter();
    EXPECT_EQ(askedPages(), (std::vector<QString>{"1", "2"}));
    const Value asked = lastBody(QStringLiteral("/news/Comment/list"));
    EXPECT_EQ(asked["currentPage"].type(), Value::Type::String);
    EXPECT_EQ(asked["number"], Value(20));
    EXPECT_EQ(table().numberOfRows(0), 23);
    pullFooter();
    EXPECT_EQ(table().refreshFooter()->state(), platform::RefreshControl::State::NoMoreData)
        << "page 3 is empty";
    EXPECT_EQ(table().numberOfRows(0), 23);
}

TEST_F(RPReportDetailViewControllerTest, ShortFirstPageSaysNoMoreAtTheFirstPull)
{
    // A first page of 12 comments is short, so the first pull shows all 12 and marks no more data
    // without a request.
    detail.comments = 12;
    detail.totalComments = 12;
    routeDetail(detail);
    openArticle();
    pullFooter();
    EXPECT_EQ(table().numberOfRows(0), 12);
    EXPECT_EQ(table().refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
    EXPECT_EQ(askedPages().size(), 1u);
}

// Coming back replaces the comments with the newest page: the pages after it come again, none skipped.
TEST_F(RPReportDetailViewControllerTest, ComingBackStartsThePagesAfterTheNewestAgain)
{
    // 45 comments make pages of 20, 20 and 5. The first pull uncaps, and the next two fetch pages
    // 2 and 3 to reach 45 rows. After comeBack, the next pull asks for page 2 again and reaches 40
    // rows.
    detail.totalComments = 45;
    routeDetail(detail);
    openArticle();
    pullFooter();
    pullFooter();
    pullFooter();
    EXPECT_EQ(table().numberOfRows(0), 45);
    comeBack();
    EXPECT_EQ(table().numberOfRows(0), 20) << "all of the newest page: the rows stay uncapped";
    EXPECT_EQ(table().refreshFooter()->state(), platform::RefreshControl::State::Idle);
    pullFooter();
    EXPECT_EQ(askedPages().back(), "2");
    EXPECT_EQ(table().numberOfRows(0), 40);
}

TEST_F(RPReportDetailViewControllerTest, RefusedPageIsAskedForAgainAtTheNextPull)
{
    openArticle();
    pullFooter();
    store.route(QStringLiteral("/news/Comment/list"), refusal(1, QStringLiteral("服务繁忙")));
    pull(*table().refreshFooter());
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务繁忙")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(navigation->topViewController(), screen) << "only the alert closes";
    // The counter stays at 1 because page 2 never arrived. routeDetail then restores working
    // answers, so the next pull asks for page 2 again.
    EXPECT_EQ(screen->paging().page(), 1);
    EXPECT_EQ(table().refreshFooter()->state(), platform::RefreshControl::State::Idle);

    routeDetail(detail);
    pullFooter();
    EXPECT_EQ(askedPages(), (std::vector<QString>{"1", "2", "2"}));
    EXPECT_EQ(table().numberOfRows(0), 23);
}

TEST_F(RPReportDetailViewControllerTest, RefusedReportClosesTheScreenOnce)
{
    // Both the report and its comment count are refused, so two alerts show. The screen leaves the
    // stack only once, and the screen below it stays.
    store.route(QStringLiteral("/news/detail"), refusal(-2000, QStringLiteral("请检查网络哦亲")));
    store.route(QStringLiteral("/news/Comment/list"), refusal(-2000, QStringLiteral("请检查网络哦亲")));
    open();
    ASSERT_EQ(alertMessages().size(), 2u) << "the report and its count";
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the screen below stays";
}

TEST_F(RPReportDetailViewControllerTest, PraiseFromTheBarChangesTheButtonAndTheListItem)
{
    logIn(QStringLiteral("42"), QStringLiteral("tk"));
    // The list item handed to the screen gets the new praise flag and count written back.
    auto item = std::make_shared<RPReportListEntity>();
    item->isPraise = "0";
    item->praiseCount = "5";
    openArticle(item);
    EXPECT_EQ(praiseText(), "5");
    EXPECT_EQ(screen->praiseCountLabel->textColor(), UIColorHex::colorWithCSS(QStringLiteral("#aaaaaa")));

    // Bar button 0 praises. When the button is already selected, the next tap sends
    // /news/praise/cancel instead.
    ASSERT_TRUE(tapBarButton(0));
    EXPECT_EQ(lastBody(QStringLiteral("/news/praise")),
              (Value::Object{{"dailyId", "88"},
                             {"tokenContent", lastBody(QStringLiteral("/news/praise"))["tokenContent"]},
                             {"userId", "42"},
                             {"token", "tk"}}));
    EXPECT_TRUE(screen->zanBtn->isSelected());
    EXPECT_EQ(praiseText(), "6");
    EXPECT_EQ(screen->praiseCountLabel->textColor(), UIColorHex::colorWithCSS(QStringLiteral("#333333")));
    EXPECT_EQ(item->isPraise, "1");
    EXPECT_EQ(item->praiseCount, "6");

    ASSERT_TRUE(tapBarButton(0));
    EXPECT_EQ(requestCount(QStringLiteral("/news/praise/cancel")), 1);
    EXPECT_EQ(praiseText(), "5");
    EXPECT_EQ(item->isPraise, "0");
    EXPECT_EQ(item->praiseCount, "5");

    // A refused praise shows the server's message as a toast and leaves the button and the count
    // unchanged. All three taps are logged.
    store.route(QStringLiteral("/news/praise"), refusal(1, QStringLiteral("已经赞过这篇日报了")));
    ASSERT_TRUE(tapBarButton(0));
    EXPECT_EQ(toasts(screen->view().get()), QStringList{QStringLiteral("已经赞过这篇日报了")});
    EXPECT_FALSE(screen->zanBtn->isSelected());
    EXPECT_EQ(item->praiseCount, "5");
    EXPECT_EQ(recordedAnalytics().count(QStringLiteral("DailyReport_Zan")), 3);
}

TEST_F(RPReportDetailViewControllerTest, ShareOpensThePanelAtOnceAndItsPictureJoinsLater)
{
    // The picture answer is delayed 300 ms so the share panel can be checked before the picture
    // arrives.
    store.route(QStringLiteral("/images/head.png"),
                TestReply::raw(200, "image/png", pictureBytes(Qt::red)).delayed(300));
    changeSettings([](platform::Settings &settings) {
        settings.hosts.webSite = QStringLiteral("http://ruva.test/site");
    });
    openArticle();
    screen->model.bgImg = store.url(QStringLiteral("/images/head.png"));
    // The third subview of the bottom bar is the share button. The share URL joins the configured
    // web site host, /news/ and the daily id.
    ASSERT_TRUE(tap(screen->detailBottom->subviews().at(2).get()));
    ASSERT_TRUE(screen->shareView);
    ASSERT_TRUE(screen->backView);
    EXPECT_EQ(screen->backView->superview(), screen->view().get());
    EXPECT_EQ(screen->shareView->shareUrl, QStringLiteral("http://ruva.test/site/news/88"));
    EXPECT_EQ(screen->shareView->shareContent, QStringLiteral("观看日报"));
    EXPECT_EQ(screen->shareView->sharetitle, QStringLiteral("编辑部私藏清单"));
    EXPECT_TRUE(screen->shareView->shareImageData.isEmpty()) << "not yet fetched";
    advance(0.3);
    // After 0.3 s the panel fills the lower half of the screen.
    EXPECT_EQ(screen->shareView->frame(), QRectF(0, 667 / 2.0, 375, 667 / 2.0));
    EXPECT_TRUE(pumpUntil([this] { return !screen->shareView->shareImageData.isEmpty(); }));
    EXPECT_TRUE(recordedAnalytics().contains(QStringLiteral("DailyReport_Share")));

    comeBack();
    EXPECT_FALSE(screen->backView) << "coming back removes the backdrop";
}

TEST_F(RPReportDetailViewControllerTest, CommentButtonOpensTheLoginOrTheComments)
{
    // A stub stands in for the login scene, while RPCommentViewController registers its real
    // scene. Bar button 2 opens the login when nobody is logged in and the comments for report 88
    // afterwards; both taps are logged.
    SceneStub<LoginScene>::registerStub();
    RPCommentViewController::registerScene();
    openArticle();
    ASSERT_TRUE(tapBarButton(2));
    advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneStub<LoginScene>>(navigation->topViewController()))
        << "nobody is logged in";
    navigation->popViewController(false);
    ASSERT_TRUE(settle());

    logIn();
    ASSERT_TRUE(tapBarButton(2));
    advance(1);
    const auto comments = std::dynamic_pointer_cast<RPCommentViewController>(navigation->topViewController());
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->dailyId(), "88");
    EXPECT_EQ(recordedAnalytics().count(QStringLiteral("DailyReport_Comment")), 2);
    ASSERT_TRUE(settle());
}

TEST_F(RPReportDetailViewControllerTest, ProductOfTheGridOpensItsDetail)
{
    SceneStub<ProductDetailScene>::registerStub();
    openArticle();
    table().scrollToRow(IndexPath{0, 0}, platform::TableView::ScrollPosition::Top, false);
    const auto grid = std::dynamic_pointer_cast<platform::CollectionViewDelegate>(
        screen->productCollectionView->delegate());
    ASSERT_TRUE(grid);
    // The grid's delegate is called directly for item 1, the second product, which opens product
    // 1002.
    grid->didSelectItem(*screen->productCollectionView, IndexPath{0, 1});
    advance(1);
    const auto opened =
        std::dynamic_pointer_cast<SceneStub<ProductDetailScene>>(navigation->topViewController());
    ASSERT_TRUE(opened && opened->inputs);
    EXPECT_EQ(opened->inputs->productId, "1002");
}

TEST_F(RPReportDetailViewControllerTest, ArticleAddressThatIsNoWebAddressIsNotLoaded)
{
    // A file address is not loaded. The web view keeps no valid URL, the loading view stays, no
    // table is built, and the bottom bar still shows.
    detail.content = QStringLiteral("file:///etc/hostname");
    routeDetail(detail);
    open();
    advance(1);
    ASSERT_TRUE(screen->webView1);
    EXPECT_FALSE(screen->webView1->url().isValid());
    EXPECT_FALSE(screen->tableView);
    EXPECT_FALSE(screen->loadview->isHidden()) << "as a page that never loads";
    EXPECT_FALSE(screen->detailBottom->isHidden());
}

}  // namespace
