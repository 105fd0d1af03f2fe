#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/RPTabBarV.h"

#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoViewController.h"
#include "home/RPHomeViewController.h"
#include "reports/RPReportViewController.h"
#include "reports/RPRepotListTableViewCell.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"

namespace {

// The client as it starts: its launch and main window against the local store on loopback, walked from
// the start screen through the tab frame to each tab, with a picture of every screen on the way.
class StartAndTabsE2ETest : public LaunchedClientTest {
protected:
    std::shared_ptr<platform::ViewController> current() const { return delegate->vc.lock(); }

    // The top screen of the tab shown now.
    static std::shared_ptr<platform::ViewController> shownTab(const std::shared_ptr<RPBaseTabBarC> &tabFrame)
    {
        const auto navigation = shownNavigation(*tabFrame);
        return navigation ? navigation->topViewController() : nullptr;
    }
};

TEST_F(StartAndTabsE2ETest, StartScreenLeadsToTheTabFrameAndEachTab)
{
    EXPECT_EQ(platform::UserDefaults::standard().string(QStringLiteral("userId")), "0");  // the launch ran
    EXPECT_EQ(window().size(), QSizeF(375, 667));
    const auto start = std::dynamic_pointer_cast<RPStartViewController>(window().rootViewController());
    ASSERT_TRUE(start);
    EXPECT_EQ(current(), start);
    expectPicture(QStringLiteral("RPStartViewController"));

    advance(RPStartViewController::kHoldDuration);
    const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    ASSERT_TRUE(tabFrame);
    EXPECT_EQ(tabFrame->selectedIndex(), 0);
    const auto home = std::dynamic_pointer_cast<RPHomeViewController>(shownTab(tabFrame));
    ASSERT_TRUE(home);
    EXPECT_EQ(current(), home);
    // The frame is pictured with the home feed in it, once the feed has arrived from the store.
    EXPECT_TRUE(pumpUntil([&] { return !home->products().empty(); }));
    window().layoutIfNeeded();
    expectPicture(QStringLiteral("RPBaseTabBarC"));

    ASSERT_TRUE(hands().click(tabFrame->tabbarView->tabs[RPTabBarV::kReportTag].get()));
    const auto report = std::dynamic_pointer_cast<RPReportViewController>(shownTab(tabFrame));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->titleLbl->text(), "日报");
    EXPECT_EQ(current(), report);
    // Pictured with its reports, their pictures in, as the report tab's own walk pictures it.
    ASSERT_TRUE(pumpUntil([&] {
        window().layoutIfNeeded();
        const auto rows = report->tableView()->visibleCells();
        return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const auto &row) {
            return !std::static_pointer_cast<RPRepotListTableViewCell>(row)->bgImageView->image().isNull();
        });
    }));
    advance(RPRepotListTableViewCell::kFadeDuration);
    expectPicture(QStringLiteral("RPReportViewController"));

    ASSERT_TRUE(hands().click(tabFrame->tabbarView->tabs[RPTabBarV::kMyTag].get()));
    const auto myInfo = std::dynamic_pointer_cast<RPMyInfoViewController>(shownTab(tabFrame));
    ASSERT_TRUE(myInfo);
    EXPECT_EQ(myInfo->infotableView->infoHeaderView->nameLabel->text(), "童鞋你还未登录！请先登录");
    EXPECT_EQ(current(), myInfo);
    // Logged out here; the account walk pictures the logged-in centre under the class name.
    expectPicture(QStringLiteral("RPMyInfoViewController-logged-out"));

    ASSERT_TRUE(hands().click(tabFrame->tabbarView->tabs[RPTabBarV::kHomeTag].get()));
    EXPECT_EQ(tabFrame->selectedIndex(), 0);
    EXPECT_EQ(current(), home);
}

}  // namespace
