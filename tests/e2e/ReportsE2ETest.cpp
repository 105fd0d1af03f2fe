#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QImage>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebView.h"

#include "ui/base/RPTabBarV.h"

#include "reports/RPCommentViewController.h"
#include "reports/RPReportDetailViewController.h"
#include "reports/RPReportProductViewController.h"
#include "reports/RPReportViewController.h"
#include "reports/RPRepotListTableViewCell.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"
#include "accounts/Accounts.h"

namespace {

using platform::IndexPath;

// The report tab as a shopper uses it against the local store: the list by day, an article liked and
// commented on (after logging in), back to the article and the list with the new counts, and a report
// made of products, with a picture of each screen on the way.
class ReportsE2ETest : public LaunchedClientTest {
protected:
    void SetUp() override
    {
        LaunchedClientTest::SetUp();
        // Noon, so that no report of the data lies on the other side of a midnight.
        localStore->setNow([] { return QDateTime(QDate(2026, 3, 16), QTime(12, 0)).toMSecsSinceEpoch(); });
    }

    template <class Screen>
    std::shared_ptr<Screen> topAs() const
    {
        return std::dynamic_pointer_cast<Screen>(top());
    }

    // Waits until the picture at `address` is in the loader's memory, and lets its view show it.
    void waitForPicture(const QString &address)
    {
        waitForPictures({address});
        advance(0.6);
        window().layoutIfNeeded();
    }

    std::shared_ptr<RPReportListEntity> report(RPReportViewController &list, const QString &dailyId) const
    {
        for (const auto &section : list.reportContents())
            for (const auto &record : section)
                if (record->dailyId == dailyId) return record;
        return nullptr;
    }

    // The list's row of the report `dailyId`, wheeled into sight.
    std::shared_ptr<RPRepotListTableViewCell> rowOf(RPReportViewController &list, const QString &dailyId)
    {
        for (int section = 0; section < int(list.reportContents().size()); ++section) {
            const auto &records = list.reportContents()[size_t(section)];
            for (int row = 0; row < int(records.size()); ++row) {
                if (records[size_t(row)]->dailyId != dailyId) continue;
                const auto cell = [&list, section, row] {
                    return std::dynamic_pointer_cast<RPRepotListTableViewCell>(
                        list.tableView()->cellForRow(IndexPath{section, row}));
                };
                EXPECT_TRUE(hands().wheelUntilShown(list.tableView().get(), cell));
                return cell();
            }
        }
        return nullptr;
    }

    static bool showsBrandYellow(const QImage &picture)
    {
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < std::min(picture.width(), 40); ++x)
                if (picture.pixelColor(x, y) == QColor(0xff, 0xde, 0x00)) return true;
        return false;
    }
};

TEST_F(ReportsE2ETest, AnArticleLikedAndCommentedOnShowsItsNewCountsOnTheWayBack)
{
    advance(RPStartViewController::kHoldDuration);
    ASSERT_TRUE(clickTab(RPTabBarV::kReportTag));
    const auto list = topAs<RPReportViewController>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(pumpUntil([&] { return !list->reportContents().empty(); }));
    settle();
    EXPECT_GE(list->reportContents().size(), 5u) << "reports by day";
    const auto article = report(*list, QStringLiteral("501"));
    ASSERT_TRUE(article);
    EXPECT_FALSE(article->isProductReport());
    waitForPicture(list->reportContents()[0][0]->bgImg);
    waitForPicture(article->bgImg);
    expectPicture(QStringLiteral("RPReportViewController"));

    ASSERT_TRUE(hands().click(rowOf(*list, QStringLiteral("501")).get()));
    settle();
    const auto detail = topAs<RPReportDetailViewController>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(pumpUntil([&] { return detail->tableView != nullptr; }, 20000)) << "the article's page loads";
    settle();
    EXPECT_GT(detail->webviewheight, 100);
    EXPECT_EQ(detail->commentCountLabel->text(), "23");
    const QString praiseBefore = detail->praiseCountLabel->text();
    waitForPicture(detail->model.bgImg);
    // The article's page is drawn once the engine has painted its headings, marked in the brand yellow.
    window().setNeedsDisplay();
    ASSERT_TRUE(pumpUntil([&] { return showsBrandYellow(detail->webView1->snapshot()); }, 20000));
    expectPicture(QStringLiteral("RPReportDetailViewController"));

    // The wheel over the article's text reads on down the page.
    const double read = detail->tableView->contentOffset().y();
    ASSERT_TRUE(hands().wheel(detail->tableView.get(), 3));
    EXPECT_GT(detail->tableView->contentOffset().y(), read);

    ASSERT_TRUE(hands().click(detail->zanBtn.get()));
    settle();
    EXPECT_TRUE(detail->zanBtn->isSelected());
    const QString praised = QString::number(praiseBefore.toInt() + 1);
    EXPECT_EQ(detail->praiseCountLabel->text(), praised);
    EXPECT_EQ(article->praiseCount, praised) << "written into the list's item";

    // Commenting needs a login: the comment button asks for it first.
    const auto commentButton = detail->detailBottom->subviews().at(3);
    ASSERT_TRUE(hands().click(commentButton.get()));
    settle();
    logInAsTheDemoShopper();
    ASSERT_EQ(top(), detail) << "the login goes once it is done";
    ASSERT_TRUE(hands().click(commentButton.get()));
    settle();
    const auto comments = topAs<RPCommentViewController>();
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->commentTableView->numberOfRows(0), 20);
    advance(RPCommentViewController::kKeyboardDelay);
    ASSERT_TRUE(hands().type(QStringLiteral("这期配色很实用，收藏了"))) << "the field is ready for typing";
    waitForPicture(comments->entity->commentList.front()->profileImageUrl);
    expectPicture(QStringLiteral("RPCommentViewController"));
    ASSERT_TRUE(hands().click(comments->sendCommentbtn.get()));
    settle();
    ASSERT_FALSE(comments->entity->commentList.empty());
    EXPECT_EQ(comments->entity->commentList.front()->content, QStringLiteral("这期配色很实用，收藏了"));
    advance(1.5);

    ASSERT_TRUE(clickBack());
    settle();
    ASSERT_EQ(top(), detail);
    EXPECT_EQ(detail->commentCountLabel->text(), "24") << "the new count on the way back";
    EXPECT_EQ(detail->entity->commentList.front()->content, QStringLiteral("这期配色很实用，收藏了"));

    ASSERT_TRUE(clickBack());
    settle();
    ASSERT_EQ(top(), list);
    const auto row = rowOf(*list, QStringLiteral("501"));
    EXPECT_TRUE(row->pricebtn->isSelected());
    EXPECT_EQ(row->pricelable->text(), praised);

    ASSERT_TRUE(hands().click(rowOf(*list, QStringLiteral("502")).get()));
    settle();
    const auto products = topAs<RPReportProductViewController>();
    ASSERT_TRUE(products);
    ASSERT_TRUE(products->tableView);
    EXPECT_EQ(products->tableView->numberOfRows(RPReportProductViewController::Products), 5);
    waitForPicture(products->model.bgImg);
    waitForPicture(products->products.front()->imageUrl);
    expectPicture(QStringLiteral("RPReportProductViewController"));
}

}  // namespace
