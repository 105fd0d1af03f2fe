/*
 * Drives the report product screen through its fixture. The fixture routes the detail answer, with
 * product() building each product record, and opens the screen for report 88. The tests then read
 * the table, the product cards and the bottom count labels. Each test sets what the answer should
 * hold (recommend, detail counts) before open() or comeBack(), so the values are in place when the
 * request goes out. comeBack() is expected to ask for the detail again, which lets a test change
 * the answer between two visits and see what the second answer changes.
 */
#include "reports/RPReportProductViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/ImageView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RefreshFooter.h"

#include "ui/base/UIColorHex.h"

#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "reports/RPProductCommentTableViewCell.h"
#include "reports/RPReportProductTableViewCell.h"
#include "reports/ReportText.h"

#include "ReportScreenFixture.h"

using platform::IndexPath;
using platform::Value;

namespace {

class RPReportProductViewControllerTest
    : public ReportScreenFixture<RPReportProductViewController, ReportProductScene> {
protected:
    // Odd ids send the postage as the text "0.00" and even ids as the number 8, so neighbouring
    // rows cover both shipping cases; e.g. 1002 % 2 is 0, so product(1002) carries 8.
    Value product(int id) const override
    {
        return Value::Object{
            {"productId", id},   {"imageUrl", QString()}, {"title", QStringLiteral("商品 %1").arg(id)},
            {"marketPrice", 59}, {"basePrice", "118"},    {"recommend", recommend},
            {"praiseCount", 36}, {"buyMax", "5"},         {"postPrice", id % 2 ? Value("0.00") : Value(8)}};
    }

    // Scrolls the row to the top without animation and lays the window out before asking for its
    // cell, so rows below the first screenful can be checked as well.
    std::shared_ptr<RPReportProductTableViewCell> productRow(int row)
    {
        table().scrollToRow(IndexPath{0, row}, platform::TableView::ScrollPosition::Top, false);
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<RPReportProductTableViewCell>(table().cellForRow(IndexPath{0, row}));
    }

    // Recommendation text copied into every product record; empty unless a test sets it, and it is
    // set before routeDetail() so the routed answer carries it.
    QString recommend;
};

TEST_F(RPReportProductViewControllerTest, FirstAnswerGivesNumberedProductsThenTheFirstThreeComments)
{
    open();
    const Value asked = lastBody(QStringLiteral("/news/detail"));
    EXPECT_EQ(asked["dailyId"], Value("88"));
    EXPECT_EQ(asked["userId"], Value("0"));
    EXPECT_EQ(asked["token"], Value("")) << "no session to send";
    EXPECT_EQ(screen->titleLbl->text(), QStringLiteral("日报详情"));
    EXPECT_TRUE(screen->loadview->isHidden());
    // 554 high: from y 64 down to 49 short of the bottom of the 667-high screen.
    EXPECT_EQ(table().frame(), QRectF(0, 64, 375, 667 - 64 - 49));
    ASSERT_EQ(table().numberOfSections(), 2);
    // Three product rows and three comment rows from the first answer, while the comment heading
    // below counts five.
    EXPECT_EQ(table().numberOfRows(0), 3);
    EXPECT_EQ(table().numberOfRows(1), 3);
    EXPECT_EQ(productRow(0)->numlabel->text(), "1");
    EXPECT_EQ(productRow(2)->numlabel->text(), "3");
    EXPECT_EQ(table().rectForRow(IndexPath{0, 0}).height(), 375 + 147) << "no recommendation";
    // The section 0 heading is the description's height at font 16 in the width less 20 (355),
    // plus a fixed 280.
    const double description =
        reporttext::height(QStringLiteral("编辑部每个人都有一件用了很久的东西。"), 16, 375 - 20);
    EXPECT_EQ(table().rectForHeader(0).height(), description + 250 + 30);
    EXPECT_EQ(table().rectForHeader(1).height(), 40) << "five comments counted";

    // Pulling the footer brings the comment rows up to the counted five and marks the footer out
    // of data, yet the comment list endpoint is asked only once.
    pull(*table().refreshFooter());
    ASSERT_TRUE(settle());
    EXPECT_EQ(table().numberOfRows(1), 5);
    EXPECT_EQ(table().refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
    EXPECT_EQ(requestCount(QStringLiteral("/news/Comment/list")), 1) << "only the count was asked";
}

TEST_F(RPReportProductViewControllerTest, BeforeTheFirstAnswerOnlyTheLoadingViewShows)
{
    // The detail answer is held back 300 so the screen can be checked before it arrives; the
    // screen is pushed straight from a plain base controller instead of through open().
    store.route(QStringLiteral("/news/detail"), TestReply::json(success()).delayed(300));
    navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
    screen = std::dynamic_pointer_cast<RPReportProductViewController>(
        SceneOpener::push(*navigation->topViewController(), ReportProductScene{QStringLiteral("88")}, false));
    ASSERT_TRUE(screen);
    // Before the answer there is no table, only the loading view, 100 in from the top and the
    // bottom, carrying one progress HUD.
    EXPECT_FALSE(screen->tableView);
    EXPECT_FALSE(screen->loadview->isHidden());
    EXPECT_EQ(screen->loadview->frame(), QRectF(0, 100, 375, 667 - 200));
    EXPECT_EQ(platform::ProgressHUD::hudsOn(screen->loadview.get()).size(), 1u);
    // success() with no report in it ends in this alert, and confirming it takes the screen off
    // the navigation stack a second later.
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("日报不存在或已下线")})
        << "an answer without a report";
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(1);
    EXPECT_NE(navigation->topViewController(), screen);
}

