/*
 * Checks that the home activity cell sizes its picture to the cell, and that a tap on the picture
 * pushes a web page for the activity's address and records one analytics event.
 */
#include "home/RPHomeActivieCell.h"

#include "home/HomeCellFixture.h"

namespace {

using RPHomeActivieCellTest = HomeCellFixture;

TEST_F(RPHomeActivieCellTest, ATapOpensTheActivityPage)
{
    // The height keeps the picture's 640 by 218 ratio at the 375-point width: 375 × 218 / 640 ≈
    // 127.7 points.
    const auto cell = showCell<RPHomeActivieCell>(QRectF(0, 64, 375, 375 * 218 / 640.0));
    EXPECT_EQ(cell->activeImg()->frame(), QRectF(0, 0, 375, 375 * 218 / 640.0));
    RPHomeActiveEntity activity;
    activity.ISACTITY = QStringLiteral("1");
    activity.actityUrl = QStringLiteral("http://127.0.0.1/activity.html");
    cell->initWithEntity(activity);

    ASSERT_TRUE(tap(cell->activeImg().get()));
    const auto page = pushed<RPHtmlViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->bannerDesc(), QStringLiteral("http://127.0.0.1/activity.html"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("New_Home_h5activity")});
}

}  // namespace