TEST_F(RPReportProductViewControllerTest, LaterAnswersKeepTheFirstProductsAndReplaceTheComments)
{
    open();
    // Five products and two comments on the second answer: the product rows stay at the first
    // answer's three while the comment rows drop to two.
    detail.products = 5;
    detail.comments = 2;
    routeDetail(detail);
    comeBack();
    EXPECT_EQ(requestCount(QStringLiteral("/news/detail")), 2);
    EXPECT_EQ(table().numberOfRows(0), 3);
    EXPECT_EQ(table().numberOfRows(1), 2);
}

TEST_F(RPReportProductViewControllerTest, CommentHeadingFollowsTheCountNotTheComments)
{
    struct Case {
        const char *name;
        int comments;
        int total;
        double heading;
        int rows;
    };
    // The heading and the label follow totalComments alone: a count of four with no comments still
    // gets the 40 heading and the number, while two comments with a count of zero get no heading
    // and the label text 评论.
    const Case cases[] = {{"four counted, none brought", 0, 4, 40, 0},
                          {"none counted, two brought", 2, 0, 0, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        detail.comments = c.comments;
        detail.totalComments = c.total;
        routeDetail(detail);
        // The first case opens the screen and the second comes back to it, so the second case also
        // checks that a later answer updates the heading.
        if (!screen) {
            open();
        } else {
            comeBack();
        }
        EXPECT_EQ(table().rectForHeader(1).height(), c.heading);
        EXPECT_EQ(table().numberOfRows(1), c.rows);
        EXPECT_EQ(screen->commentCountLabel->text(),
                  c.total == 0 ? QStringLiteral("评论") : QString::number(c.total));
    }
}

TEST_F(RPReportProductViewControllerTest, RefusedCountOnlyClosesItsAlert)
{
    open();
    // Only the comment count request is refused, after the screen is up; confirming the alert
    // leaves the screen on top and the count label at the first answer's 5.
    store.route(QStringLiteral("/news/Comment/list"), refusal(1, QStringLiteral("服务繁忙")));
    comeBack();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务繁忙")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(1);
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(screen->commentCountLabel->text(), "5") << "the label keeps its text";
}

TEST_F(RPReportProductViewControllerTest, ProductRowOpensItsProduct)
{
    // A stub stands in for the product scene so the tap lands on a controller whose inputs can be
    // read; row 1 carries product 1002.
    SceneStub<ProductDetailScene>::registerStub();
    open();
    ASSERT_TRUE(tap(productRow(1).get()));
    advance(1);
    const auto opened =
        std::dynamic_pointer_cast<SceneStub<ProductDetailScene>>(navigation->topViewController());
    ASSERT_TRUE(opened && opened->inputs);
    EXPECT_EQ(opened->inputs->productId, "1002");
}

TEST_F(RPReportProductViewControllerTest, ProductCardLaysOutItsLinesUnderTheWordsAndThePicture)
{
    // Long enough to wrap, and set before the detail is routed so every product carries it.
    recommend = QStringLiteral("二十寸正好能放进行李架，出差三天的量刚刚好，万向轮推起来很安静。");
    routeDetail(detail);
    open();
    // With w 375 and recommendation height h: row = h + 355 + 167; the background starts 10 in and
    // is h + 514.5 high; the label sits at y 50 in w less 40; the square picture starts 10 below
    // the text, at 60 + h.
    const double w = 375;
    const double h = reporttext::height(recommend, 16, w - 40);
    ASSERT_GT(h, 20) << "several lines";
    EXPECT_EQ(table().rectForRow(IndexPath{0, 0}).height(), h + (w - 20) + 167);
    const auto card = productRow(0);
    EXPECT_EQ(card->cellBackGroundView->frame(), QRectF(10, 0, w - 20, h + w + 139.5));
    EXPECT_EQ(card->recommendLabel->frame(), QRectF(10, 50, w - 40, h));
    EXPECT_EQ(card->image->frame(), QRectF(0, 60 + h, w - 20, w - 20));
    // Both prices show two decimals whether sent as the number 59 or as the text "118".
    EXPECT_EQ(card->pricelabel->text(), QStringLiteral("￥59.00"));
    EXPECT_EQ(card->baseLabel->text(), QStringLiteral("￥118.00"));
    EXPECT_EQ(card->baseLabel->left(), card->pricelabel->right() + 10);
    EXPECT_EQ(card->baseLabelLine->frame().center().y(), card->baseLabel->frame().center().y());
    EXPECT_EQ(card->love->text(), QStringLiteral("36人购买"));
    // The button ends 30 from the right edge (375 − 117.5 + 87.5 = 345) and 10 below the card's
    // line.
    EXPECT_EQ(card->buybtn->frame(), QRectF(w - 117.5, card->line->bottom() + 10, 87.5, 34.5));
}

TEST_F(RPReportProductViewControllerTest, FreeShippingBadgeShowsOnlyForNoPostageAlsoOnAReusedRow)
{
    open();
    // Row 0's product sends "0.00", so the badge and line2 show; reinitialising the same cell with
    // product 1002 (postage 8) must hide both while line1 stays, which checks that a reused cell
    // drops the badge.
    const auto card = productRow(0);
    EXPECT_FALSE(card->buyMaxlabel->isHidden()) << "0.00";
    EXPECT_FALSE(card->line2->isHidden());
    EXPECT_EQ(card->buyMaxlabel->left(), card->line1->right() + 10);
    RPRepoet2model postage;
    postage.initWithDictionary(product(1002));
    card->initWithEntity(postage);
    EXPECT_TRUE(card->buyMaxlabel->isHidden()) << "8";
    EXPECT_TRUE(card->line2->isHidden());
    EXPECT_FALSE(card->line1->isHidden());
}

TEST_F(RPReportProductViewControllerTest, CountLabelsSitWhereTheScreenHeightPutsThem)
{
    struct Case {
        QSizeF device;
        double praise;
        double comment;
    };
    // Heights 480 and 568 put the praise label at x 52, 667 and 812 at 62, and 736 at 67; the
    // comment label always sits 6 to its right.
    const Case cases[] = {{{320, 480}, 52, 58},
                          {{320, 568}, 52, 58},
                          {{375, 667}, 62, 68},
                          {{414, 736}, 67, 73},
                          {{375, 812}, 62, 68}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device.height());
        // The previous screen is settled and released so that open() builds a new one at the new
        // device size.
        if (screen) {
            ASSERT_TRUE(settle());
            navigation.reset();
            screen.reset();
        }
        useDevice(c.device.width(), c.device.height());
        open();
        EXPECT_EQ(screen->detailBottom->frame(), QRectF(0, c.device.height() - 49, c.device.width(), 49));
        EXPECT_EQ(screen->praiseCountLabel->frame(), QRectF(c.praise, 15, 50, 20));
        EXPECT_EQ(screen->commentCountLabel->frame(), QRectF(c.comment, 15, 50, 20));
    }
}

}  // namespace
